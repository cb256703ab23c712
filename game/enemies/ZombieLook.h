#pragma once
// How a zombie reads from the chase camera's height: a clown in rainbow bands, a money carrier
// in gold with a gold coin marked "$" floating over its head, any other zombie in its own
// colours. The colours go to the baked-animation shader as the zombie's look in its crowd
// instance (BakedAnimationRenderer::SetLook), painted over the model's colours and any tint of
// its material, so they win over a stage's tint of ordinary zombies. A clown that carries money
// stays a clown.
//
// Refresh is the one way in: the zombie calls it when it wakes and whenever its money changes.
// It adds this component only to a zombie that needs the coin kept facing the camera.
#include "engine/core/Component.h"

namespace engine {
class BakedAnimationRenderer;
}
class Zombie;

class ZombieLook : public engine::Component {
 public:
  enum class Kind { Plain, Money, Clown };
  // The shader's look value of each kind.
  static float LookValue(Kind kind);
  static Kind KindOf(const Zombie& zombie);

  static constexpr float kCoinHeight = 1.5f;    // over the zombie's feet
  static constexpr float kCoinDiameter = 0.44f;
  static constexpr float kCoinThickness = 0.07f;
  static constexpr float kBobHeight = 0.08f;
  static constexpr float kBobPerSecond = 1.3f;
  static constexpr const char* kCoinName = "MoneyMarker";
  static constexpr const char* kCoinMaterial = "Materials/MoneyMarker";

  // Paints `zombie` in the look of its kind and shows or hides its coin.
  static void Refresh(Zombie& zombie);

  // Keeps the coin over the head, bobbing, and turned to the main camera.
  void LateUpdate() override;
  engine::GameObject* Coin() const { return coin_.Get(); }

 private:
  void ShowCoin(bool show);
  engine::GameObject& MakeCoin();

  engine::Handle<engine::GameObject> coin_;
};
