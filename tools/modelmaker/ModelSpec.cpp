/*
 * Builds up and queries a model whose nodes, parents and meshes refer to one another by vector
 * index; AddNode and AddMesh append, which keeps earlier indices valid.
 */
#include "tools/modelmaker/ModelSpec.h"

#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace modelmaker {

int ModelSpec::AddNode(const std::string& nodeName, int parent, glm::vec3 translation) {
  NodeSpec node;
  node.name = nodeName;
  node.parent = parent;
  node.translation = translation;
  nodes.push_back(node);
  return static_cast<int>(nodes.size()) - 1;
}

int ModelSpec::AddMesh(int node, const std::string& meshName, MeshBuilder geometry, Surface surface) {
  MeshSpec mesh;
  mesh.name = meshName;
  mesh.geometry = std::move(geometry);
  mesh.surface = surface;
  meshes.push_back(std::move(mesh));
  // at() rejects a bad node index with std::out_of_range. A node holds one mesh index, so a second
  // call on it replaces the first.
  nodes.at(node).mesh = static_cast<int>(meshes.size()) - 1;
  return nodes[node].mesh;
}

int ModelSpec::Find(const std::string& nodeName) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == nodeName) return static_cast<int>(i);
  }
  throw std::out_of_range(name + ": no node " + nodeName);
}

glm::mat4 ModelSpec::GlobalRest(int node) const {
  glm::mat4 m(1.0f);
  for (int i = node; i >= 0; i = nodes[i].parent) {
    const NodeSpec& n = nodes[i];
    const glm::mat4 local =
        glm::translate(glm::mat4(1.0f), n.translation) * glm::mat4_cast(n.rotation) * glm::scale(glm::mat4(1.0f), n.scale);
    // The walk goes up from the node, so each ancestor's transform is put on the left; parent -1
    // ends it at the root.
    m = local * m;
  }
  return m;
}

size_t ModelSpec::VertexCount() const {
  size_t count = 0;
  for (const MeshSpec& mesh : meshes) count += mesh.geometry.Vertices().size();
  return count;
}

}  // namespace modelmaker
