/*
 * Finds the two keys around a time and holds or blends their values, keeping no state between
 * calls.
 */
#include "engine/anim/TrackSampler.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace engine {

// The track needs at least one key, since front() and back() are read unchecked.
glm::vec4 TrackSampler::Sample(const NodeClip::Track& track, float time) {
  const std::vector<float>& times = track.times;
  if (time <= times.front()) return track.values.front();
  if (time >= times.back()) return track.values.back();
  // The returns above leave a key on both sides. With keys 0, 1, 2, time 1 gives next 2, prev 1.
  const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  const size_t prev = next - 1;
  const glm::vec4& a = track.values[prev];
  if (track.interpolation == NodeClip::Interpolation::Step) return a;
  const glm::vec4& b = track.values[next];
  const float span = times[next] - times[prev];
  const float t = span > 0 ? (time - times[prev]) / span : 1.0f;
  if (track.property != NodeClip::Property::Rotation) return a + (b - a) * t;
  const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), t);
  return {q.x, q.y, q.z, q.w};
}

}  // namespace engine
