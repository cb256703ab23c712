#pragma once
// One frame of a clip as the clip recipes write it: per node, a rotation in Euler degrees
// (pitch about X, yaw about Y, roll about Z, applied roll first, then pitch, then yaw) and an
// offset and a scale factor on top of the node's rest transform. Offsets are given in zombie
// units and multiplied by `unit`, so one recipe fits a 0.9-tall zombie and a 2.5-tall robot.
#include <map>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace modelmaker {

class Pose {
 public:
  explicit Pose(float unit) : unit_(unit) {}

  // Rotations and offsets add up when a node is posed twice in one frame.
  void Rotate(const std::string& node, float pitch, float yaw = 0.0f, float roll = 0.0f);
  void Move(const std::string& node, glm::vec3 offset);
  void Scale(const std::string& node, glm::vec3 factor);

  const std::map<std::string, glm::vec3>& Rotations() const { return euler_; }
  const std::map<std::string, glm::vec3>& Offsets() const { return offsets_; }
  const std::map<std::string, glm::vec3>& Scales() const { return scales_; }

  static glm::quat Euler(glm::vec3 degrees);

 private:
  float unit_;
  std::map<std::string, glm::vec3> euler_;
  std::map<std::string, glm::vec3> offsets_;
  std::map<std::string, glm::vec3> scales_;
};

}  // namespace modelmaker
