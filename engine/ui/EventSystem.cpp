/*
 * Turns the frame's touches into button presses, clicks and scroll drags. Begin stores a Press in
 * presses_ under the finger id, Move may turn it into a drag, and End settles it before Update
 * erases it. Nothing about the layout is cached: the static queries walk the scene's canvases
 * again on each call, in drawing order, so the last hit is the topmost.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

REGISTER_COMPONENT(EventSystem);

namespace {

std::vector<Canvas*> CanvasesBottomFirst(const Scene& scene) {
  std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
  // Only root canvases: a nested canvas is walked as part of its parent's tree.
  std::erase_if(canvases, [](Canvas* c) { return !c->IsActiveAndEnabled() || !c->IsRootCanvas(); });
  // The stable sort leaves canvases of equal sortOrder in the order the scene returned them, so
  // ties resolve the same way for the same list.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

// Inside every enabled RectMask on the object or above it, up to its canvas.
bool InsideMasks(const GameObject& object, glm::vec2 screenPoint) {
  for (const GameObject* o = &object; o; o = o->ParentObject()) {
    const auto* mask = o->GetComponent<RectMask>();
    const auto* rect = o->GetComponent<RectTransform>();
    if (mask && mask->IsActiveAndEnabled() && rect && !rect->ContainsScreenPoint(screenPoint)) return false;
    // The canvas's own mask has already been tested when the walk stops here.
    if (o->GetComponent<Canvas>()) break;
  }
  return true;
}

bool Hits(const Graphic& g, glm::vec2 screenPoint) {
  if (!g.raycastTarget || !g.IsActiveAndEnabled()) return false;
  const auto* rect = g.gameObject().GetComponent<RectTransform>();
  return rect && rect->ContainsScreenPoint(screenPoint) && InsideMasks(g.gameObject(), screenPoint);
}

// The result points into the caller's storage. On a miss, storage still holds the last touch
// examined, so only the returned pointer tells whether the finger was found.
const Touch* FindTouch(int fingerId, Touch& storage) {
  for (int i = 0; i < Input::TouchCount(); ++i) {
    storage = Input::GetTouch(i);
    if (storage.fingerId == fingerId) return &storage;
  }
  return nullptr;
}

}  // namespace

GameObject* EventSystem::ControlAt(const Scene& scene, glm::vec2 screenPoint) {
  // Later hits overwrite earlier ones, so the walk must not stop at the first. A raycast target
  // that belongs to no button still wins and covers the controls beneath it.
  GameObject* top = nullptr;
  for (Canvas* canvas : CanvasesBottomFirst(scene)) {
    canvas->gameObject().ForEachInTree(
        [&](GameObject& o) {
          for (Graphic* g : o.GetComponents<Graphic>())
            if (Hits(*g, screenPoint)) top = &o;
        },
        false);
  }
  return top;
}

GameObject* EventSystem::ControlUnder(const Scene& scene, int fingerId) {
  Touch touch;
  return FindTouch(fingerId, touch) ? ControlAt(scene, touch.position) : nullptr;
}

bool EventSystem::PressOrReleaseOverControl(const Scene& scene) {
  if (Input::TouchCount() == 0) return false;
  const Touch first = Input::GetTouch(0);
  const bool lifting = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
  if (!Input::PointerPressedThisFrame() && !lifting) return false;
  return IsPointerOverControl(scene, first.fingerId);
}

void EventSystem::Update() {
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    auto it = presses_.find(touch.fingerId);
    // A finger without a stored press is ignored until it goes down again, for instance one still
    // held after OnDisable cleared the map.
    if (touch.phase == TouchPhase::Began || it == presses_.end()) {
      if (touch.phase == TouchPhase::Began) Begin(touch);
      continue;
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // End works on the map entry by reference, so the erase has to follow it.
      End(it->second, touch);
      presses_.erase(it);
    } else {
      Move(it->second, touch);
    }
  }
}

// Buttons are let go without a click and running drags are ended before the presses are forgotten,
// because no later release would find them.
void EventSystem::OnDisable() {
  for (auto& [id, press] : presses_) {
    if (press.button) press.button->PointerUp(false);
    if (press.dragging && press.scroll) press.scroll->EndDrag();
  }
  presses_.clear();
}

void EventSystem::Begin(const Touch& touch) {
  Press press;
  press.start = press.last = touch.position;
  if (GameObject* hit = ControlAt(*GetScene(), touch.position)) {
    if (const Canvas* canvas = hit->GetComponentInParent<Canvas>()) press.scale = canvas->ScaleFactor();
    // The hit is often a child such as a label, so the button and the scroll view are looked up
    // through its parents. Both are kept: the button holds the press until Move decides that it is
    // a drag. A button that is not interactable is left out, yet the scroll view around it can
    // still be dragged.
    Button* button = hit->GetComponentInParent<Button>();
    if (button && button->IsActiveAndEnabled() && button->Interactable()) {
      press.button = button;
      button->PointerDown();
    }
    press.scroll = hit->GetComponentInParent<ScrollView>();
  }
  presses_[touch.fingerId] = press;
}

void EventSystem::Move(Press& press, const Touch& touch) {
  ScrollView* scroll = press.scroll.Get();
  if (!scroll || !scroll->IsActiveAndEnabled()) return;
  const float scale = press.scale;
  // The distance counts in any direction, although only the horizontal part is passed to Drag.
  // With a scale of 0.5 and the default threshold of 20, a move of 11 pixels is 22 canvas units
  // and starts a drag.
  if (!press.dragging && glm::length(touch.position - press.start) / scale > dragThreshold) {
    press.dragging = true;
    if (press.button) press.button->PointerUp(false);
    press.button.Reset();
    press.last = press.start;  // the content follows the finger from where it went down
    scroll->BeginDrag();
  }
  if (press.dragging) scroll->Drag((touch.position.x - press.last.x) / scale);
  press.last = touch.position;
}

void EventSystem::End(Press& press, const Touch& touch) {
  // Applies the final position first: a release that jumps past the threshold becomes a drag,
  // which clears the button and so prevents a click.
  Move(press, touch);
  if (press.dragging && press.scroll) press.scroll->EndDrag();
  Button* button = press.button.Get();
  if (!button) return;
  const bool canceled = touch.phase == TouchPhase::Canceled;
  GameObject* hit = canceled ? nullptr : ControlAt(*GetScene(), touch.position);
  // Buttons are compared, not hit objects, so releasing over another child of the same button
  // still clicks. A canceled touch has no hit and never does.
  button->PointerUp(hit && hit->GetComponentInParent<Button>() == button);
}

}  // namespace engine::ui
