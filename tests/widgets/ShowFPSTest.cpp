// The frame-rate meter: windows of real time (slow motion does not stretch them), the mean of
// the finished windows in the quit report, the unfinished window's rate when none finished and
// no report when no frame was measured; on the real game scene, the report in the analytics log
// and the label of development builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/LocalSdkSink.h"
#include "game/widgets/ShowFPS.h"
#include "tests/flow/FlowFixture.h"
#include "tests/support/Harness.h"

namespace {

class Meter : public ::testing::Test {
 protected:
  Meter() {
    engine.SetSceneBuilder([](engine::Scene&, const std::string&) { return true; });
    engine.LoadSceneNow("Test");
    fps = engine.GetActiveScene()->CreateObject("FPS")->AddComponent<ShowFPS>();
    fps->fpsMeasuringDelta = 1;
  }
  ~Meter() override { engine::Time::SetTimeScale(1); }
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
  }

  engine::Engine engine;
  ShowFPS* fps = nullptr;
};

TEST_F(Meter, AWindowEndsOnceItsRealTimeExceedsTheDeltaAndTheQuitReportIsTheMeanOfTheWindows) {
  engine::Time::SetTimeScale(0.1f);  // slow motion: the meter counts real time
  Frames(4, 0.25);
  EXPECT_EQ(fps->allFrameCount, 0) << "1 s is not beyond the 1 s window";
  Frames(1, 0.25);
  EXPECT_EQ(fps->allFrameCount, 1);
  EXPECT_FLOAT_EQ(fps->m_FPS, 4) << "5 frames in 1.25 s";
  Frames(9, 0.125);
  EXPECT_EQ(fps->allFrameCount, 2);
  EXPECT_FLOAT_EQ(fps->m_FPS, 8) << "9 frames in 1.125 s";
  Frames(3, 0.25);  // an unfinished window leaves the mean alone
  EXPECT_EQ(fps->AverageRate(), std::optional<float>(6));
  EXPECT_EQ(ShowFPS::FormatRate(*fps->AverageRate()), "6.00");
  EXPECT_EQ(engine::Application::TargetFrameRate(), ShowFPS::kTargetFrameRate);
}

TEST_F(Meter, BeforeTheFirstWindowEndsTheReportIsTheRateSoFarAndWithoutAFrameThereIsNone) {
  EXPECT_EQ(fps->AverageRate(), std::nullopt) << "no frame measured: nothing to report";
  Frames(3, 0.125);
  EXPECT_EQ(fps->AverageRate(), std::optional<float>(8)) << "3 frames in 0.375 s";
}

// The game scene carries the meter; quitting reports it.
std::vector<std::string> FpsReports() {
  std::vector<std::string> out;
  for (const std::string& line : flow_test::LogLines())
    if (line.find(HollyfenMgr::_00030) != std::string::npos) out.push_back(line);
  return out;
}

testing_support::HarnessOptions GameAt(double frameSeconds) {
  testing_support::HarnessOptions options;
  options.scene = "Game";
  options.frameSeconds = frameSeconds;
  options.storedInts = {{"GameCount", 1}};
  return options;
}

TEST(MeterInTheGame, EveryQuitReportsTheMeanRateAndAQuitBeforeAnyFrameReportsNothing) {
  HollyfenSDK::Reset();
  testing_support::Harness h(GameAt(0.25));
  h.RunFrames(20);  // two windows of 9 frames in 2.25 s, and two frames more
  HollyfenSDK::Reset();
  h.Relaunch();
  EXPECT_EQ(FpsReports(), (std::vector<std::string>{"logClick 00030 Fps Per Game flag_s=4.00"}));
  HollyfenSDK::Reset();
  h.Relaunch();  // this launch ran no frame
  EXPECT_EQ(FpsReports().size(), 1u) << "no second report";
}

TEST(MeterInTheGame, DevelopmentBuildsShowTheRateInOrangeAtTheTopOfTheScreen) {
  HollyfenSDK::Reset();
  testing_support::Harness h(GameAt(0.25));
  h.RunFrames(10);
  auto* fps = h.Find("ShowFPS")->GetComponent<ShowFPS>();
  ASSERT_NE(fps, nullptr);
  engine::ui::Text* label = fps->Label();
  if (!engine::Application::IsDevelopmentBuild()) {
    EXPECT_EQ(label, nullptr);
    return;
  }
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "FPS: 4.00");
  EXPECT_EQ(label->fontSize, 80);
  EXPECT_EQ(label->color, glm::vec4(1, 0.7f, 0, 1));
  // In the units of a 1080 x 1920 canvas: on the 540 x 960 harness screen, half of them.
  const engine::ui::UiRect box = label->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const glm::vec2 screen(engine::Input::ScreenSize());
  const float scale = screen.x / 1080;
  EXPECT_NEAR(box.min.x, screen.x / 2 - 40 * scale, 0.01);
  EXPECT_NEAR(box.max.y, screen.y, 0.01) << "hanging from the top edge";
  EXPECT_NEAR(box.max.x - box.min.x, 200 * scale, 0.01);
  EXPECT_NEAR(box.max.y - box.min.y, 200 * scale, 0.01);
  EXPECT_EQ(label->PixelSize(), static_cast<int>(80 * scale));
}

}  // namespace
