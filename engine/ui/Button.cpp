/*
 * Turns pointer presses into listener calls and keeps the graphic's tint in step with the button's
 * state. Awake binds the handler named by onClick as a listener; PointerDown sets pressed_, and
 * PointerUp clears it and calls the listeners if the press counts as a click.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HandlerRegistry.h"

namespace engine::ui {

REGISTER_COMPONENT(Button);

void Button::Awake() {
  if (onClick.empty()) return;
  std::function<void()> action = HandlerRegistry::Bind(gameObject(), onClick);
  if (!action) {
    Log::Error("Button \"" + gameObject().Name() + "\": onClick \"" + onClick +
               "\" is not a handler declared by a component on it or above it");
    return;
  }
  AddListener(std::move(action));
}

void Button::OnEnable() {
  pressed_ = false;
  ApplyTint();
}

void Button::SetInteractable(bool value) {
  interactable = value;
  // Drops a press in progress, so enabling the button again before the release does not produce a
  // click.
  if (!interactable) pressed_ = false;
  ApplyTint();
}

void Button::PointerDown() {
  if (!interactable) return;
  pressed_ = true;
  ApplyTint();
}

void Button::PointerUp(bool click) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  ApplyTint();
  if (!click || !wasPressed || !interactable) return;
  // Copied: a listener may add listeners or destroy the screen.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

void Button::ApplyTint() {
  Graphic* graphic = gameObject().GetComponent<Graphic>();
  if (!graphic) return;
  graphic->SetTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace engine::ui
