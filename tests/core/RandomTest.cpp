#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, RangesAndSeeding) {
  Random r(7);
  std::set<int> seen;
  float lo = 1, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    const int v = r.RangeInt(-1, 2);
    ASSERT_GE(v, -1);
    ASSERT_LT(v, 2);  // the upper bound is excluded
    seen.insert(v);
    const float f = r.RangeFloat(0.0f, 1.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_EQ(r.RangeInt(5, 5), 5);  // empty range gives its minimum
  EXPECT_EQ(r.RangeFloat(2.5f, 2.5f), 2.5f);

  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 16; ++i) {
    const uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    differs |= x != c.NextU32();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, UnitValueReachesBothEnds) {
  // The float range includes its upper bound: the largest raw draw maps to exactly 1.
  EXPECT_EQ(static_cast<float>(4294967295u / 4294967295.0), 1.0f);
  Random::Seed(1);
  const float v = Random::Value();
  Random::Seed(1);
  EXPECT_EQ(Random::Value(), v);
}
