#pragma once
// Turns its object about the world's up axis at a steady rate: the turntables of the gallery
// scene, where artists and reviewers look at every model from all sides.
#include "engine/core/Component.h"

class GalleryTurntable : public engine::Component {
 public:
  float degreesPerSecond = 30;

  static void DeclareFields(engine::Fields<GalleryTurntable>& f) { f.Add("degreesPerSecond", &GalleryTurntable::degreesPerSecond); }
  void Update() override;
};
