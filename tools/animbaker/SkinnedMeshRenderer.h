#pragma once
// A skinned mesh: bind-pose positions, up to four joints and weights per vertex, the skin's
// joint nodes and their inverse bind matrices. BakeMesh poses it from the current node
// transforms into plain positions in the model's space.
#include <vector>

#include <glm/glm.hpp>

namespace animbaker {

class SkinnedMeshRenderer {
 public:
  SkinnedMeshRenderer(std::vector<glm::vec3> positions, std::vector<glm::u16vec4> joints, std::vector<glm::vec4> weights,
                      std::vector<int> jointNodes, std::vector<glm::mat4> inverseBinds);

  size_t VertexCount() const { return positions_.size(); }
  std::vector<glm::vec3> BakeMesh(const std::vector<glm::mat4>& nodeGlobals) const;
  // The skinning matrix of every joint for the given node transforms.
  std::vector<glm::mat4> JointMatrices(const std::vector<glm::mat4>& nodeGlobals) const;

  const std::vector<glm::vec3>& Positions() const { return positions_; }
  const std::vector<glm::u16vec4>& Joints() const { return joints_; }
  const std::vector<glm::vec4>& Weights() const { return weights_; }

 private:
  std::vector<glm::vec3> positions_;
  std::vector<glm::u16vec4> joints_;
  std::vector<glm::vec4> weights_;
  std::vector<int> jointNodes_;
  std::vector<glm::mat4> inverseBinds_;
};

}  // namespace animbaker
