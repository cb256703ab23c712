#pragma once
// One switch of a screen as the player sees it: the toggle that takes the taps, and the looks
// that show its state - element 0 shown when off, element 1 when on, any further one never.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

class SwitchLook {
 public:
  // Shows `on` on the looks and on the toggle, without telling the toggle's listeners.
  static void Show(const std::vector<engine::Handle<engine::GameObject>>& looks, engine::ui::Toggle* toggle, bool on);
  // "True" or "False", as the analytics events carry a switch's state.
  static const char* FlagText(bool on) { return on ? "True" : "False"; }
};
