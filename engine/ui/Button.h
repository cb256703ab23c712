#pragma once
// A pressable control. A click happens when a press and its release both land on the button
// (the event system decides that). A button that is not interactable ignores input and shows its
// disabled tint. In templates `onClick` names a handler declared by a screen component on the
// button's object or above it (Handlers.h); code can add listeners too.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class Graphic;

class Button : public Component {
 public:
  bool interactable = true;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string onClick;

  static void DeclareFields(Fields<Button>& f) {
    f.Add("interactable", &Button::interactable);
    f.Add("normalColor", &Button::normalColor);
    f.Add("pressedColor", &Button::pressedColor);
    f.Add("disabledColor", &Button::disabledColor);
    f.Add("onClick", &Button::onClick);
  }

  void Awake() override;
  void OnEnable() override;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool Pressed() const { return pressed_; }

  // Called by the event system.
  void PointerDown();
  void PointerUp(bool click);

 private:
  void ApplyTint();

  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace engine::ui
