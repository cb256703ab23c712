// The settings and the consent screen as a player sees them in the real game scene, rendered
// offscreen at the smallest and the largest phone size the game is laid out for, from the
// shipped content. Every button and switch is a touch target of at least 48 points (on a
// 360-point-wide phone) inside the screen and clear of the others, and the screen is drawn
// over every other open screen. With DD_SCREEN_SHOTS set to a folder, each frame is written
// there as settings-<w>x<h>.png, settings-erase-<w>x<h>.png (the
// erase confirmation) and consent-<w>x<h>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/services/sdk/SdkSettings.h"
#include "game/session/Global.h"
#include "game/settings/UIGDPR.h"
#include "game/settings/UISetting.h"
#include "tests/support/OffscreenApp.h"

namespace {

using engine::ui::UiRect;

const glm::ivec2 kSizes[] = {{360, 640}, {1080, 1920}};

UiRect RectOf(const engine::GameObject& object) {
  return object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
}

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The shown buttons and switches of a screen: big enough for a thumb, on the screen, apart.
// A switch is a button too, so each object counts once.
void ExpectTouchTargets(engine::GameObject& screen, glm::ivec2 size) {
  std::vector<std::pair<std::string, UiRect>> targets;
  for (auto* button : screen.GetComponentsInChildren<engine::ui::Button>()) {
    const engine::GameObject& object = button->gameObject();
    const bool isSwitch = object.GetComponent<engine::ui::Toggle>() != nullptr;
    targets.emplace_back(isSwitch ? object.transform().Parent()->gameObject().Name() : object.Name(), RectOf(object));
  }
  ASSERT_FALSE(targets.empty());
  const float thumb = 48.0f * static_cast<float>(size.x) / 360.0f;
  for (size_t i = 0; i < targets.size(); ++i) {
    const auto& [name, r] = targets[i];
    SCOPED_TRACE(name);
    EXPECT_GE(r.max.x - r.min.x, thumb);
    EXPECT_GE(r.max.y - r.min.y, thumb);
    EXPECT_GE(r.min.x, 0.0f);
    EXPECT_GE(r.min.y, 0.0f);
    EXPECT_LE(r.max.x, static_cast<float>(size.x));
    EXPECT_LE(r.max.y, static_cast<float>(size.y));
    for (size_t j = i + 1; j < targets.size(); ++j)
      EXPECT_FALSE(Overlap(r, targets[j].second)) << "overlaps " << targets[j].first;
  }
}

void ExpectInFront(const std::string& name) {
  engine::Transform& canvas = UIManager::Instance()->transform();
  ASSERT_GT(canvas.ChildCount(), 0);
  EXPECT_EQ(canvas.GetChild(canvas.ChildCount() - 1)->gameObject().Name(), name);
}

// The frame as a player sees it: the development builds' frame-rate meter is left out.
void Shoot(testing_support::OffscreenApp& app, const std::string& name, glm::ivec2 size) {
  engine::GameObject* meter = app.Scene().Find("ShowFPS");
  ASSERT_NE(meter, nullptr);
  meter->SetActive(false);
  const engine::Image frame = app.RenderFrame();
  if (const char* dir = std::getenv("DD_SCREEN_SHOTS"))
    frame.WritePng(std::string(dir) + "/" + name + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
}

void Tap(testing_support::OffscreenApp& app, glm::vec2 point) {
  engine::Input::PointerDown(point);
  app.RunFrames(1);
  engine::Input::PointerUp(point);
  app.RunFrames(2);
}

TEST(SettingsView, TheConsentScreenOpensAloneAtLaunchInEuropeWithThumbSizedButtons) {
  for (glm::ivec2 size : kSizes) {
    SCOPED_TRACE(size.x);
    SdkSettings::SetEuropeOverride(true);
    testing_support::OffscreenApp app("Game", size);
    ASSERT_TRUE(app.Started());
    app.RunFrames(30);
    engine::GameObject* screen = UIManager::Instance()->GetUIByName(UIGDPR::UIName);
    ASSERT_NE(screen, nullptr);
    ExpectInFront(UIGDPR::UIName);
    ExpectTouchTargets(*screen, size);
    Shoot(app, "consent", size);
    SdkSettings::SetEuropeOverride(std::nullopt);
  }
}

TEST(SettingsView, TheGearOpensTheSettingsOverTheHomeScreenWithThumbSizedControls) {
  for (glm::ivec2 size : kSizes) {
    SCOPED_TRACE(size.x);
    SdkSettings::SetEuropeOverride(false);
    testing_support::OffscreenApp app("Game", size);
    ASSERT_TRUE(app.Started());
    // A returning player: the game scene again on a store where a run was played.
    app.App().GetPrefs().SetInt(Global::kGameCount, 1);
    ASSERT_TRUE(app.App().GetEngine().LoadSceneNow("Game"));
    app.RunFrames(30);
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui->GetUIByName(UIMain::UIName), nullptr);
    engine::Transform* gear = ui->GetUIByName(UIMain::UIName)->transform().Find("SettingBtn");
    ASSERT_NE(gear, nullptr);
    const UiRect r = RectOf(gear->gameObject());
    Tap(app, (r.min + r.max) * 0.5f);
    app.RunFrames(30);
    engine::GameObject* screen = ui->GetUIByName(UISetting::UIName);
    ASSERT_NE(screen, nullptr);
    ExpectInFront(UISetting::UIName);
    ExpectTouchTargets(*screen, size);
    Shoot(app, "settings", size);

    UISetting* settings = ui->OpenScreen<UISetting>(UISetting::UIName);
    const UiRect erase = RectOf(screen->transform().Find("Panel/Erase")->gameObject());
    Tap(app, (erase.min + erase.max) * 0.5f);
    ASSERT_TRUE(settings->DeletePopup.Get()->ActiveInHierarchy());
    ExpectTouchTargets(screen->transform().Find("DeletePopup/Box")->gameObject(), size);
    Shoot(app, "settings-erase", size);
    SdkSettings::SetEuropeOverride(std::nullopt);
  }
}

}  // namespace
