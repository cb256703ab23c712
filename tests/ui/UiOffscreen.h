#pragma once
// The real app drawing offscreen (SDL's offscreen driver and GL) with an empty scene holding a
// UI camera, an event system and one canvas on the "UI" layer, so tests can add controls and
// read the pixels of a frame. Content loads strictly: any content error fails the test.
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/App.h"
#include "engine/render/Image.h"

namespace engine::ui {
class Canvas;
}

class UiOffscreen {
 public:
  explicit UiOffscreen(glm::ivec2 size = {108, 192});
  ~UiOffscreen();
  UiOffscreen(const UiOffscreen&) = delete;

  bool Started() const { return started_; }
  engine::Scene& Scene();
  engine::GameObject& CanvasObject() { return *canvas_; }
  // A child of `parent` (the canvas when null) from `min` to `min + size`, in canvas units from
  // the parent's bottom-left corner.
  engine::GameObject* AddRect(const std::string& name, glm::vec2 min, glm::vec2 size, engine::GameObject* parent = nullptr);
  // Runs one frame and returns what it drew.
  engine::Image RenderFrame();

  static constexpr glm::u8vec4 kClear{0, 0, 0, 255};

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::App> app_;
  engine::GameObject* canvas_ = nullptr;
  bool started_ = false;
};

// Colours compare loosely: rendering may differ slightly between GL drivers.
bool NearColor(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 8);
