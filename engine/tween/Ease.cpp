/*
 * Computes easing curves as plain functions without state. Ease clamps the progress and picks the
 * formula by type; the helpers above it rely on that clamp and cover the families that share a
 * shape. In-out curves squeeze one curve into each half of the range, and both halves meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;           // overshoot of In/OutBack
constexpr float kBackInOut = kBack * 1.525f;  // overshoot of InOutBack
constexpr float kElastic = 2 * kPi / 3;       // period of In/OutElastic
// Against 20 * t this gives one swing per 0.225 of t; kElastic against 10 * t gives one per 0.3.
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// Power curves: t^n in, mirrored out, and the two halves joined.
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// The factor 2^(n-1) makes the halves meet: for n = 3, 4 * 0.125 = 0.5 at the middle, and the
// other half gives 1 - 1/2.
float InOutPow(float t, int n) {
  return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

// Four parabolic arcs: the fall to 1, then three ever smaller bounces that dip to `low` and
// come back to 1.
float OutBounce(float t) {
  // n is d squared, so the first arc reaches exactly 1 at t = 1/d. Changing one without the other
  // breaks the joins.
  constexpr float n = 7.5625f, d = 2.75f;
  const auto arc = [&](float centre, float low) { return n * (t - centre / d) * (t - centre / d) + low; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5f, 0.75f);
  if (t < 2.5f / d) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The end checks are needed for exact ends: at t = 1 the out formula alone would give about
// 1.0005.
float Elastic(float t, bool in) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (in) return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
  return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
}

float InOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

// A power of two never reaches 0, so without the checks InExpo would start at 2^-10, about 0.001.
float Expo(float t, EaseType type) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (type == EaseType::InExpo) return std::exp2(10 * t - 10);
  if (type == EaseType::OutExpo) return 1 - std::exp2(-10 * t);
  return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
}

// At t = 0.5 the first half gives ((c + 1) - c) / 2 = 0.5, whatever the overshoot c.
float InOutBack(float t) {
  constexpr float c = kBackInOut;
  return t < 0.5f ? Pow(2 * t, 2) * ((c + 1) * 2 * t - c) / 2
                  : (Pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
}
}  // namespace

float Ease(EaseType type, float t) {
  // Besides holding the ends, this keeps the square roots of the Circ curves from negative
  // arguments.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (type) {
    case EaseType::Linear: return t;
    case EaseType::InQuad: return Pow(t, 2);
    case EaseType::OutQuad: return OutPow(t, 2);
    case EaseType::InOutQuad: return InOutPow(t, 2);
    case EaseType::InCubic: return Pow(t, 3);
    case EaseType::OutCubic: return OutPow(t, 3);
    case EaseType::InOutCubic: return InOutPow(t, 3);
    case EaseType::InQuart: return Pow(t, 4);
    case EaseType::OutQuart: return OutPow(t, 4);
    case EaseType::InOutQuart: return InOutPow(t, 4);
    case EaseType::InSine: return 1 - std::cos(t * kPi / 2);
    case EaseType::OutSine: return std::sin(t * kPi / 2);
    case EaseType::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case EaseType::InExpo:
    case EaseType::OutExpo:
    case EaseType::InOutExpo: return Expo(t, type);
    case EaseType::InCirc: return 1 - std::sqrt(1 - t * t);
    case EaseType::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseType::InOutCirc: return InOutCirc(t);
    case EaseType::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case EaseType::OutBack: return 1 + (kBack + 1) * Pow(t - 1, 3) + kBack * Pow(t - 1, 2);
    case EaseType::InOutBack: return InOutBack(t);
    case EaseType::InBounce: return 1 - OutBounce(1 - t);
    case EaseType::OutBounce: return OutBounce(t);
    // Each half runs a full bounce at double speed: t = 0.25 gives (1 - OutBounce(0.5)) / 2, about
    // 0.117.
    case EaseType::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case EaseType::InElastic: return Elastic(t, true);
    case EaseType::OutElastic: return Elastic(t, false);
    case EaseType::InOutElastic: return InOutElastic(t);
  }
  // Reached only by a value outside the listed enumerators, which then acts as linear.
  return t;
}

}  // namespace engine
