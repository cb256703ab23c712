#pragma once
// glTF puts +X on a model's left; the game's axes put it on the right (+Y up and +Z forward in
// both). Files are written in glTF's axes, as every glTF reader (the engine's included)
// expects, so X is mirrored at the file boundary: on writing here, and back on reading in the
// baker. The mirror is its own inverse, so one set of functions converts both ways.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace modelmaker {

class GltfAxes {
 public:
  static glm::vec3 Point(glm::vec3 v) { return {-v.x, v.y, v.z}; }
  // A rotation seen in the mirror: same angle about the mirrored axis, turning the other way.
  static glm::quat Rotation(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }
  static glm::mat4 Matrix(const glm::mat4& m);
};

}  // namespace modelmaker
