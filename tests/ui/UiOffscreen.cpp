#include "tests/ui/UiOffscreen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

UiOffscreen::UiOffscreen(glm::ivec2 size) {
  static std::atomic<int> counter{0};
  dataDir_ = std::filesystem::temp_directory_path() /
             ("dd-ui-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  engine::Resources::SetStrict(true);
  engine::Resources::ClearErrors();
  engine::Input::Reset();
  app_ = std::make_unique<engine::App>();
  engine::AppOptions options;
  options.offscreen = true;
  options.windowWidth = size.x;
  options.windowHeight = size.y;
  options.seed = 1;
  options.network = false;
  options.dataDir = dataDir_.string();
  options.scene = "UISample";  // the app opens a scene template first; the builder below replaces it
  engine::AppConfig config;
  config.scenes = {options.scene};
  started_ = app_->Init(config, options);
  if (!started_) {
    ADD_FAILURE() << "the offscreen app did not start";
    return;
  }
  app_->GetEngine().SetSceneBuilder([this, size](engine::Scene& s, const std::string&) {
    const int ui = engine::Layers::NameToLayer("UI");
    engine::GameObject* camera = s.CreateObject("UICamera");
    camera->SetLayer(ui);
    auto* c = camera->AddComponent<engine::Camera>();
    c->cullingMask = 1 << ui;
    c->backgroundColor = glm::vec4(glm::vec3(kClear) / 255.0f, 1.0f);
    s.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    canvas_ = s.CreateObject("Canvas");
    canvas_->SetLayer(ui);
    canvas_->AddComponent<engine::ui::Canvas>()->referenceResolution = glm::vec2(size);
    return true;
  });
  app_->GetEngine().LoadSceneNow("UiTest");
}

UiOffscreen::~UiOffscreen() {
  app_.reset();
  engine::Input::Reset();
  for (const auto& e : engine::Resources::Errors()) ADD_FAILURE() << e.Describe();
  engine::Resources::SetStrict(false);
  engine::Resources::ClearErrors();
  engine::Resources::ClearCache();
  std::filesystem::remove_all(dataDir_);
}

engine::Scene& UiOffscreen::Scene() { return *app_->GetEngine().GetActiveScene(); }

engine::GameObject* UiOffscreen::AddRect(const std::string& name, glm::vec2 min, glm::vec2 size, engine::GameObject* parent) {
  engine::GameObject* o = Scene().CreateObject(name, &(parent ? parent : canvas_)->transform());
  auto* rt = o->AddComponent<engine::ui::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
  rt->anchoredPosition = min;
  rt->sizeDelta = size;
  return o;
}

engine::Image UiOffscreen::RenderFrame() {
  app_->Backend().RequestCapture();
  app_->Frame();
  return app_->Backend().TakeCapture();
}

bool NearColor(glm::u8vec4 a, glm::u8vec4 b, int tolerance) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
  return true;
}
