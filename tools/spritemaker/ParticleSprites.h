#pragma once
// The particle textures of the effects, one small image each (a particle shows a whole
// texture): white shapes with soft edges that the effects tint with their particle colours.
// Written as Textures/Particles/<name>.png beside the UI atlas.
#include <vector>

#include "tools/spritemaker/SpriteBook.h"

namespace spritemaker {

class ParticleSprites {
 public:
  static constexpr int kSize = 64;
  static std::vector<SpriteDef> All();
};

}  // namespace spritemaker
