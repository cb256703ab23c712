// Each prop in action on the real game scene as the player sees it, rendered offscreen at the
// phone size the game is shown at: the lightning's strikes, the missiles in flight, the mine on
// its way with its countdown, the chainsaw on the car. Each must do its work in front of the
// camera (kill zombies of the stage, or hang on the car). With DD_FEEL_SHOTS set to a folder,
// the frames are written there as prop-<name>-<w>x<h>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/flow/MainManager.h"
#include "game/powerups/Mine.h"
#include "game/powerups/Missile.h"
#include "game/session/Global.h"
#include "game/vehicle/CarEngine.h"
#include "tests/support/OffscreenApp.h"

namespace {

constexpr int kFramesPerSecond = 60;  // the offscreen clock's fixed frame
constexpr glm::ivec2 kSize{540, 960};

struct PropCase {
  const char* name;
  int propid;
  float shotSeconds;  // after the prop is used
};

class PropsView : public ::testing::TestWithParam<PropCase> {};

void Tap(testing_support::OffscreenApp& app, glm::vec2 at) {
  engine::Input::PointerDown(at);
  app.RunFrames(2);
  engine::Input::PointerUp(at);
  app.RunFrames(2);
}

TEST_P(PropsView, ThePropWorksInFrontOfTheCamera) {
  const PropCase& c = GetParam();
  testing_support::OffscreenApp app("Game", kSize);
  ASSERT_TRUE(app.Started());
  app.App().GetPrefs().SetInt(Global::kGameCount, 1);
  ASSERT_TRUE(app.App().GetEngine().LoadSceneNow("Game"));
  app.RunFrames(30);
  MainManager* session = MainManager::Instance();
  ASSERT_NE(session, nullptr);
  const glm::vec2 middle(kSize.x * 0.5f, kSize.y * 0.5f);
  Tap(app, middle);                            // the home screen: the run starts
  app.RunFrames(3 * kFramesPerSecond);         // the crowds have appeared
  Tap(app, middle);                            // the first steering touch: the car drives off
  app.RunFrames(kFramesPerSecond / 2);
  const size_t before = session->ObjZombies.size();
  session->UseProp(c.propid);
  app.RunFrames(static_cast<int>(c.shotSeconds * kFramesPerSecond));
  const engine::Image frame = app.RenderFrame();
  if (const char* dir = std::getenv("DD_FEEL_SHOTS"))
    frame.WritePng(std::string(dir) + "/prop-" + c.name + "-" + std::to_string(kSize.x) + "x" +
                   std::to_string(kSize.y) + ".png");

  engine::Scene& scene = *app.App().GetEngine().GetActiveScene();
  switch (c.propid) {
    case 2: EXPECT_FALSE(scene.FindObjectsOfType<Missile>().empty()) << "missiles in flight"; break;
    case 3: EXPECT_FALSE(scene.FindObjectsOfType<Mine>().empty()) << "the mine is out"; break;
    case 4: {
      const CarEngine* car = session->mCarEngine.Get();
      ASSERT_NE(car, nullptr);
      EXPECT_GT(car->Prop_DianJu->ChildCount(), 0) << "the chainsaw hangs on its mount";
      break;
    }
    default: break;
  }
  if (c.propid != 4) {
    app.RunFrames(4 * kFramesPerSecond);
    EXPECT_LT(session->ObjZombies.size(), before) << "it killed zombies of the stage";
  }
}

INSTANTIATE_TEST_SUITE_P(Props, PropsView,
                         ::testing::Values(PropCase{"lightning", 1, 0.55f}, PropCase{"missiles", 2, 0.6f},
                                           PropCase{"mine", 3, 1.4f}, PropCase{"chainsaw", 4, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
