/*
 * Derives a zombie's look from its type and money, hands the matching number to its
 * baked-animation renderer and keeps a coin over money carriers. Refresh does the choosing;
 * LateUpdate only places a coin that already exists and is active. The coin is built on first need
 * and from then on is switched on and off through coin_.
 */
#include "game/enemies/ZombieLook.h"

#include <cmath>

#include "engine/anim/BakedAnimationRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "game/enemies/Zombie.h"

REGISTER_COMPONENT(ZombieLook);

namespace {

constexpr glm::vec4 kSignColour{0.42f, 0.22f, 0.02f, 1};
constexpr float kSignSize = 0.27f;

}  // namespace

float ZombieLook::LookValue(Kind kind) {
  switch (kind) {
    case Kind::Money: return 1;
    case Kind::Clown: return 2;
    case Kind::Plain: break;
  }
  return 0;
}

ZombieLook::Kind ZombieLook::KindOf(const Zombie& zombie) {
  if (zombie.zombieType == ZombieType::ZombieClown) return Kind::Clown;
  return zombie.Money() > 0 ? Kind::Money : Kind::Plain;
}

void ZombieLook::Refresh(Zombie& zombie) {
  const Kind kind = KindOf(zombie);
  engine::GameObject& body = zombie.gameObject();
  if (auto* model = body.GetComponentInChildren<engine::BakedAnimationRenderer>(true)) model->SetLook(LookValue(kind));
  ZombieLook* look = body.GetComponent<ZombieLook>();
  // A zombie without the component has no coin to hide, so only Kind::Money goes on to add one. A
  // zombie that already has it falls through, so a carrier whose money drops to 0 reaches
  // ShowCoin(false).
  if (!look && kind != Kind::Money) return;
  if (!look) look = body.AddComponent<ZombieLook>();
  look->ShowCoin(kind == Kind::Money);
}

void ZombieLook::ShowCoin(bool show) {
  // Hiding never builds a coin: with `show` false and coin_ empty, both tests fail.
  if (show && !coin_) MakeCoin();
  if (coin_) coin_->SetActive(show);
}

// A gold disc standing on its edge with a "$" on the face toward the camera.
engine::GameObject& ZombieLook::MakeCoin() {
  engine::Scene& scene = *GetScene();
  engine::GameObject* coin = scene.CreateObject(kCoinName, &transform());
  engine::GameObject* disc = scene.CreateObject("Disc", &coin->transform());
  // The quarter turn about x lays the cylinder's y axis along z, so the y scale below becomes the
  // coin's thickness from front to back.
  disc->transform().SetLocalEulerAngles({90, 0, 0});
  disc->transform().SetLocalScale({kCoinDiameter, kCoinThickness, kCoinDiameter});
  auto* face = disc->AddComponent<engine::MeshRenderer>();
  face->primitive = engine::PrimitiveShape::Cylinder;
  face->material.SetShared(engine::Resources::Get<engine::Material>(kCoinMaterial));
  engine::GameObject* sign = scene.CreateObject("Sign", &coin->transform());
  // 0.07 * 0.5 + 0.01 puts the sign at z -0.045, on the side that LateUpdate turns to the camera.
  sign->transform().SetLocalPosition({0, 0, -kCoinThickness * 0.5f - 0.01f});
  auto* text = sign->AddComponent<engine::TextMesh>();
  text->text = "$";
  text->characterSize = kSignSize;
  text->depth = 0.03f;
  text->color = kSignColour;
  coin_ = coin;
  return *coin;
}

void ZombieLook::LateUpdate() {
  if (!coin_ || !coin_->ActiveSelf()) return;
  // 6.2831853 is a full turn in radians, so kBobPerSecond counts whole bobs: 1.3 a second, one
  // about every 0.77 s.
  const float bob = kBobHeight * std::sin(static_cast<float>(engine::Time::Now()) * kBobPerSecond * 6.2831853f);
  engine::Transform& coin = coin_->transform();
  // Set in world space, so a tilt of the zombie does not swing the coin to its side. The height
  // runs from 1.42 to 1.58 units.
  coin.SetPosition(transform().Position() + glm::vec3(0, kCoinHeight + bob, 0));
  // Copies the camera's rotation instead of aiming at its position, so the coin stays parallel to
  // the picture even at the screen's edge.
  if (const engine::Camera* camera = engine::Camera::Main()) coin.SetRotation(camera->transform().Rotation());
}
