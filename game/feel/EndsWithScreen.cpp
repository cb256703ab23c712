/*
 * Destroys its own object on the first frame that a screen seen open is missing or inactive; seen_
 * keeps the object alive until the screen first opens.
 */
#include "game/feel/EndsWithScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

REGISTER_COMPONENT(EndsWithScreen);

void EndsWithScreen::Update() {
  const engine::GameObject* screen = GetScene()->Find(screenPath);
  const bool open = screen && screen->ActiveInHierarchy();
  if (seen_ && !open) GetScene()->Destroy(&gameObject());
  seen_ = seen_ || open;
}
