#pragma once
// A perspective camera. It looks down its object's +Z with +Y up (+X appears on the right),
// draws the layers of its culling mask into its viewport (a rectangle of the screen in 0..1
// units from the bottom-left), and cameras draw in increasing `depth`, so a UI camera with a
// higher depth and a depth-only clear draws over the main one. A lens shift slides the picture
// off-centre, as a shift lens does. Screen points are pixels from
// the bottom-left corner of the screen, like input positions.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

struct ViewRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0, 0, 1};  // unit length
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  ClearMode clearFlags = ClearMode::Color;
  glm::vec4 backgroundColor{0.49f, 0.76f, 0.96f, 1};  // sky blue
  float depth = 0;
  int cullingMask = -1;  // bit n draws layer n
  glm::vec4 viewportRect{0, 0, 1, 1};  // x, y, width, height
  // Moves the image within the viewport without turning the camera, in halves of the viewport
  // (-0.4 in y puts the point the camera looks at 30 % up from the bottom): a chase camera can
  // look straight at its car and still show more of the road ahead.
  glm::vec2 lensShift{0, 0};

  static void DeclareFields(Fields<Camera>& f);
  void OnEnable() override;
  void OnDisable() override;

  // The first live camera tagged "MainCamera" in the active scene, or null.
  static Camera* Main();

  glm::ivec4 PixelRect() const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  CameraView View() const;

  // x, y: screen pixels; z: distance in front of the camera (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The inverse: the world point at screen pixel (x, y), z in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  ViewRay ScreenPointToRay(glm::vec2 screen) const;

 private:
  float Aspect() const;
  // The unshifted normalised coordinates of the view direction through a screen point.
  glm::vec2 ScreenToNdc(glm::vec2 screen) const;
};

}  // namespace engine
