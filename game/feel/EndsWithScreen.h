#pragma once
// Ends an effect together with the screen it celebrates: once the screen at `screenPath` (a
// scene path, "UICamera/Canvas/UISettlement") has been open and is then gone, the object this
// sits on is destroyed. The level-won confetti carries it, so it stops when the result screen
// is claimed instead of raining on into the home screen and the next level (its own timer
// counts game time, which the win's slow motion stretches).
#include <string>

#include "engine/core/Component.h"

class EndsWithScreen : public engine::Component {
 public:
  std::string screenPath;

  static void DeclareFields(engine::Fields<EndsWithScreen>& f) { f.Add("screenPath", &EndsWithScreen::screenPath); }

  void Update() override;

 private:
  bool seen_ = false;
};
