#pragma once
// Reads a .glb into the model object the baker takes, converted to the game's axes (glTF's X
// mirrored, as the engine's own loader does, so baked positions match the engine's mesh): the object is named after the scene's
// first root node; the animation is built from the node tree and the glTF animations (frame
// rate and loop flag from each animation's extras, 30 and true by default); the renderer from
// the first mesh primitive that has a skin. Throws on a file it cannot read.
#include <filesystem>

#include "tools/animbaker/ModelObject.h"

namespace animbaker {

class GltfModelLoader {
 public:
  static ModelObject Load(const std::filesystem::path& file);
};

}  // namespace animbaker
