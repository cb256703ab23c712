/*
 * Checks the easing curves against one shared table that pairs each listed curve with its expected
 * values at five evenly spaced points. The first test compares results with those numbers, and the
 * second reuses just the curve types to compare out-of-range progress with the nearest end. A
 * curve left out of the table is covered by neither test.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Ease.h"

namespace {
using engine::Ease;
using engine::EaseType;

struct EaseCase {
  EaseType type;
  const char* name;
  // Both ends must be 0 and 1 even where a bare formula misses them: 2^(10t - 10) gives about
  // 0.00098 at t = 0, yet InExpo expects 0. Values between may leave that range, as InBack does
  // with -0.0877 at t = 0.5.
  std::array<float, 5> atQuarters;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out from the textbook formulas (Back overshoot 1.70158, InOutBack 1.70158 * 1.525).
const EaseCase kCases[] = {
    {EaseType::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {EaseType::InQuad, "InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {EaseType::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {EaseType::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    {EaseType::InCubic, "InCubic", {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {EaseType::OutCubic, "OutCubic", {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {EaseType::InOutCubic, "InOutCubic", {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {EaseType::InQuart, "InQuart", {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {EaseType::OutQuart, "OutQuart", {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {EaseType::InOutQuart, "InOutQuart", {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {EaseType::InSine, "InSine", {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {EaseType::OutSine, "OutSine", {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {EaseType::InOutSine, "InOutSine", {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {EaseType::InExpo, "InExpo", {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {EaseType::OutExpo, "OutExpo", {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {EaseType::InOutExpo, "InOutExpo", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {EaseType::InCirc, "InCirc", {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {EaseType::OutCirc, "OutCirc", {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {EaseType::InOutCirc, "InOutCirc", {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {EaseType::InBack, "InBack", {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {EaseType::OutBack, "OutBack", {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {EaseType::InOutBack, "InOutBack", {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {EaseType::InBounce, "InBounce", {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {EaseType::OutBounce, "OutBounce", {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {EaseType::InOutBounce, "InOutBounce", {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
    {EaseType::InElastic, "InElastic", {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
    {EaseType::OutElastic, "OutElastic", {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
    {EaseType::InOutElastic, "InOutElastic", {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
};

TEST(Ease, EveryCurveMatchesItsFormulaAtTheQuarters) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    for (size_t i = 0; i < c.atQuarters.size(); ++i) {
      // Quarters are exact in binary floating point, so t adds no rounding error; i = 3 gives
      // 0.75, where InQuad expects 0.5625.
      const float t = static_cast<float>(i) * 0.25f;
      // The tolerance is absolute and far below the smallest non-zero entry, 0.00390625, so a flat
      // zero cannot pass for a small value.
      EXPECT_NEAR(Ease(c.type, t), c.atQuarters[i], 1e-5f) << "t = " << t;
    }
  }
}

TEST(Ease, ProgressOutsideZeroToOneIsClamped) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Exact equality works because clamped progress is the same input. Unclamped, InQuad would
    // give 0.25 at -0.5 and 2.25 at 1.5.
    EXPECT_EQ(Ease(c.type, -0.5f), Ease(c.type, 0.0f));
    EXPECT_EQ(Ease(c.type, 1.5f), Ease(c.type, 1.0f));
  }
}

}  // namespace
