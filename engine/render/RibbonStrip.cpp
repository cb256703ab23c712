/*
 * Keeps the ribbon's points in a ring where index 0 is the oldest, and derives edges and opacity
 * from them on demand. Add and Expire both drop from the old end and unjoin the new oldest point,
 * which has nothing before it.
 */
#include "engine/render/RibbonStrip.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMinLength = 1e-5f;
// A sharp join's corners go no farther out than this many half widths.
constexpr float kMaxMitre = 2;

// The flat direction from a to b, or zero when they stand on the same spot.
glm::vec3 FlatDirection(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d(b.x - a.x, 0, b.z - a.z);
  const float length = glm::length(d);
  return length < kMinLength ? glm::vec3(0.0f) : d / length;
}

}  // namespace

// At least two, so that dropping the oldest from a full ring still leaves a point to unjoin.
RibbonStrip::RibbonStrip(int capacity, Settings settings)
    : points_(static_cast<size_t>(std::max(capacity, 2))), settings_(settings) {}

void RibbonStrip::Add(const glm::vec3& position, double now) {
  // Measured from the point before the newest. With spacing 0.15 and points at 0 and 0.1, one at
  // 0.14 moves the newest, while one at 0.2 is added.
  if (!broken_ && count_ >= 2 && At(count_ - 1).joined &&
      glm::distance(At(count_ - 2).position, position) < settings_.minSpacing) {
    At(count_ - 1) = Point{position, now, true};
    return;
  }
  if (count_ == Capacity()) {
    first_ = (first_ + 1) % Capacity();
    --count_;
    At(0).joined = false;
  }
  const bool joined = !broken_ && count_ > 0;
  ++count_;
  At(count_ - 1) = Point{position, now, joined};
  broken_ = false;
}

void RibbonStrip::Expire(double now) {
  while (count_ > 0 && now - At(0).born >= settings_.lifetime) {
    first_ = (first_ + 1) % Capacity();
    --count_;
    if (count_ > 0) At(0).joined = false;
  }
  if (count_ == 0) broken_ = true;
}

void RibbonStrip::Clear() {
  count_ = 0;
  first_ = 0;
  broken_ = true;
}

glm::vec3 RibbonStrip::Side(int i) const {
  const glm::vec3 in = i > 0 && At(i).joined ? FlatDirection(At(i - 1).position, At(i).position) : glm::vec3(0.0f);
  const glm::vec3 out = JoinedToNext(i) ? FlatDirection(At(i).position, At(i + 1).position) : glm::vec3(0.0f);
  const glm::vec3 sum = in + out;
  const float length = glm::length(sum);
  // Zero for a lone point, or where the ribbon doubles straight back and the directions cancel.
  if (length < kMinLength) return glm::vec3(0.0f);
  const glm::vec3 along = sum / length;
  // Either segment's direction: both make the same angle with the mitre.
  const float cosHalf = glm::dot(glm::length(in) > 0 ? in : out, along);
  // At a right-angle turn cosHalf is 0.707, so width 0.2 gives 0.141 rather than 0.1; the cap
  // holds it to 0.2.
  const float half = settings_.width * 0.5f / std::max(cosHalf, 1.0f / kMaxMitre);
  return glm::vec3(along.z, 0, -along.x) * half;
}

float RibbonStrip::Alpha(const Point& p, double now) const {
  const double left = settings_.lifetime - (now - p.born);
  // Without a fade the point stays opaque until it expires, and the division below is avoided.
  // With lifetime 4 and fade 2, age 3 gives 0.5.
  if (settings_.fade <= 0) return left > 0 ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp(left / settings_.fade, 0.0, 1.0));
}

}  // namespace engine
