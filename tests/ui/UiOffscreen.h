#pragma once
// An offscreen app (tests/support/OffscreenApp.h) whose scene holds a UI camera, an event system
// and one canvas on the "UI" layer, so tests can add controls and read the pixels of a frame.
// Content loads strictly: any content error fails the test.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "tests/support/OffscreenApp.h"

class UiOffscreen {
 public:
  explicit UiOffscreen(glm::ivec2 size = {108, 192});

  bool Started() const { return app_.Started(); }
  engine::Scene& Scene() { return app_.Scene(); }
  engine::GameObject& CanvasObject() { return *canvas_; }
  // A child of `parent` (the canvas when null) from `min` to `min + size`, in canvas units from
  // the parent's bottom-left corner.
  engine::GameObject* AddRect(const std::string& name, glm::vec2 min, glm::vec2 size, engine::GameObject* parent = nullptr);
  // Runs one frame and returns what it drew.
  engine::Image RenderFrame() { return app_.RenderFrame(); }

  static constexpr glm::u8vec4 kClear{0, 0, 0, 255};

 private:
  void Build(engine::Scene& s, glm::ivec2 size);

  engine::GameObject* canvas_ = nullptr;  // set while app_ builds the scene, so declared first
  testing_support::OffscreenApp app_;
};

// Colours compare loosely: rendering may differ slightly between GL drivers.
inline bool NearColor(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 8) { return testing_support::Near(a, b, tolerance); }
