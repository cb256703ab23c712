// Joints: a rag-doll falls, tumbles and stays in one piece within its limits.
#include "tests/physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "tests/physics/Ragdoll.h"

using engine::GameObject;

namespace {

// A joint's anchor, fixed in each of its two bodies' frames when the joint was made.
struct Pin {
  GameObject* a;
  GameObject* b;
  glm::vec3 inA;
  glm::vec3 inB;
  float Gap() const { return glm::distance(a->transform().TransformPoint(inA), b->transform().TransformPoint(inB)); }
};

Pin PinOf(engine::Joint& joint) {
  GameObject* a = &joint.gameObject();
  GameObject* b = &joint.ConnectedBody()->gameObject();
  const glm::vec3 world = a->transform().TransformPoint(joint.Anchor());
  return {a, b, a->transform().InverseTransformPoint(world), b->transform().InverseTransformPoint(world)};
}

TEST_F(PhysicsTest, RagdollFallsAndStaysConnectedWithinItsLimits) {
  Ground();
  const Ragdoll doll = Ragdoll::Build(scene(), {0, 2, 0});
  const Pin pins[] = {PinOf(*doll.neck), PinOf(*doll.leftShoulder), PinOf(*doll.rightShoulder)};
  // Swing the arms up against their limits and throw the head sideways.
  doll.leftArm->GetComponent<engine::Rigidbody>()->AddForce({0, 3, 0}, engine::ForceMode::VelocityChange);
  doll.rightArm->GetComponent<engine::Rigidbody>()->AddForce({0, 3, 0}, engine::ForceMode::VelocityChange);
  doll.head->GetComponent<engine::Rigidbody>()->AddForce({2, 0, 0}, engine::ForceMode::VelocityChange);
  float widestHinge = 0;
  for (int step = 0; step < 150; ++step) {
    Step();
    // Kicks and the landing stretch the joints and overshoot the limits for a few steps (a
    // limit acts from the step it is passed); the solver pulls them back. Settled, they hold.
    const bool settled = step >= 130;
    ASSERT_TRUE(doll.neck->IsConnected() && doll.leftShoulder->IsConnected() && doll.rightShoulder->IsConnected());
    for (const Pin& pin : pins) ASSERT_LT(pin.Gap(), settled ? 0.005f : 0.05f) << "step " << step;
    for (const engine::HingeJoint* hinge : {doll.leftShoulder, doll.rightShoulder}) {
      ASSERT_LE(std::fabs(hinge->Angle()), 45 + (settled ? 1.0f : 15.0f)) << "step " << step;
      widestHinge = std::max(widestHinge, std::fabs(hinge->Angle()));
    }
    const float swing = engine::math::Angle(doll.torso->transform().Up(), doll.head->transform().Up());
    ASSERT_LE(swing, 30 + (settled ? 1.0f : 15.0f)) << "step " << step;
  }
  EXPECT_GT(widestHinge, 40);  // the limits were reached
  EXPECT_LT(doll.torso->transform().Position().y, 0.5f);  // lying on the ground
  EXPECT_GT(doll.torso->transform().Position().y, 0.1f);
}

}  // namespace
