// A crowd drawn offscreen from its baked clips: the zombies move between frames, however many
// there are one model's crowd is one draw call (two while some cross-fade), and a zombie of the
// crowd looks as its own clip material draws it alone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/BakedCrowd.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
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

  const auto more = Crowd(app.Scene(), 40);
  app.RunFrames(3);
  app.RenderFrame();
  EXPECT_EQ(DrawCalls(), fewCalls) << "45 zombies of one model draw in as many calls as 5";

  for (size_t i = 0; i < more.size(); i += 2) more[i]->CrossFadeAnimation("idle3", 0.3f);
  app.RunFrames(2);
  app.RenderFrame();
  EXPECT_EQ(DrawCalls(), fewCalls + 1) << "the fading zombies draw in one more call";
}

// Pixels of `a` and `b` that differ, and pixels of `a` that are not sky.
std::pair<int, int> Compare(const engine::Image& a, const engine::Image& b) {
  const glm::u8vec4 sky = a.Pixel(2, a.Height() - 3);
  int differ = 0, zombie = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      if (!testing_support::Near(a.Pixel(x, y), sky, 12)) ++zombie;
      if (!testing_support::Near(a.Pixel(x, y), b.Pixel(x, y), 12)) ++differ;
    }
  return {differ, zombie};
}

// The crowd draws a zombie from its welded mesh and the model's atlas, with the pose worked out
// on the CPU; alone, its own material draws the model's mesh from the clip's texture. Both must
// show the same zombie, in the middle of a clip, across the loop's end and while cross-fading.
TEST(CrowdDraw, ACrowdZombieLooksAsItsOwnMaterialDrawsIt) {
  struct Case {
    const char* what;
    const char* from;  // faded out of, or null
    const char* clip;
    int frames;  // after the start
  };
  const Case cases[] = {
      {"mid clip", nullptr, "idle8", 9},
      {"across the loop's end", nullptr, "run2", 20},
      {"cross-fading", "idle8", "run3", 8},
  };
  for (const Case& c : cases) {
    OffscreenApp app("", {180, 320}, Stage);
    ASSERT_TRUE(app.Started());
    engine::CAnimationControl* player = anim_test::MakePlayer(app.Scene(), "Zombie");
    player->transform().SetEulerAngles({0, 160, 0});
    if (c.from) {
      player->PlayAnimation(c.from);
      app.RunFrames(5);
      player->CrossFadeAnimation(c.clip, 0.5f);
    } else {
      player->PlayAnimation(c.clip);
    }
    app.RunFrames(c.frames);
    player->SuspendAnimation();  // the material keeps this frame's values
    const engine::Image crowd = app.RenderFrame();

    engine::BakedAnimationRenderer& renderer = *player->Renderer();
    ASSERT_LT(renderer.Crowd()->Sources().size(), renderer.mesh->Data().positions.size())
        << "the crowd's mesh is welded";
    engine::GameObject* alone = app.Scene().CreateObject("Alone");
    alone->transform().SetPosition(player->transform().Position());
    alone->transform().SetRotation(player->transform().Rotation());
    auto* single = alone->AddComponent<engine::MeshRenderer>();
    single->mesh = renderer.mesh;
    single->material.SetShared(std::make_shared<engine::Material>(*renderer.material.Get()));
    renderer.SetEnabled(false);
    const engine::Image own = app.RenderFrame();

    const auto [differ, zombie] = Compare(crowd, own);
    EXPECT_GT(zombie, 1500) << c.what;
    EXPECT_LT(differ, zombie / 50) << c.what << ": the two draws show different poses";
  }
}

}  // namespace
