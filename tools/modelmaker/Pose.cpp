/*
 * Collects a frame's changes per node name, converting offsets to model size on entry and
 * combining repeated calls on a node.
 */
#include "tools/modelmaker/Pose.h"

namespace modelmaker {

void Pose::Rotate(const std::string& node, float pitch, float yaw, float roll) {
  euler_[node] += glm::vec3(pitch, yaw, roll);
}

void Pose::Move(const std::string& node, glm::vec3 offset) { offsets_[node] += offset * unit_; }

void Pose::Scale(const std::string& node, glm::vec3 factor) {
  // A fresh operator[] entry would be zero and wipe out the factor, so the first call stores it.
  auto [it, added] = scales_.emplace(node, factor);
  if (!added) it->second *= factor;
}

glm::quat Pose::Euler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace modelmaker
