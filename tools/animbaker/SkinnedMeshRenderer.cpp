/*
 * Poses a skinned mesh by pairing the caller's node transforms with the skin's inverse bind
 * matrices and passing the products to Skinning. The bind-pose data is not modified, so each bake
 * starts from the same vertices.
 */
#include "tools/animbaker/SkinnedMeshRenderer.h"

#include <stdexcept>

#include "tools/animbaker/Skinning.h"

namespace animbaker {

SkinnedMeshRenderer::SkinnedMeshRenderer(std::vector<glm::vec3> positions, std::vector<glm::u16vec4> joints,
                                         std::vector<glm::vec4> weights, std::vector<int> jointNodes,
                                         std::vector<glm::mat4> inverseBinds)
    : positions_(std::move(positions)),
      joints_(std::move(joints)),
      weights_(std::move(weights)),
      jointNodes_(std::move(jointNodes)),
      inverseBinds_(std::move(inverseBinds)) {
  if (jointNodes_.size() != inverseBinds_.size()) throw std::invalid_argument("one inverse bind matrix per joint");
}

std::vector<glm::mat4> SkinnedMeshRenderer::JointMatrices(const std::vector<glm::mat4>& nodeGlobals) const {
  std::vector<glm::mat4> matrices;
  matrices.reserve(jointNodes_.size());
  // The inverse bind matrix acts first, taking a vertex into the joint's space, and the node
  // transform then carries it to the current pose. Results are ordered by joint slot, as the
  // vertices' joint indices expect, not by node.
  for (size_t j = 0; j < jointNodes_.size(); ++j) matrices.push_back(nodeGlobals.at(jointNodes_[j]) * inverseBinds_[j]);
  return matrices;
}

std::vector<glm::vec3> SkinnedMeshRenderer::BakeMesh(const std::vector<glm::mat4>& nodeGlobals) const {
  return Skinning::Apply(positions_, joints_, weights_, JointMatrices(nodeGlobals));
}

}  // namespace animbaker
