#pragma once
// Clips everything under its object (the object itself included) to its rectangle: the
// viewport of a scroll view. Controls are also not hit outside it. A turned mask clips to its
// bounds on the canvas.
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Component {
 public:
  static void DeclareFields(Fields<RectMask>&) {}
};

}  // namespace engine::ui
