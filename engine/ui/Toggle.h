#pragma once
// An on/off switch. It sits on an object with a Button (which takes the touches and tints) and
// an Image (which shows the state). A click flips `isOn`, shows `onSprite` or `offSprite` on the
// Image, starts `clickSound`, then tells the listeners and the handler `onValueChanged` names
// (a value handler of a screen component on the toggle's object or above it, Handlers.h) the
// new value. The sound starts before anyone hears of the change, so a switch that mutes the
// game cuts its own click and one that unmutes it lets it through.
//
// Give the two sprites different shapes, not only different colours: the state must read
// without colour.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {

class Toggle : public Component {
 public:
  bool isOn = true;
  std::string onSprite;
  std::string offSprite;
  std::shared_ptr<const AudioClip> clickSound;  // none: a silent switch
  std::string onValueChanged;

  static void DeclareFields(Fields<Toggle>& f) {
    f.Add("isOn", &Toggle::isOn);
    f.Add("onSprite", &Toggle::onSprite);
    f.Add("offSprite", &Toggle::offSprite);
    f.Add("clickSound", &Toggle::clickSound);
    f.Add("onValueChanged", &Toggle::onValueChanged);
  }

  void Awake() override;

  bool IsOn() const { return isOn; }
  // Shows `value`, and tells the listeners and the handler when it differs from the state shown.
  void SetIsOn(bool value);
  // Shows `value` and tells no one: a screen showing what is stored.
  void SetIsOnWithoutNotify(bool value);
  void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void Click();
  void ShowState();

  std::vector<std::function<void(bool)>> listeners_;
  Handle<AudioSource> clickPlayer_;
};

}  // namespace engine::ui
