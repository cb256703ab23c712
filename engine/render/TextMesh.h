#pragma once
// 3-D text in the world: score pop-ups, labels, signs. The text faces -Z of its object (toward
// a camera looking down +Z); `characterSize` is the height of a capital letter in world units,
// `depth` how far the letters stand out, and `anchor` which point of the block sits at the
// object's origin. The mesh is rebuilt only when one of these changes.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextGeometry.h"

namespace engine {

class TextMesh : public Drawable {
 public:
  std::string text;
  float characterSize = 1;
  float depth = 0.1f;
  glm::vec4 color{1.0f};
  TextAnchor anchor = TextAnchor::MiddleCenter;
  MaterialSlot material{"Materials/Text"};

  static void DeclareFields(Fields<TextMesh>& f);
  void Collect(RenderQueue& queue, const CameraView& view) override;
  // The letters as drawn now (rebuilt first if the text or its style changed).
  const Mesh& Letters();

 private:
  Mesh letters_;
  std::string builtText_;
  TextStyle builtStyle_;
  bool built_ = false;
};

}  // namespace engine
