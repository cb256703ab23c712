/*
 * Places the camera once the frame's updates are done, then narrows its field of view while a zoom
 * is running. The camera component is looked up in Awake; without one, following still works and
 * the zoom steps do nothing.
 */
#include "game/vehicle/CarCameraFollow.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(CarCameraFollow);

void CarCameraFollow::DeclareFields(engine::Fields<CarCameraFollow>& f) {
  f.Add("Target", &CarCameraFollow::Target);
  f.Add("Distance", &CarCameraFollow::Distance);
  f.Add("Height", &CarCameraFollow::Height);
  f.Add("HeightDamping", &CarCameraFollow::HeightDamping);
}

void CarCameraFollow::Awake() { mCamera = GetComponent<engine::Camera>(); }

void CarCameraFollow::LateUpdate() {
  Follow();
  if (CanDoScale) Zoom();
}

void CarCameraFollow::Follow() {
  if (!Target) return;
  const glm::vec3 target = Target->Position();
  engine::Transform& self = transform();
  // Only the height is eased: at 0.02 s per frame and a damping of 2, each frame closes 4% of the
  // gap.
  const float y = engine::math::Lerp(self.Position().y, target.y + Height, HeightDamping * engine::Time::DeltaTime());
  self.SetPosition({target.x, y, target.z - Distance});
  self.LookAt(target);
}

void CarCameraFollow::Zoom() {
  if (!mCamera) return;
  const float fov = engine::math::Lerp(mCamera->fieldOfView, kZoomedFieldOfView, engine::Time::DeltaTime() * kZoomRate);
  // A frame of 0.2 s or longer makes the factor at least 1, so the value no longer exceeds 5 and
  // the zoom ends there.
  if (fov > kZoomedFieldOfView) {
    mCamera->fieldOfView = fov;
    return;
  }
  mCamera->fieldOfView = kZoomedFieldOfView;
  CanDoScale = false;
}

void CarCameraFollow::SetTarget(engine::Transform* target) {
  CanDoScale = false;
  Target = target;
  SetFieldOfView(kFieldOfView);
}

void CarCameraFollow::DoScale() {
  CanDoScale = true;
  SetFieldOfView(kFieldOfView);
}

void CarCameraFollow::SetFieldOfView(float degrees) {
  if (mCamera) mCamera->fieldOfView = degrees;
}
