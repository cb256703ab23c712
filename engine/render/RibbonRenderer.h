#pragma once
// A ribbon laid flat on the ground behind something that moves (skid marks, tracks), drawn in
// world space whatever object it sits on: AddPoint() where the ribbon should reach now, Break()
// where it stops, and each point fades out and expires as the strip's settings say (see
// RibbonStrip). The points live in a ring of `capacity`, made with the settings the component has
// when it wakes, so a ribbon never allocates while it is laid.
//
// Each quad of the strip is one instance of the unit quad, its four corners handed to the
// material's shader in the instance matrix ("Shaders/Ribbon"), tinted by `color`.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/RibbonStrip.h"

namespace engine {

class RibbonRenderer : public Drawable {
 public:
  float width = 0.2f;
  float minSpacing = 0.15f;
  float lifetime = 4;  // seconds a point stays
  float fade = 2;      // the last seconds of those, fading out
  int capacity = 256;  // points kept at most
  glm::vec4 color{0, 0, 0, 1};
  MaterialSlot material{"Materials/Ribbon"};

  static void DeclareFields(Fields<RibbonRenderer>& f);
  void Awake() override;
  void Update() override;
  void Collect(RenderQueue& queue, const CameraView& view) override;

  void AddPoint(const glm::vec3& world);
  void Break();
  // The laid points, or null before the component woke.
  const RibbonStrip* Strip() const { return strip_.get(); }

 private:
  std::unique_ptr<RibbonStrip> strip_;
};

}  // namespace engine
