#pragma once
// One animation of a model file as keyframes on its nodes, in the game's axes: what a clip
// player needs to pose a model's node tree (its rigid parts, or the joints of its skin) by
// clip name. Read from glTF files by GltfAnimationLoader.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct NodeClip {
  enum class Property { Translation, Rotation, Scale };
  enum class Interpolation { Step, Linear };

  // The keys of one property of one node.
  struct Track {
    // The node's path of names below the model's root node ("Bip001/Bip001 Pelvis"); "" is the
    // root node itself.
    std::string node;
    Property property = Property::Rotation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;       // seconds, never decreasing
    std::vector<glm::vec4> values;  // the node's whole local value: xyz, or a rotation as xyzw
  };

  std::string name;
  float length = 0;  // seconds: the last key of any track
  bool loop = false;
  std::vector<Track> tracks;
};

}  // namespace engine
