#pragma once
// One scene with a canvas and an event system on a screen of a chosen size, and helpers to add
// controls and to touch the screen frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

// One quad of a text's mesh as its corner bounds, in canvas units.
struct QuadBox {
  glm::vec2 min, max;
};

// The quads of `t`'s mesh, built afresh, and the four vertices of the last one in `lastQuad`.
inline std::vector<QuadBox> TextQuads(engine::ui::Text& t, std::vector<engine::ui::UiVertex>* lastQuad = nullptr) {
  engine::ui::VertexHelper vh;
  t.BuildMesh(vh);
  std::vector<QuadBox> boxes;
  for (int q = 0; q + 3 < vh.CurrentVertCount(); q += 4) {
    engine::ui::UiVertex topLeft, bottomRight;
    vh.PopulateUIVertex(topLeft, q);
    vh.PopulateUIVertex(bottomRight, q + 2);
    boxes.push_back({{topLeft.position.x, bottomRight.position.y}, {bottomRight.position.x, topLeft.position.y}});
    if (lastQuad) {
      lastQuad->assign(4, engine::ui::UiVertex{});
      for (int i = 0; i < 4; ++i) vh.PopulateUIVertex((*lastQuad)[static_cast<size_t>(i)], q + i);
    }
  }
  return boxes;
}

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(glm::ivec2 screen = {1080, 1920}) {
    engine::Input::Reset();
    engine::Input::SetScreenSize(screen);
    engine.SetSceneBuilder([](engine::Scene&, const std::string&) { return true; });
    engine.LoadSceneNow("Test");
    canvasObject = scene().CreateObject("Canvas");
    canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    scene().CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }
  ~UiFixture() override { engine::Input::Reset(); }

  engine::Scene& scene() { return *engine.GetActiveScene(); }

  // A child of `parent` with a fixed-size rect whose bottom-left corner is at `min` from the
  // parent's bottom-left corner, in canvas units.
  engine::GameObject* AddRect(engine::GameObject* parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    engine::GameObject* o = scene().CreateObject(name, &parent->transform());
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
    rt->anchoredPosition = min;
    rt->sizeDelta = size;
    return o;
  }
  engine::GameObject* AddImage(engine::GameObject* parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    engine::GameObject* o = AddRect(parent, name, min, size);
    o->AddComponent<engine::ui::Image>();
    return o;
  }

  void Frame() {
    engine::Input::BeginFrame();
    engine.Frame(1.0 / 60.0);
  }
  void Press(glm::vec2 p, int finger = 0) {
    engine::Input::FingerDown(finger, p);
    Frame();
  }
  void Move(glm::vec2 p, int finger = 0) {
    engine::Input::FingerMove(finger, p);
    Frame();
  }
  void Release(glm::vec2 p, int finger = 0) {
    engine::Input::FingerUp(finger, p);
    Frame();
  }
  void Tap(glm::vec2 down, glm::vec2 up) {
    Press(down);
    Release(up);
  }

  engine::Engine engine;
  engine::GameObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};
