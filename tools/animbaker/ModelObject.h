#pragma once
// The model object handed to the baker: its name and, when it has them, its clip-based
// animation and its skinned mesh. Either may be missing (a prop has neither).
#include <memory>
#include <string>

#include "tools/animbaker/ClipAnimation.h"
#include "tools/animbaker/SkinnedMeshRenderer.h"

namespace animbaker {

struct ModelObject {
  std::string name;
  std::shared_ptr<ClipAnimation> animation;
  std::shared_ptr<SkinnedMeshRenderer> renderer;
};

}  // namespace animbaker
