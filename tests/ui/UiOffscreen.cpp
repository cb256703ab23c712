/*
 * Stands up an offscreen scene with a UI-only camera, an event system and a canvas, then adds
 * bottom-left anchored rects to that canvas so a test can render a frame and compare pixels.
 */
#include "tests/ui/UiOffscreen.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

UiOffscreen::UiOffscreen(glm::ivec2 size) : app_("", size, [this, size](engine::Scene& s) { Build(s, size); }) {}

void UiOffscreen::Build(engine::Scene& s, glm::ivec2 size) {
  const int ui = engine::Layers::NameToLayer("UI");
  engine::GameObject* camera = s.CreateObject("UICamera");
  camera->SetLayer(ui);
  auto* c = camera->AddComponent<engine::Camera>();
  // The mask has one bit per layer index, so this camera draws only what sits on the UI layer.
  c->cullingMask = 1 << ui;
  c->backgroundColor = glm::vec4(glm::vec3(kClear) / 255.0f, 1.0f);
  s.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
  canvas_ = s.CreateObject("Canvas");
  canvas_->SetLayer(ui);
  canvas_->AddComponent<engine::ui::Canvas>()->referenceResolution = glm::vec2(size);
}

engine::GameObject* UiOffscreen::AddRect(const std::string& name, glm::vec2 min, glm::vec2 size, engine::GameObject* parent) {
  engine::GameObject* o = Scene().CreateObject(name, &(parent ? parent : canvas_)->transform());
  auto* rt = o->AddComponent<engine::ui::RectTransform>();
  // With anchors and pivot at zero, min {10, 20} and size {30, 40} cover the area up to {40, 60}.
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
  rt->anchoredPosition = min;
  rt->sizeDelta = size;
  return o;
}
