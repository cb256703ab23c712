#pragma once
// Routes pointer and touch input to on-screen controls and answers where fingers are. One per
// scene (on any object). Each frame, for every finger:
//   - on the press, the topmost raycast target under it is found (higher canvas sortOrder over
//     lower; within a canvas, later in the tree over earlier) and the button or scroll view
//     holding it receives the press;
//   - moving further than dragThreshold canvas units over a scroll view turns the press into a
//     drag (the button pressed there is let go without a click);
//   - on the release, a button clicks when the release lands on the button that was pressed.
// Hidden objects (inactive in the hierarchy) and disabled graphics are never hit.
#include <map>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Scene;
struct Touch;
}  // namespace engine

namespace engine::ui {

class Button;
class ScrollView;

class EventSystem : public Component {
 public:
  float dragThreshold = 20.0f;

  static void DeclareFields(Fields<EventSystem>& f) { f.Add("dragThreshold", &EventSystem::dragThreshold); }

  void Update() override;
  void OnDisable() override;

  // The topmost raycast target at a screen point (pixels, origin bottom-left), or null.
  static GameObject* ControlAt(const Scene& scene, glm::vec2 screenPoint);
  // The control under a finger that is down (or lifting this frame), or null.
  static GameObject* ControlUnder(const Scene& scene, int fingerId);
  static bool IsPointerOverControl(const Scene& scene, int fingerId) { return ControlUnder(scene, fingerId) != nullptr; }
  // Whether the press or the release of this frame is over a control: when the primary pointer
  // went down this frame, or else the first touch is lifting, whether the first touch is over a
  // control; false otherwise (a finger held after its press frame answers false).
  static bool PressOrReleaseOverControl(const Scene& scene);

 private:
  struct Press {
    Handle<Button> button;
    Handle<ScrollView> scroll;
    glm::vec2 start{0.0f};
    glm::vec2 last{0.0f};
    float scale = 1.0f;  // screen pixels per canvas unit where the press landed
    bool dragging = false;
  };

  void Begin(const Touch& touch);
  void Move(Press& press, const Touch& touch);
  void End(Press& press, const Touch& touch);

  std::map<int, Press> presses_;
};

}  // namespace engine::ui
