#pragma once
// An engine with one empty scene for physics tests, stepped one fixed step per frame, with
// small helpers to make objects with colliders and bodies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Records the trigger events its object gets; `onEnter` runs after recording.
class TriggerLog : public engine::Component {
 public:
  std::vector<std::string> entered;  // names of the other colliders' objects
  std::function<void(engine::Collider&)> onEnter;
  void OnTriggerEnter(engine::Collider& other) override {
    entered.push_back(other.gameObject().Name());
    if (onEnter) onEnter(other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    engine.SetSceneBuilder([](engine::Scene&, const std::string&) { return true; });
    engine.LoadSceneNow("Physics");
  }
  ~PhysicsTest() override { engine::PhysicsLayers::ResetCollisionMatrix(); }

  engine::Scene& scene() { return *engine.GetActiveScene(); }
  engine::PhysicsWorld& world() { return scene().System<engine::PhysicsWorld>(); }
  // Frames of one fixed step each.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(engine::Time::kFixedStep);
  }

  engine::GameObject* Object(const std::string& name, const glm::vec3& position, engine::GameObject* parent = nullptr,
                             const std::string& layer = "Default") {
    engine::GameObject* o = scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(position);
    o->SetLayer(engine::PhysicsLayers::NameToLayer(layer));
    return o;
  }
  static engine::BoxCollider* AddBox(engine::GameObject* o, const glm::vec3& size, bool trigger = false) {
    auto* c = o->AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return c;
  }
  static engine::SphereCollider* AddSphere(engine::GameObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<engine::SphereCollider>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    return c;
  }
  static engine::CapsuleCollider* AddCapsule(engine::GameObject* o, float radius, float height, bool trigger = false) {
    auto* c = o->AddComponent<engine::CapsuleCollider>();
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetTrigger(trigger);
    return c;
  }
  static engine::Rigidbody* AddBody(engine::GameObject* o, bool kinematic = false, float mass = 1) {
    auto* rb = o->AddComponent<engine::Rigidbody>();
    rb->SetKinematic(kinematic);
    rb->SetMass(mass);
    return rb;
  }
  // A static ground box whose top face is at y = 0.
  engine::GameObject* Ground(float size = 40) {
    engine::GameObject* g = Object("Ground", {0, -0.5f, 0}, nullptr, "Ground");
    AddBox(g, {size, 1, size});
    return g;
  }

  engine::Engine engine;
};
