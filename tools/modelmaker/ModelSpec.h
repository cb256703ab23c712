#pragma once
// What the model maker writes into one .glb: a node tree, meshes hung on nodes, an optional
// skin and the clips. Node names are single path steps; a node's path is the names from below
// the root joined by '/', e.g. "Base/Chasis".
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tools/modelmaker/MeshBuilder.h"

namespace modelmaker {

// How a surface reflects light; the writer turns each into one glTF material.
enum class Surface { Matte, Gloss, Metal, Glow };

struct NodeSpec {
  std::string name;
  int parent = -1;
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int mesh = -1;
};

struct MeshSpec {
  std::string name;
  MeshBuilder geometry;
  Surface surface = Surface::Matte;
  bool skinned = false;
};

enum class Channel { Translation, Rotation, Scale };

// One animated property of one node, keyed at every frame of the clip (30 per second).
struct ChannelSpec {
  int node = -1;
  Channel channel = Channel::Rotation;
  std::vector<glm::vec4> values;  // xyz for translation and scale, xyzw for rotation
};

struct ClipSpec {
  std::string name;
  int frames = 0;  // key count - 1; the clip lasts frames / kFrameRate seconds
  bool loop = true;
  std::vector<ChannelSpec> channels;
};

inline constexpr float kFrameRate = 30.0f;

class ModelSpec {
 public:
  std::string name;
  std::string folder;  // resource folder below Models/, e.g. "Cars"
  std::string kind;    // car, zombie, robot, clown, prop, scenery
  bool baked = false;  // the animation baker bakes this model's clips
  std::vector<NodeSpec> nodes;
  std::vector<MeshSpec> meshes;
  std::vector<int> joints;  // skin joints (node indices); empty: no skin
  std::vector<ClipSpec> clips;

  int AddNode(const std::string& nodeName, int parent, glm::vec3 translation = glm::vec3(0.0f));
  // Hangs `geometry` on node `node` as a new mesh and returns the mesh index.
  int AddMesh(int node, const std::string& meshName, MeshBuilder geometry, Surface surface);
  int Find(const std::string& nodeName) const;  // throws when missing
  glm::mat4 GlobalRest(int node) const;          // node's rest transform in the model's space
  size_t VertexCount() const;
};

}  // namespace modelmaker
