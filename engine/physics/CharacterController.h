#pragma once
// A character collider: an upright capsule ("radius", total "height", around "center", which is
// an offset from the object's position in world axes; the object's rotation does not tilt it)
// moved only by Move. It is solid for rays and for dynamic bodies, and it takes part in trigger
// events like a kinematic body.
//
// Move(motion) takes this frame's displacement (velocity * dt) and adds gravity: a vertical
// speed that grows by gravity * Time::DeltaTime() at every call while the capsule is in the air
// and is cleared when it lands, so it falls even when the motion is zero. Call Move once per
// frame (in Update) or once per physics step (in FixedUpdate). The horizontal part is swept and
// slides along whatever it hits; then the vertical part is swept. The capsule keeps "skinWidth"
// away from surfaces; it is grounded after a Move that ended on a surface no steeper than
// "slopeLimit" degrees, and slides down steeper ones. It does not climb steps, and it does not
// free itself from geometry it starts inside.
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
 public:
  static void DeclareFields(Fields<CharacterController>& f);

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  float SlopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float SkinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width; }

  void Move(const glm::vec3& motion);
  bool IsGrounded() const { return grounded_; }
  // Speed along world Y that gravity has built up.
  float VerticalSpeed() const { return verticalSpeed_; }

  glm::vec3 WorldCenter() const override;
  glm::quat WorldRotation() const override;
  physics::Primitive MakePrimitive(const glm::vec3& scale) const override;

 private:
  // Sweeps `motion` from `center`, sliding along what it hits; returns the end point.
  glm::vec3 Slide(PhysicsWorld& world, glm::vec3 center, glm::vec3 motion);
  // Sweeps vertically by `dy`; returns the end point, and the hit's normal.y if it hit.
  glm::vec3 Drop(PhysicsWorld& world, glm::vec3 center, float dy, float& hitNormalY, bool& hit);

  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45;
  float skinWidth_ = 0.02f;
  float verticalSpeed_ = 0;
  bool grounded_ = false;
};

}  // namespace engine
