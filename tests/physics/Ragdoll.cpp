/*
 * Assembles the test rag-doll from separate root objects held together only by joints. The torso
 * comes first because the joints on the head and arms look up its Rigidbody, which Part has
 * already added. Anchors are given in the frame of the object that carries the joint, so part
 * positions and anchors must be changed together.
 */
#include "tests/physics/Ragdoll.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

engine::GameObject* Part(engine::Scene& scene, const char* name, const glm::vec3& at, float mass) {
  engine::GameObject* o = scene.CreateObject(name);
  o->transform().SetPosition(at);
  o->AddComponent<engine::Rigidbody>()->SetMass(mass);
  return o;
}

engine::CapsuleCollider* Capsule(engine::GameObject* o, float radius, float height, int axis) {
  auto* c = o->AddComponent<engine::CapsuleCollider>();
  c->SetRadius(radius);
  c->SetHeight(height);
  c->SetDirection(axis);
  return c;
}

engine::HingeJoint* Shoulder(engine::GameObject* arm, engine::GameObject* torso, float side) {
  auto* hinge = arm->AddComponent<engine::HingeJoint>();
  hinge->SetConnectedBody(torso->GetComponent<engine::Rigidbody>());
  // The anchor is the arm's inner end, half its 0.5 length from its centre. For the left arm side
  // is -1, giving +0.25, so the shoulder sits at x = -0.45 + 0.25 = -0.2 from the torso's centre.
  hinge->SetAnchor({-side * 0.25f, 0, 0});
  hinge->SetAxis({0, 0, 1});
  hinge->SetLimits(true, -45, 45);
  return hinge;
}

}  // namespace

Ragdoll Ragdoll::Build(engine::Scene& scene, const glm::vec3& at) {
  Ragdoll r{};
  r.torso = Part(scene, "Torso", at, 3);
  Capsule(r.torso, 0.15f, 0.6f, 1);
  r.head = Part(scene, "Head", at + glm::vec3(0, 0.45f, 0), 1);
  r.head->AddComponent<engine::SphereCollider>()->SetRadius(0.12f);
  r.neck = r.head->AddComponent<engine::ConeTwistJoint>();
  r.neck->SetConnectedBody(r.torso->GetComponent<engine::Rigidbody>());
  // The neck pivots at 0.45 - 0.15 = 0.3 above the torso's centre, which is the top of its 0.6
  // high capsule.
  r.neck->SetAnchor({0, -0.15f, 0});
  r.neck->SetAxis({0, 1, 0});
  r.neck->SetLimits(30, 30, 20);
  r.leftArm = Part(scene, "LeftArm", at + glm::vec3(-0.45f, 0.2f, 0), 0.5f);
  Capsule(r.leftArm, 0.06f, 0.5f, 0);
  r.leftShoulder = Shoulder(r.leftArm, r.torso, -1);
  r.rightArm = Part(scene, "RightArm", at + glm::vec3(0.45f, 0.2f, 0), 0.5f);
  Capsule(r.rightArm, 0.06f, 0.5f, 0);
  r.rightShoulder = Shoulder(r.rightArm, r.torso, 1);
  return r;
}
