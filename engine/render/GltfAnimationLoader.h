#pragma once
// Reads the animations of a glTF 2.0 binary (.glb) as node clips, one per animation, named as
// the file names them. Each channel becomes a track on its node's path below the scene's root
// node (with several root nodes, a path starts with the root's name). Translations and
// rotations are mirrored in X into the game's axes, as GltfLoader mirrors the meshes. The
// animation's extras may say {"loop": true}; without it a clip plays once. STEP and LINEAR
// samplers are read; a CUBICSPLINE sampler, a morph-target ("weights") channel, a channel
// without a node and keys that do not match their times are errors.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/NodeClip.h"

namespace engine {

class GltfAnimationLoader {
 public:
  // Nullopt with the reason in `error`; a file without animations gives no clips.
  static std::optional<std::vector<NodeClip>> Load(const std::string& bytes, std::string& error);
};

}  // namespace engine
