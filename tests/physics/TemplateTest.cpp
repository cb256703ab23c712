// The physics components load from templates under their field names, and instantiated copies
// are tied together as in the template.
#include "tests/physics/PhysicsFixture.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/resources/TemplateBuilder.h"

namespace {

// Field names and component types here are the template format under test, so renaming one in the
// engine breaks this test. Each joint stands in a child while the body it connects to is the
// root's, which makes the copy step reconnect references across objects.
const char* kDoll = R"({
  "name": "Doll", "layer": "Zombie",
  "components": [
    {"type": "Rigidbody", "mass": 3, "useGravity": false, "drag": 0.5, "angularDrag": 0.25,
     "velocity": [1, 0, 0], "constraints": 56, "automaticCenterOfMass": false, "centerOfMass": [0, 0.2, 0]},
    {"type": "CapsuleCollider", "radius": 0.2, "height": 1.5, "direction": 2, "center": [0, 0.1, 0], "isTrigger": true}
  ],
  "children": [
    {"name": "Head", "transform": {"position": [0, 1, 0]}, "components": [
      {"type": "Rigidbody", "isKinematic": true},
      {"type": "SphereCollider", "radius": 0.15},
      {"type": "ConeTwistJoint", "connectedBody": "", "anchor": [0, -0.2, 0], "axis": [0, 1, 0],
       "swingSpan1": 20, "swingSpan2": 25, "twistSpan": 10}]},
    {"name": "Arm", "transform": {"position": [0.5, 0.5, 0]}, "components": [
      {"type": "Rigidbody"},
      {"type": "BoxCollider", "size": [0.5, 0.1, 0.1], "enabled": false},
      {"type": "HingeJoint", "connectedBody": "", "axis": [0, 0, 1], "useLimits": true, "minAngle": -10, "maxAngle": 80}]},
    {"name": "Walker", "transform": {"position": [3, 0, 0]}, "components": [
      {"type": "CharacterController", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0], "slopeLimit": 30, "skinWidth": 0.05}]}
  ]
})";

// Builds a prototype from the text, instantiates it, reads every listed property back from the
// copy, and only then steps the world to see that the parts work together.
TEST_F(PhysicsTest, ComponentsLoadFromTemplatesAndCopiesConnectToTheirOwnBodies) {
  std::vector<engine::ContentError> errors;
  std::unique_ptr<engine::GameObject> prototype = engine::TemplateBuilder::Build("Prefabs/Doll", kDoll, errors);
  ASSERT_TRUE(prototype);
  // Errors are checked apart from the returned prototype, since a faulty field could be reported
  // while an object is still built.
  ASSERT_TRUE(errors.empty()) << errors.front().message;
  engine::GameObject* doll = scene().Instantiate(*prototype, {0, 5, 0}, glm::quat(1, 0, 0, 0));

  auto* body = doll->GetComponent<engine::Rigidbody>();
  EXPECT_EQ(body->Mass(), 3);
  EXPECT_FALSE(body->UseGravity());
  EXPECT_EQ(body->Drag(), 0.5f);
  EXPECT_EQ(body->AngularDrag(), 0.25f);
  // Read before the first step, as drag and the joints would change the velocity from its exact
  // starting value.
  EXPECT_EQ(body->Velocity(), glm::vec3(1, 0, 0));
  // The template stores the constraints as the plain number 56, so this also pins the bits of
  // kFreezeRotation: renumbering the flags would change what such templates mean.
  EXPECT_EQ(body->Constraints(), engine::kFreezeRotation);
  EXPECT_FALSE(body->AutomaticCenterOfMass());
  // Exact comparison is intended: the decimal 0.2 in the text has to become the same float as the
  // literal 0.2f.
  EXPECT_EQ(body->CenterOfMass(), glm::vec3(0, 0.2f, 0));
  auto* capsule = doll->GetComponent<engine::CapsuleCollider>();
  EXPECT_EQ(capsule->Radius(), 0.2f);
  EXPECT_EQ(capsule->Height(), 1.5f);
  EXPECT_EQ(capsule->Direction(), 2);
  EXPECT_EQ(capsule->Center(), glm::vec3(0, 0.1f, 0));
  EXPECT_TRUE(capsule->IsTrigger());

  engine::Transform* headTransform = doll->transform().Find("Head");
  ASSERT_TRUE(headTransform);
  engine::GameObject* head = &headTransform->gameObject();
  EXPECT_TRUE(head->GetComponent<engine::Rigidbody>()->IsKinematic());
  auto* neck = head->GetComponent<engine::ConeTwistJoint>();
  EXPECT_EQ(neck->ConnectedBody(), body);  // the copy's, not the prototype's
  EXPECT_EQ(neck->Anchor(), glm::vec3(0, -0.2f, 0));
  EXPECT_EQ(neck->SwingSpan1(), 20);
  EXPECT_EQ(neck->SwingSpan2(), 25);
  EXPECT_EQ(neck->TwistSpan(), 10);

  engine::GameObject& arm = doll->transform().Find("Arm")->gameObject();
  // A disabled collider is still created and found by GetComponent; only its flag differs.
  EXPECT_FALSE(arm.GetComponent<engine::BoxCollider>()->Enabled());
  EXPECT_EQ(arm.GetComponent<engine::BoxCollider>()->Size(), glm::vec3(0.5f, 0.1f, 0.1f));
  auto* elbow = arm.GetComponent<engine::HingeJoint>();
  EXPECT_TRUE(elbow->UseLimits());
  EXPECT_EQ(elbow->MinAngle(), -10);
  EXPECT_EQ(elbow->MaxAngle(), 80);
  EXPECT_EQ(elbow->Axis(), glm::vec3(0, 0, 1));

  auto* walker = doll->transform().Find("Walker")->gameObject().GetComponent<engine::CharacterController>();
  EXPECT_EQ(walker->Radius(), 0.4f);
  EXPECT_EQ(walker->Height(), 1.8f);
  EXPECT_EQ(walker->SlopeLimit(), 30);
  EXPECT_EQ(walker->SkinWidth(), 0.05f);

  // Connections and the attached body are checked after a step, once the physics world has run
  // with the new objects.
  Step();
  EXPECT_TRUE(neck->IsConnected());
  EXPECT_TRUE(elbow->IsConnected());
  EXPECT_EQ(capsule->AttachedRigidbody(), body);
  // Only the direction is checked, because drag and the joints to Head and Arm also act on the
  // body during the step. Gravity is off for it.
  EXPECT_GT(doll->transform().Position().x, 0);  // it moves with its starting velocity
}

}  // namespace
