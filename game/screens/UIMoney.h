#pragma once
// The screen "UIMoney": the player's money as its full decimal number, pushed in by the screen
// registry. It stays open on the home screen, during a run and in the garage. The bank is a big
// integer, so the number is drawn smaller when it would not fit its bar at maxFontSize.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class UIMoney : public engine::Component {
 public:
  static constexpr const char* UIName = "UIMoney";
  // The advance of a digit of the bold font, in ems.
  static constexpr float kDigitEms = 0.7f;

  engine::Handle<engine::ui::Text> moneyText;
  int maxFontSize = 64;
  int minFontSize = 24;

  static void DeclareFields(engine::Fields<UIMoney>& f) {
    f.Add("moneyText", &UIMoney::moneyText);
    f.Add("maxFontSize", &UIMoney::maxFontSize);
    f.Add("minFontSize", &UIMoney::minFontSize);
  }

  void ChangeMoneyText(const std::string& str);
};
