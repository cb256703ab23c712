/*
 * Puts one on/off state on a switch's looks and toggle alike; empty handles and a null toggle are
 * skipped.
 */
#include "game/settings/SwitchLook.h"

void SwitchLook::Show(const std::vector<engine::Handle<engine::GameObject>>& looks, engine::ui::Toggle* toggle,
                      bool on) {
  const size_t shown = on ? 1 : 0;
  for (size_t i = 0; i < looks.size(); ++i)
    if (engine::GameObject* look = looks[i].Get()) look->SetActive(i == shown);
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}
