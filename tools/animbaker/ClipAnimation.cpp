/*
 * Poses a node tree from keyed curves and flattens it into matrices. Sample writes the pose and
 * NodeGlobals reads it, so the matrices belong to the last clip state sampled, or to the rest pose
 * before the first one. Curves and parents both address nodes by their index in the same list.
 */
#include "tools/animbaker/ClipAnimation.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace animbaker {

namespace {

// Needs at least one key. Times outside the keys hold the first or last value, so the search below
// has a key on either side.
glm::vec4 Evaluate(const NodeCurve& curve, float time) {
  const auto& t = curve.times;
  if (time <= t.front()) return curve.values.front();
  if (time >= t.back()) return curve.values.back();
  // Finds the first key strictly later than time: with keys 0, 0.5 and 1, time 0.5 gives hi 2 and
  // lo 1. A step curve thus switches exactly on its key, and t[hi] > t[lo] keeps the division
  // below from hitting zero.
  const size_t hi = static_cast<size_t>(std::upper_bound(t.begin(), t.end(), time) - t.begin());
  const size_t lo = hi - 1;
  if (curve.step) return curve.values[lo];
  const float f = (time - t[lo]) / (t[hi] - t[lo]);
  const glm::vec4 a = curve.values[lo], b = curve.values[hi];
  if (curve.property != NodeProperty::Rotation) return glm::mix(a, b, f);
  const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), f);
  return {q.x, q.y, q.z, q.w};
}

glm::mat4 Local(const NodeTransform& n) {
  return glm::translate(glm::mat4(1.0f), n.translation) * glm::mat4_cast(n.rotation) *
         glm::scale(glm::mat4(1.0f), n.scale);
}

}  // namespace

// pose_ copies the member rest_, not the moved-from parameter, which relies on rest_ being
// declared before pose_.
ClipAnimation::ClipAnimation(std::vector<int> parents, std::vector<NodeTransform> rest, std::vector<AnimClip> clips)
    : parents_(std::move(parents)), rest_(std::move(rest)), pose_(rest_), clips_(std::move(clips)) {
  if (parents_.size() != rest_.size()) throw std::invalid_argument("one rest transform per node");
}

void ClipAnimation::Sample(const AnimClipState& state) {
  // Without this reset, channels keyed by the previous clip would linger in a clip that does not
  // key them.
  pose_ = rest_;
  for (const NodeCurve& curve : state.clip->curves) {
    const glm::vec4 v = Evaluate(curve, state.time);
    NodeTransform& node = pose_.at(curve.node);
    switch (curve.property) {
      case NodeProperty::Translation: node.translation = glm::vec3(v); break;
      case NodeProperty::Rotation: node.rotation = glm::normalize(glm::quat(v.w, v.x, v.y, v.z)); break;
      case NodeProperty::Scale: node.scale = glm::vec3(v); break;
    }
  }
}

std::vector<glm::mat4> ClipAnimation::NodeGlobals() const {
  // Parents are resolved on demand, so the node order of the file does not matter.
  std::vector<glm::mat4> globals(pose_.size());
  std::vector<bool> done(pose_.size(), false);
  // A lambda cannot name itself, so it receives itself as an argument. The done flags make each
  // node's matrix get computed once, however many children ask for it.
  const auto resolve = [&](auto& self, int i) -> const glm::mat4& {
    if (!done[i]) {
      const int p = parents_[i];
      // The root object's own transform is not part of the model's space.
      globals[i] = p < 0 ? glm::mat4(1.0f) : self(self, p) * Local(pose_[i]);
      done[i] = true;
    }
    return globals[i];
  };
  for (size_t i = 0; i < pose_.size(); ++i) resolve(resolve, static_cast<int>(i));
  return globals;
}

}  // namespace animbaker
