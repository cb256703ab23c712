/*
 * Checks engine::FloatText in two ways: against a table of written-out texts, where the choice
 * between plain and exponent notation shows, and against std::to_chars over seeded random bit
 * patterns and a run of evenly spaced times. The texts are compared character by character, so one
 * that merely reads back as the same number still fails.
 */
#include "engine/core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

std::string Reference(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TEST(FloatText, WritesTheShortestTextInEitherNotation) {
  // The shorter notation wins and a tie goes to the plain one: 100000 takes six characters against
  // five for 1e+05, while 0.001 and 1e-03 both take five.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0.0f, "0"},          {-0.0f, "-0"},       {1.0f, "1"},         {0.1f, "0.1"},
      {-2.5f, "-2.5"},      {100000.0f, "1e+05"},  {150000.0f, "150000"}, {1.5e6f, "1500000"},
      {1e10f, "1e+10"},     {1.5e-7f, "1.5e-07"}, {0.001f, "0.001"},   {1e-4f, "1e-04"},
      {0.00015f, "0.00015"}, {123456.7f, "123456.7"}, {76502432.0f, "76502432"},
      {3.4028235e38f, "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::infinity(), "inf"}, {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::FloatText(c.value), c.text) << c.text;
  EXPECT_EQ(engine::FloatText(std::nanf("")), "nan");
}

// Against the standard library's own shortest form, over floats of every magnitude.
TEST(FloatText, AgreesWithToChars) {
  std::mt19937 random(7);
  // 0x7f7fffff is the bit pattern of the largest finite float, so no draw is infinite or NaN; odd
  // rounds add the sign bit.
  std::uniform_int_distribution<uint32_t> bits(0, 0x7f7fffffu);
  for (int i = 0; i < 200000; ++i) {
    const uint32_t b = bits(random) | (i % 2 ? 0x80000000u : 0u);
    float value;
    std::memcpy(&value, &b, sizeof value);
    ASSERT_EQ(engine::FloatText(value), Reference(value)) << b;
  }
  for (int seconds = 0; seconds < 100000; ++seconds) {
    const float t = seconds * 0.0167f;
    ASSERT_EQ(engine::FloatText(t), Reference(t)) << t;
  }
}

}  // namespace
