/*
 * Samples the pointer once per physics step and passes the side of the screen it is held on to
 * EventDrift.
 */
#include "game/vehicle/InputManager.h"

#include "engine/core/SceneSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

REGISTER_COMPONENT(InputManager);

InputManager* InputManager::Instance() { return engine::SceneSingleton<InputManager>::Get("InputManager"); }

bool InputManager::CheackUI() const { return engine::ui::EventSystem::PressOrReleaseOverControl(*GetScene()); }

void InputManager::Start() { ScreenMiddle = static_cast<float>(engine::Input::ScreenSize().x) * 0.5f; }

void InputManager::FixedUpdate() {
  // Returning here sends nothing at all, not even a 0, so DriftValue keeps its earlier value and
  // the listener gets no steering step.
  if (!canDrift || CheackUI()) return;
  const glm::vec2 pointer = engine::Input::PointerPosition();
  const bool steers = engine::Input::PointerHeld() && pointer.y > kBottomBandPixels;
  float v = 0;
  if (steers) {
    mousePos = glm::vec3(pointer, 0.0f);
    v = pointer.x > ScreenMiddle ? 1.0f : -1.0f;
  }
  DriftValue = v;
  if (EventDrift) EventDrift(v);
}
