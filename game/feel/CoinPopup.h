#pragma once
// "+N" over the car when the bank grows during a run: coins picked up within one pop-up's life
// add to the number on show, which rises `rise` canvas units and fades over `seconds`. Reads the
// bank from the session every frame. Plays only with the juice switch on; the label stays
// hidden otherwise.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/session/BigInteger.h"

class CoinPopup : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> label;
  float rise = 150;
  float seconds = 0.9f;

  static void DeclareFields(engine::Fields<CoinPopup>& f);

  void Start() override;
  void Update() override;

  const BigInteger& Shown() const { return shown_; }

 private:
  void Animate();

  std::optional<BigInteger> bank_;
  BigInteger shown_;
  glm::vec2 home_{0.0f};
  float age_ = 1e9f;
};
