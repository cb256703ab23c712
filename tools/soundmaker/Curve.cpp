/*
 * Implements values over time as function objects that capture their parameters. The factories do
 * their sorting and random drawing once, while the curve is built, so sampling the result gives
 * the same value for the same time, in whatever order times are asked for. The operators combine
 * two whole curves time by time.
 */
#include "tools/soundmaker/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Random.h"

namespace soundmaker {

namespace {

// A zero length counts as finished, which avoids a division by zero and makes a ramp jump straight
// to its end value.
float Progress(float seconds, float length) { return length <= 0 ? 1.0f : std::clamp(seconds / length, 0.0f, 1.0f); }

// Linear interpolation through sorted (x, y) points, holding the ends.
float Interpolate(const std::vector<std::pair<float, float>>& points, float x) {
  if (x <= points.front().first) return points.front().second;
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& [x1, y1] = points[i];
    if (x <= x1) {
      const auto& [x0, y0] = points[i - 1];
      return y0 + (y1 - y0) * Progress(x - x0, x1 - x0);
    }
  }
  return points.back().second;
}

}  // namespace

Curve::Curve(float constant) : f_([constant](float) { return constant; }) {}

Curve Curve::Line(float from, float to, float seconds) {
  return Curve([=](float t) { return from + (to - from) * Progress(t, seconds); });
}

Curve Curve::Glide(float from, float to, float seconds) {
  // Equal times multiply by equal factors: 100 to 400 over 1 s passes 200 at half time, not 250.
  // from must not be 0, and both ends need the same sign.
  return Curve([=](float t) { return from * std::pow(to / from, Progress(t, seconds)); });
}

Curve Curve::Points(std::initializer_list<std::pair<float, float>> points) {
  std::vector<std::pair<float, float>> sorted(points);
  // Interpolate needs at least one point and ascending times. Two points at the same time make a
  // step, and because pairs also sort by value it goes from the lower to the higher, however they
  // were listed.
  std::sort(sorted.begin(), sorted.end());
  return Curve([sorted = std::move(sorted)](float t) { return Interpolate(sorted, t); });
}

Curve Curve::Perc(float attack, float decay) {
  return Curve([=](float t) {
    if (t < 0) return 0.0f;
    if (t < attack) return t / attack;
    // 6.9078 is ln 1000, so the level is 0.001 at attack + decay; it keeps falling after that but
    // is never cut to zero.
    return std::exp(-6.9078f * (t - attack) / decay);
  });
}

Curve Curve::Adsr(float attack, float decay, float sustain, float releaseAt, float release) {
  return Curve([=](float t) {
    if (t < 0) return 0.0f;
    float level = t < attack ? t / attack : sustain + (1 - sustain) * std::exp(-5.0f * (t - attack) / decay);
    // Scales whatever level the earlier stages have reached, so a release that begins during the
    // attack or decay starts without a jump.
    if (t > releaseAt) level *= 1 - Progress(t - releaseAt, release);
    return level;
  });
}

Curve Curve::Wave(float centre, float depth, float rate) {
  return Curve([=](float t) { return centre + depth * std::sin(2 * std::numbers::pi_v<float> * rate * t); });
}

Curve Curve::Wander(float centre, float depth, float rate, float seconds, engine::Random& rng) {
  // Half a second at rate 5 gives ceil(2.5) + 2 = 5 points. There are at least two, so
  // points.size() - 2 below cannot wrap and i + 1 stays in range.
  const auto count = static_cast<size_t>(std::ceil(seconds * rate)) + 2;
  std::vector<std::pair<float, float>> points;
  for (size_t i = 0; i < count; ++i) {
    points.emplace_back(static_cast<float>(i) / rate, centre + depth * rng.RangeFloat(-1, 1));
  }
  // Cosine easing between the drawn values keeps the wander free of corners.
  return Curve([points = std::move(points), rate](float t) {
    const float x = std::max(0.0f, t * rate);
    const auto i = std::min(static_cast<size_t>(x), points.size() - 2);
    const float f = std::min(1.0f, x - static_cast<float>(i));
    const float ease = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * f);
    return points[i].second + (points[i + 1].second - points[i].second) * ease;
  });
}

Curve operator*(Curve a, Curve b) {
  return Curve([a = std::move(a), b = std::move(b)](float t) { return a(t) * b(t); });
}

Curve operator+(Curve a, Curve b) {
  return Curve([a = std::move(a), b = std::move(b)](float t) { return a(t) + b(t); });
}

}  // namespace soundmaker
