// A crowd drawn offscreen from its baked clips: the zombies move between frames, and however
// many there are, one model's crowd is one draw call.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "tests/anim/AnimTestPlayer.h"
#include "tests/support/OffscreenApp.h"

namespace {

using testing_support::OffscreenApp;

void Stage(engine::Scene& scene) {
  engine::GameObject* cam = scene.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 1.2f, -3.2f});
  cam->transform().SetEulerAngles({12, 0, 0});
  cam->AddComponent<engine::Camera>()->fieldOfView = 50;
  scene.CreateObject("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles({50, -30, 0});
}

// `count` zombies of one model in rows, each running its own clip from its own start.
std::vector<engine::CAnimationControl*> Crowd(engine::Scene& scene, int count) {
  std::vector<engine::CAnimationControl*> crowd;
  for (int i = 0; i < count; ++i) {
    engine::CAnimationControl* p = anim_test::MakePlayer(scene, "Zombie");
    p->transform().SetPosition({(i % 5 - 2) * 0.6f, 0, (i / 5) * 0.8f});
    p->transform().SetEulerAngles({0, 180, 0});
    p->PlayAnimation(i % 2 ? "run2" : "idle8");
    crowd.push_back(p);
  }
  return crowd;
}

int DrawCalls() { return engine::GraphicsDevice::Current()->GetRenderer().Stats().drawCalls; }

TEST(CrowdDraw, ZombiesMoveBetweenFramesInOneDrawPerModel) {
  OffscreenApp app("", {180, 320}, Stage);
  ASSERT_TRUE(app.Started());
  const auto crowd = Crowd(app.Scene(), 5);
  app.RunFrames(3);
  const engine::Image a = app.RenderFrame();
  const int fewCalls = DrawCalls();
  app.RunFrames(9);
  const engine::Image b = app.RenderFrame();
  int changed = 0, zombie = 0;
  const glm::u8vec4 sky = a.Pixel(2, a.Height() - 3);
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      if (!testing_support::Near(a.Pixel(x, y), sky, 12)) ++zombie;
      if (!testing_support::Near(a.Pixel(x, y), b.Pixel(x, y), 12)) ++changed;
    }
  EXPECT_GT(zombie, 800) << "the zombies are drawn";
  EXPECT_GT(changed, 150) << "and they move";

  Crowd(app.Scene(), 40);
  app.RunFrames(3);
  app.RenderFrame();
  EXPECT_EQ(DrawCalls(), fewCalls) << "45 zombies of one model draw in as many calls as 5";
}

}  // namespace
