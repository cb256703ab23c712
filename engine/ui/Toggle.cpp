/*
 * Keeps a switch's flag, its picture and its listeners in step. Awake hooks Click to the Button
 * and adds the named handler to the same list as the code's listeners; Click goes through SetIsOn,
 * which updates flag and picture before it calls anyone.
 */
#include "engine/ui/Toggle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandlerRegistry.h"
#include "engine/ui/Image.h"

namespace engine::ui {

REGISTER_COMPONENT(Toggle);

void Toggle::Awake() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log::Error("Toggle \"" + gameObject().Name() + "\" needs a Button on its object to be clicked");
  } else {
    // The button's listener holds a handle, not `this`, and does nothing once the handle no longer
    // resolves.
    button->AddListener([self = Handle<Toggle>(this)] {
      if (Toggle* toggle = self.Get()) toggle->Click();
    });
  }
  // The player is made only here, so a clip assigned after Awake to a toggle without one stays
  // silent.
  if (clickSound) {
    clickPlayer_ = gameObject().AddComponent<AudioSource>();
    clickPlayer_->clip = clickSound;
  }
  if (!onValueChanged.empty()) {
    std::function<void(bool)> handler = HandlerRegistry::BindFlag(gameObject(), onValueChanged);
    if (handler) {
      AddListener(std::move(handler));
    } else {
      Log::Error("Toggle \"" + gameObject().Name() + "\": onValueChanged \"" + onValueChanged +
                 "\" is not a value handler declared by a component on it or above it");
    }
  }
  ShowState();
}

void Toggle::Click() {
  if (AudioSource* player = clickPlayer_.Get()) player->Play();
  SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value) {
  // Also ends the recursion when a listener sets the same value again.
  if (value == isOn) return;
  SetIsOnWithoutNotify(value);
  // Copied: a listener may add listeners or close the screen.
  const auto listeners = listeners_;
  // A listener added during this loop first hears the next change.
  for (const auto& listener : listeners) listener(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  ShowState();
}

void Toggle::ShowState() {
  if (Image* image = gameObject().GetComponent<Image>()) image->sprite = isOn ? onSprite : offSprite;
}

}  // namespace engine::ui
