// A drift and a wreck as the player sees them in the real game scene, rendered offscreen at the
// two phone sizes the game is shown at.
//  - The drift: the first run's car gets up to speed and drifts round to the left, laying skid
//    marks behind its sliding tyres and smoking.
//  - The wreck: the first run's car, steered once and let go, runs into the arena wall with a
//    flash and a spray of sparks, breaks into its chassis, wheels and loose panels, and burns
//    under rising smoke.
// With DD_FEEL_SHOTS set to a folder, the frames are written there as drift-, crash- and
// wreck-<w>x<h>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RibbonRenderer.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/MainManager.h"
#include "game/vehicle/CarFire.h"
#include "game/vehicle/SkidMark.h"
#include "game/vehicle/WreckDebris.h"
#include "tests/support/OffscreenApp.h"

namespace {

using testing_support::OffscreenApp;

const glm::ivec2 kSizes[] = {{540, 960}, {1080, 1920}};

bool Fire(glm::u8vec4 c) { return c.x > 200 && c.y > 70 && c.y < 210 && c.z < 110 && c.x > c.y + 40; }
bool Flash(glm::u8vec4 c) { return c.x > 245 && c.y > 225 && c.z > 150; }

std::string SizeName(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

void Keep(const engine::Image& frame, const std::string& moment, glm::ivec2 size) {
  if (const char* dir = std::getenv("DD_FEEL_SHOTS")) frame.WritePng(std::string(dir) + "/" + moment + "-" + SizeName(size) + ".png");
}

template <class Match>
int CountPixels(const engine::Image& frame, glm::ivec2 size, Match match) {
  int n = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) n += match(frame.Pixel(x, y)) ? 1 : 0;
  return n;
}

// Every object of the scene called `name`, wherever it is.
std::vector<engine::GameObject*> ObjectsNamed(engine::Scene& scene, const std::string& name) {
  std::vector<engine::GameObject*> out;
  for (const auto& root : scene.Roots())
    root->ForEachInTree([&](engine::GameObject& o) {
      if (o.Name() == name) out.push_back(&o);
    });
  return out;
}

// The live particles of the system on the child `child` of `effect`.
int ParticlesOf(const engine::GameObject& effect, const char* child) {
  const engine::Transform* t = effect.transform().Find(child);
  const auto* particles = t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
  return particles ? particles->ParticleCount() : 0;
}

// The car's trails: how many ribbon quads lie behind the car and how many past its front bumper
// (kFront units ahead of its centre), and how many smoke puffs are out.
constexpr float kFront = 1.2f;

struct Skids {
  int behind = 0, ahead = 0, smoke = 0;
};

Skids SkidsOf(const engine::Transform& car) {
  Skids s;
  for (SkidMark* skid : car.gameObject().GetComponentsInChildren<SkidMark>()) {
    if (skid->smoke) s.smoke += skid->smoke->ParticleCount();
    if (!skid->marks || !skid->marks->Strip()) continue;
    skid->marks->Strip()->Quads(engine::Time::Now(), [&](const engine::RibbonQuad& q) {
      const float along = glm::dot((q.olderLeft + q.newerRight) * 0.5f - car.Position(), car.Forward());
      if (along < 0) ++s.behind;
      else if (along > kFront) ++s.ahead;
    });
  }
  return s;
}

TEST(DriftView, TheSlidingTyresLaySkidMarksAndSmokeBehindTheCar) {
  for (glm::ivec2 size : kSizes) {
    SCOPED_TRACE(SizeName(size));
    OffscreenApp app("Game", size);
    ASSERT_TRUE(app.Started());
    app.RunFrames(30);
    MainManager* session = MainManager::Instance();
    ASSERT_TRUE(session && session->GameCar);
    const engine::Transform& car = session->GameCar->transform();
    // A tap starts the very first run; the car gets up to speed, then drifts to the left.
    const glm::vec2 left(size.x * 0.2f, size.y * 0.5f);
    engine::Input::PointerDown(left);
    app.RunFrames(1);
    engine::Input::PointerUp(left);
    app.RunFrames(60);
    const Skids rolling = SkidsOf(car);
    EXPECT_EQ(rolling.behind + rolling.ahead, 0) << "rolling straight leaves no marks";
    engine::Input::PointerDown(left);
    app.RunFrames(70);
    const Skids drift = SkidsOf(car);
    Keep(app.RenderFrame(), "drift", size);
    engine::Input::PointerUp(left);
    EXPECT_GT(drift.behind, 20) << "the sliding tyres lay ribbons behind the car";
    EXPECT_EQ(drift.ahead, 0) << "no mark lies ahead of the car";
    EXPECT_GT(drift.smoke, 8) << "the sliding tyres smoke";
  }
}

TEST(WreckView, TheCarBreaksIntoItsPartsAndBurnsOnScreen) {
  for (glm::ivec2 size : kSizes) {
    SCOPED_TRACE(SizeName(size));
    OffscreenApp app("Game", size);
    ASSERT_TRUE(app.Started());
    app.RunFrames(30);
    MainManager* session = MainManager::Instance();
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->GameCar);
    // One drift to the left to start the very first run, then straight on into the wall.
    const glm::vec2 left(size.x * 0.2f, size.y * 0.5f);
    engine::Input::PointerDown(left);
    app.RunFrames(20);
    engine::Input::PointerUp(left);
    for (int i = 0; i < 1200 && !session->IsStopGame; ++i) app.RunFrames(1);
    ASSERT_TRUE(session->IsStopGame) << "the car reached the wall";
    engine::Transform* car = &session->GameCar->transform();

    // The impact, a moment into the slow motion: one crash where the car hit, flashing and
    // throwing sparks.
    app.RunFrames(12);
    const std::vector<engine::GameObject*> crashes = ObjectsNamed(app.Scene(), CarFire::kCrashEffect);
    ASSERT_EQ(crashes.size(), 1u) << "one crash at the wall";
    const engine::GameObject& crash = *crashes.front();
    EXPECT_GT(ParticlesOf(crash, "Sparks"), 20) << "sparks fly at the impact";
    const engine::Image impact = app.RenderFrame();
    Keep(impact, "crash", size);
    EXPECT_GT(CountPixels(impact, size, Flash), size.x * size.y / 400) << "the impact flashes";

    app.RunFrames(33);
    const engine::Image frame = app.RenderFrame();
    Keep(frame, "wreck", size);
    engine::Transform* chassis = car->Find("Base/Chasis");
    engine::Transform* wheel = car->Find("Base/WheelFL");
    ASSERT_TRUE(chassis && wheel);
    EXPECT_GT(glm::distance(chassis->Position(), wheel->Position()), 1.2f) << "the wheel flew off the chassis";
    const auto debris = crash.GetComponentsInChildren<WreckDebris>();
    ASSERT_EQ(debris.size(), 1u);
    int scattered = 0;
    for (int i = 0; i < debris.front()->PieceCount(); ++i)
      scattered += glm::distance(debris.front()->PieceAt(i)->Position(), crash.transform().Position()) > 1 ? 1 : 0;
    EXPECT_GE(scattered, 4) << "body panels lie scattered round the wreck";

    const std::vector<engine::GameObject*> fires = ObjectsNamed(app.Scene(), ContentNames::Effect::kCarFire);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_GT(ParticlesOf(*fires.front(), "Flames") + ParticlesOf(*fires.front(), "Core"), 20) << "the wreck burns";
    EXPECT_GT(ParticlesOf(*fires.front(), "Smoke"), 10) << "dark smoke rises from the wreck";
    EXPECT_GT(CountPixels(frame, size, Fire), size.x * size.y / 2000) << "fire burns on the wreck";
  }
}

}  // namespace
