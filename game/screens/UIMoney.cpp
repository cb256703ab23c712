/*
 * Writes the money string into its label and sizes the font to the label's width.
 */
#include "game/screens/UIMoney.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(UIMoney);

void UIMoney::ChangeMoneyText(const std::string& str) {
  engine::ui::Text* text = moneyText.Get();
  if (!text) return;
  text->text = str;
  const auto* rect = text->GetComponent<engine::ui::RectTransform>();
  if (!rect || str.empty()) return;
  // A width of 280 with 10 digits gives 280 / 7 = 40; with 5 digits it gives 80, clamped to 64.
  const float fitting = rect->LocalRect().Size().x / (static_cast<float>(str.size()) * kDigitEms);
  text->fontSize = std::clamp(static_cast<int>(fitting), minFontSize, maxFontSize);
}
