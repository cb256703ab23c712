// The clown bonus as the player sees it in the real game scene, rendered offscreen at the two
// phone sizes the game is shown at: a clown's head flying to the run HUD's counter, the big clown
// on its pedestal before and while it takes a tap, and the result panel after its burst. The big clown and its
// pedestal must stand whole on the screen, clear of the money bar at the top and of the tap hint
// at the bottom. With DD_FEEL_SHOTS set to a folder, the frames are written there as
// clown-<moment>-<w>x<h>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/BigClown.h"
#include "game/enemies/UIClown.h"
#include "game/enemies/Zombie.h"
#include "game/flow/MainManager.h"
#include "game/screens/UIManager.h"
#include "game/screens/UISettlement.h"
#include "game/session/Global.h"
#include "tests/support/OffscreenApp.h"

namespace {

constexpr int kFramesPerSecond = 60;  // the offscreen clock's fixed frame

// A screen rectangle in pixels, y up from the bottom.
struct ScreenBox {
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

// Every mesh box corner of the tree under `root` as the camera projects it.
ScreenBox OnScreen(const engine::GameObject& root, const engine::Camera& camera) {
  ScreenBox box;
  for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Mesh* mesh = r->GetMesh();
    if (!mesh) continue;
    const engine::MeshBounds& b = mesh->Bounds();
    const glm::mat4& model = r->transform().LocalToWorld();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local((corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y,
                            (corner & 4) ? b.max.z : b.min.z);
      box.Add(glm::vec2(camera.WorldToScreenPoint(glm::vec3(model * glm::vec4(local, 1)))));
    }
  }
  return box;
}

class ClownBonusView : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  void Shoot(testing_support::OffscreenApp& app, const std::string& moment) {
    const engine::Image frame = app.RenderFrame();
    const glm::ivec2 size = GetParam();
    if (const char* dir = std::getenv("DD_FEEL_SHOTS"))
      frame.WritePng(std::string(dir) + "/clown-" + moment + "-" + std::to_string(size.x) + "x" +
                     std::to_string(size.y) + ".png");
  }
  static void RunSeconds(testing_support::OffscreenApp& app, double seconds) {
    app.RunFrames(static_cast<int>(seconds * kFramesPerSecond) + 1);
  }
};

TEST_P(ClownBonusView, TheIconFliesTheBigClownStandsWholeOnScreenAndTheResultFollows) {
  const glm::ivec2 size = GetParam();
  testing_support::OffscreenApp app("Game", size);
  ASSERT_TRUE(app.Started());
  // A returning player (the clown bonus never comes in the very first run): the home screen
  // with the prop bar, as the game launches for them.
  app.App().GetPrefs().SetInt(Global::kGameCount, 1);
  ASSERT_TRUE(app.App().GetEngine().LoadSceneNow("Game"));
  app.RunFrames(30);
  MainManager* session = MainManager::Instance();
  ASSERT_NE(session, nullptr);
  session->GameStage = session->MaxStage;
  session->RetryGame(true);
  app.RunFrames(1);
  // The run starts the player's way: a tap on the home screen.
  const glm::vec2 middle(size.x * 0.5f, size.y * 0.5f);
  engine::Input::PointerDown(middle);
  app.RunFrames(2);
  engine::Input::PointerUp(middle);
  app.RunFrames(10);
  ASSERT_FALSE(session->ObjZombies.empty());

  // A clown shown where the first zombie stands, then run over: its head flies to the counter.
  const glm::vec3 at = session->ObjZombies.front()->transform().Position();
  session->CreateZombieClown(at);
  Zombie* clown = session->ObjZombies.back().Get();
  RunSeconds(app, 1.1);
  clown->Die(at);
  RunSeconds(app, 0.25);
  Shoot(app, "icon-flight");

  // The last stage cleared and its result claimed: the big clown jumps in on its pedestal.
  for (auto zombies = session->ObjZombies; auto& z : zombies)
    if (z) session->DestroyZombie(z.Get(), false);
  RunSeconds(app, 6);
  UIManager* screens = UIManager::Instance();
  UISettlement* result = screens->OpenScreen<UISettlement>(UISettlement::UIName);
  ASSERT_NE(result, nullptr);
  RunSeconds(app, 1.5);
  result->OnClaimBtnClick();
  RunSeconds(app, 2);
  ASSERT_TRUE(session->bigClown);
  ASSERT_TRUE(session->taizi);
  UIClown* bonus = screens->OpenScreen<UIClown>(UIClown::UIName);
  ASSERT_NE(bonus, nullptr);
  Shoot(app, "stand");
  bonus->OnBgClick();
  app.RunFrames(8);
  Shoot(app, "mid-hit");

  const engine::Camera& camera = *session->UICamera;
  ScreenBox figure = OnScreen(session->bigClown->gameObject(), camera);
  const ScreenBox pedestal = OnScreen(*session->taizi, camera);
  figure.Add(pedestal.min);
  figure.Add(pedestal.max);
  EXPECT_GE(figure.min.x, 0);
  EXPECT_LE(figure.max.x, size.x);
  EXPECT_GE(figure.min.y, 0);
  auto* hint = bonus->txtClick->gameObject().GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(hint, nullptr);
  EXPECT_GT(pedestal.min.y, hint->ScreenRect().max.y) << "the tap hint is below the pedestal";
  EXPECT_LT(figure.max.y, bonus->Icon->GetComponent<engine::ui::RectTransform>()->ScreenRect().min.y)
      << "the clown's head is below the clown counter";

  while (session->ClickZombieCount < session->ClownClickCount) {
    bonus->OnBgClick();
    app.RunFrames(6);
  }
  RunSeconds(app, 4.5);
  EXPECT_FALSE(session->bigClown);
  ASSERT_TRUE(bonus->ResultPanel->ActiveSelf());
  Shoot(app, "result");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ClownBonusView, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
