// The stage change and the marked zombies as the player sees them in the real game scene,
// rendered offscreen at the two phone sizes the game is shown at, with the juice layer on as the
// game has it: the STAGE CLEAR! beat in the banner band, the robot holding the car wheels down
// with both in view, the curtain over the cut, the next stage's first zombies in view as the car
// flies in, and a rainbow clown beside a gold money carrier with its coin. With DD_FEEL_SHOTS set
// to a folder, the frames are written there as stage-<moment>-<w>x<h>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieLook.h"
#include "game/feel/JuiceSwitch.h"
#include "game/feel/StageClearBeat.h"
#include "game/flow/MainManager.h"
#include "game/screens/UIRunning.h"
#include "game/session/Global.h"
#include "game/vehicle/CarCameraFollow.h"
#include "tests/support/OffscreenApp.h"

namespace {

constexpr int kFramesPerSecond = 60;  // the offscreen clock's fixed frame

// The juice layer on for one test, as the game executable has it.
struct JuiceOn {
  JuiceOn() { JuiceSwitch::SetOn(true); }
  ~JuiceOn() { JuiceSwitch::SetOn(false); }
};

glm::vec3 Hsv(glm::u8vec4 c) {
  const glm::vec3 rgb = glm::vec3(c) / 255.0f;
  const float high = std::max({rgb.x, rgb.y, rgb.z}), low = std::min({rgb.x, rgb.y, rgb.z});
  const float chroma = high - low;
  float hue = 0;
  if (chroma > 0) {
    if (high == rgb.x) hue = std::fmod((rgb.y - rgb.z) / chroma + 6, 6.0f);
    else if (high == rgb.y) hue = (rgb.z - rgb.x) / chroma + 2;
    else hue = (rgb.x - rgb.y) / chroma + 4;
  }
  return {hue / 6, high > 0 ? chroma / high : 0, high};
}

class StageView : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  void SetUp() override {
    app_ = std::make_unique<testing_support::OffscreenApp>("Game", GetParam());
    ASSERT_TRUE(app_->Started());
    // A returning player's level 1 (two stages), started with a tap on the home screen.
    app_->App().GetPrefs().SetInt(Global::kGameCount, 1);
    ASSERT_TRUE(app_->App().GetEngine().LoadSceneNow("Game"));
    app_->RunFrames(30);
    session_ = MainManager::Instance();
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(session_->MaxStage, 2);
    const glm::vec2 middle(GetParam().x * 0.5f, GetParam().y * 0.5f);
    engine::Input::PointerDown(middle);
    app_->RunFrames(2);
    engine::Input::PointerUp(middle);
    app_->RunFrames(20);
  }
  void TearDown() override { app_.reset(); }

  engine::Image Shoot(const std::string& moment) {
    engine::Image frame = app_->RenderFrame();
    const glm::ivec2 size = GetParam();
    if (const char* dir = std::getenv("DD_FEEL_SHOTS"))
      frame.WritePng(std::string(dir) + "/stage-" + moment + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) +
                     ".png");
    return frame;
  }
  void RunSeconds(double seconds) { app_->RunFrames(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }
  bool OnScreen(const glm::vec3& world) const {
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < GetParam().x && p.y < GetParam().y;
  }
  // The pixels of `frame` in a square `half` pixels of the 540-wide layout either side of where
  // `world` lands.
  template <class Test>
  int CountAround(const engine::Image& frame, const glm::vec3& world, int half, Test test) const {
    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    const int reach = half * GetParam().x / 540;
    int count = 0;
    for (int y = static_cast<int>(p.y) - reach; y <= static_cast<int>(p.y) + reach; ++y)
      for (int x = static_cast<int>(p.x) - reach; x <= static_cast<int>(p.x) + reach; ++x)
        if (x >= 0 && y >= 0 && x < frame.Width() && y < frame.Height() && test(frame.Pixel(x, y))) ++count;
    return count;
  }
  float Scale() const { return static_cast<float>(GetParam().x) / 540; }

  std::unique_ptr<testing_support::OffscreenApp> app_;
  MainManager* session_ = nullptr;
};

TEST_P(StageView, AClearedStageGetsItsBeatThenTheChangeStaysOnCameraUnderAQuickCurtain) {
  const JuiceOn juice;
  UIRunning* hud = app_->Scene().Find("UICamera/Canvas/UIRunning")->GetComponent<UIRunning>();
  ASSERT_NE(hud, nullptr);
  StageClearBeat* beat = hud->GetComponent<StageClearBeat>();
  ASSERT_NE(beat, nullptr);
  for (auto zombies = session_->ObjZombies; auto& z : zombies)
    if (z) z->Die(z->transform().Position());

  // The beat: the banner in the banner band, green, while the car makes its turn.
  RunSeconds(0.3);
  ASSERT_TRUE(beat->Showing());
  const engine::Image cleared = Shoot("clear");
  const auto* band = beat->banner->GetComponent<engine::ui::RectTransform>();
  const auto* finalBand = hud->lastStageImage->GetComponent<engine::ui::RectTransform>();
  const engine::ui::UiRect banner = band->ScreenRect(), expected = finalBand->ScreenRect();
  EXPECT_NEAR(banner.min.y, expected.min.y, 2 * Scale()) << "the banner stands in the final-stage banner's band";
  EXPECT_NEAR(banner.max.y, expected.max.y, 2 * Scale());
  const glm::vec2 middle = (banner.min + banner.max) * 0.5f;
  EXPECT_EQ(testing_support::DominantChannel(cleared.Pixel(static_cast<int>(middle.x) - static_cast<int>(150 * Scale()),
                                                           static_cast<int>(middle.y))),
            1)
      << "the banner's green panel";
  RunSeconds(0.8);
  EXPECT_FALSE(beat->Showing()) << "the beat is over within the turn";

  // The robot holds the car wheels down, both on the screen from above.
  RunSeconds(3.5);  // 4.6 s after the clear: the robot has held the car for 0.6 s
  ASSERT_TRUE(session_->ObstacleObj && session_->GameCar);
  const engine::Transform& car = session_->GameCar->transform();
  EXPECT_GT(glm::dot(car.Rotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 0.8f) << "the held car shows its roof";
  EXPECT_TRUE(OnScreen(car.Position()));
  EXPECT_TRUE(OnScreen(session_->ObstacleObj->transform().Position()));
  Shoot("hold");

  // The cut comes under the closed curtain.
  int frames = 0;
  while (session_->GameStage == 1 && frames++ < 2 * kFramesPerSecond) app_->RunFrames(1);
  ASSERT_EQ(session_->GameStage, 2);
  const engine::Image cut = Shoot("cut");
  const glm::u8vec4 centre = cut.Pixel(cut.Width() / 2, cut.Height() / 2);
  EXPECT_LT(std::max({centre.x, centre.y, centre.z}), 60) << "the curtain covers the cut";

  // It opens on the next stage's nearest zombies, then the camera settles on the landed car.
  RunSeconds(0.25);
  ASSERT_TRUE(session_->GameCar);
  const glm::vec3 landing = session_->GameScene->transform().Find("CarPoint")->Position();
  const Zombie* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& z : session_->ObjZombies)
    if (z && glm::distance(z->transform().Position(), landing) < best) {
      best = glm::distance(z->transform().Position(), landing);
      nearest = z.Get();
    }
  ASSERT_NE(nearest, nullptr);
  EXPECT_TRUE(OnScreen(nearest->transform().Position())) << "the first zombies are in view as the car comes";
  Shoot("next");
  RunSeconds(1.2);
  const auto* chase = engine::Camera::Main()->gameObject().GetComponent<CarCameraFollow>();
  EXPECT_EQ(chase->Target.Get(), &session_->GameCar->transform());
  EXPECT_FALSE(hud->transform().Find("Curtain")->gameObject().ActiveSelf());
}

TEST_P(StageView, AClownAndAMoneyCarrierReadAtAGlance) {
  const engine::Transform& car = session_->GameCar->transform();
  glm::vec3 ahead = car.Forward();
  ahead.y = 0;
  ahead = glm::normalize(ahead);
  const glm::vec3 side = glm::cross(ahead, glm::vec3(0, 1, 0));
  const glm::vec3 clownAt = car.Position() + ahead * 4.5f - side * 1.2f;
  const glm::vec3 carrierAt = car.Position() + ahead * 4.5f + side * 1.2f;
  session_->CreateZombieClown(clownAt);
  Zombie* carrier = nullptr;
  for (auto& z : session_->ObjZombies)
    if (z && z->Money() > 0 && ZombieLook::KindOf(*z) == ZombieLook::Kind::Money) carrier = z.Get();
  ASSERT_NE(carrier, nullptr);
  carrier->transform().SetPosition(carrierAt);
  RunSeconds(1.2);  // the clown shows a second after its appearance effect
  const glm::vec3 clownBody = session_->ObjZombies.back()->transform().Position() + glm::vec3(0, 0.5f, 0);
  const glm::vec3 carrierBody = carrier->transform().Position() + glm::vec3(0, 0.5f, 0);
  const engine::Image frame = Shoot("zombie-looks");

  // The clown: bright bands of several hues.
  std::set<int> hues;
  CountAround(frame, clownBody, 14, [&hues](glm::u8vec4 c) {
    const glm::vec3 hsv = Hsv(c);
    if (hsv.y > 0.55f && hsv.z > 0.45f) hues.insert(static_cast<int>(hsv.x * 6) % 6);
    return false;
  });
  EXPECT_GE(hues.size(), 3u) << "a clown shows at least three bright hues";
  // The carrier: gold, and its coin above it.
  const auto gold = [](glm::u8vec4 c) {
    const glm::vec3 hsv = Hsv(c);
    return hsv.x > 0.08f && hsv.x < 0.16f && hsv.y > 0.6f && hsv.z > 0.55f;
  };
  EXPECT_GE(CountAround(frame, carrierBody, 8, gold), 20 * Scale() * Scale()) << "the carrier is gold";
  const glm::vec3 coin = carrier->transform().Position() + glm::vec3(0, ZombieLook::kCoinHeight, 0);
  EXPECT_GE(CountAround(frame, coin, 6, gold), 20 * Scale() * Scale()) << "its coin floats over it";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, StageView, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
