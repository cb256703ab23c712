#pragma once
// Linear blend skinning on the CPU: each vertex is moved by the weighted sum of its joints'
// skinning matrices (joint's current transform times its inverse bind matrix).
#include <vector>

#include <glm/glm.hpp>

namespace animbaker {

class Skinning {
 public:
  static std::vector<glm::vec3> Apply(const std::vector<glm::vec3>& positions, const std::vector<glm::u16vec4>& joints,
                                      const std::vector<glm::vec4>& weights,
                                      const std::vector<glm::mat4>& jointMatrices);
};

}  // namespace animbaker
