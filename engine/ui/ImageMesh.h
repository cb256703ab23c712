#pragma once
// The meshes of an Image: the sprite stretched over the rect, nine-sliced (corners keep their
// size, edges stretch one way, the middle both), or partly filled by an amount in 0 ... 1.
#include <glm/glm.hpp>

#include "engine/ui/FillMethod.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class VertexHelper;

class ImageMesh {
 public:
  static void Simple(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, glm::u8vec4 color);
  // `borderScale` turns the sprite's border pixels into canvas units; borders wider than the
  // rect shrink to fit it.
  static void Sliced(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, float borderScale, glm::u8vec4 color);
  static void Filled(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, FillMethod method, float amount,
                     glm::u8vec4 color);

 private:
  static void Radial(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, float amount, glm::u8vec4 color);
};

}  // namespace engine::ui
