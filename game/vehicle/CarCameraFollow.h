#pragma once
// The chase camera, on the main camera object. After every frame's updates it sits a fixed
// Distance behind its target along the world depth axis (it never swings round with the car's
// heading), eases its height toward Height above the target, and looks at the target. The
// field of view is a narrow 10 degrees, so the view is nearly flat; DoScale zooms it to 5.
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class CarCameraFollow : public engine::Component {
 public:
  static constexpr float kFieldOfView = 10;
  static constexpr float kZoomedFieldOfView = 5;
  static constexpr float kZoomRate = 5;  // fraction of the remaining zoom per second

  engine::Handle<engine::Transform> Target;
  float Distance = 10;      // the camera sits at the target's depth minus this
  float Height = 20;        // height above the target the camera eases toward
  float HeightDamping = 2;  // easing rate of the height, per second

  static void DeclareFields(engine::Fields<CarCameraFollow>& f);

  void Awake() override;
  void LateUpdate() override;

  // Follows `target` (null: stays where it is); ends any zoom.
  void SetTarget(engine::Transform* target);
  // Starts the zoom-in from a field of view of 10 down to 5.
  void DoScale();
  bool IsZooming() const { return CanDoScale; }

 private:
  void Follow();
  void Zoom();
  void SetFieldOfView(float degrees);

  engine::Handle<engine::Camera> mCamera;
  bool CanDoScale = false;
};
