/*
 * Blends up to four joint matrices per vertex and applies the sum to its position.
 */
#include "tools/animbaker/Skinning.h"

#include <stdexcept>

namespace animbaker {

std::vector<glm::vec3> Skinning::Apply(const std::vector<glm::vec3>& positions, const std::vector<glm::u16vec4>& joints,
                                       const std::vector<glm::vec4>& weights,
                                       const std::vector<glm::mat4>& jointMatrices) {
  if (joints.size() != positions.size() || weights.size() != positions.size()) {
    throw std::invalid_argument("skinning: one joint set and one weight set per vertex");
  }
  std::vector<glm::vec3> out;
  out.reserve(positions.size());
  for (size_t v = 0; v < positions.size(); ++v) {
    glm::mat4 m(0.0f);
    for (int k = 0; k < 4; ++k) {
      // Unused slots are skipped before the lookup, so their joint index may be out of range.
      if (weights[v][k] == 0.0f) continue;
      // Weights are not normalised and should sum to 1: 0.75 of a joint shifted by 4 plus 0.25 of
      // an unmoved one shifts the vertex by 3.
      m += weights[v][k] * jointMatrices.at(joints[v][k]);
    }
    out.emplace_back(m * glm::vec4(positions[v], 1.0f));
  }
  return out;
}

}  // namespace animbaker
