#pragma once
// The settings and consent tests: the real game scene on the headless harness, screens opened
// from the home screen by taps at their controls' places, and what the store, the analytics
// log, the mixer, the vibrator, the advert SDK and the URL opener then hold.
#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ads/LocalAdSdk.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/services/haptics/Vibrator.h"
#include "game/settings/UIGDPR.h"
#include "game/settings/UISetting.h"
#include "tests/screens/ScreensFixture.h"

namespace settings_test {

class SettingsTest : public screens_test::ScreensTest {
 protected:
  // The centre of an object of the open screen `screen` ("Panel/Sound/Toggle"), in screen pixels.
  glm::vec2 CentreOf(const std::string& screen, const std::string& path) {
    engine::GameObject* root = Ui().GetUIByName(screen);
    EXPECT_NE(root, nullptr) << screen << " is not open";
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    if (!t) return {};
    const engine::ui::UiRect r = t->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return (r.min + r.max) * 0.5f;
  }
  void TapOn(const std::string& screen, const std::string& path) { Tap(CentreOf(screen, path)); }

  // From the home screen of a returning player into the settings.
  void OpenSettings() {
    TapOn(UIMain::UIName, "SettingBtn");
    ASSERT_NE(Screen<UISetting>(), nullptr);
  }

  // The analytics log lines from `from` on that start with `prefix`.
  static std::vector<std::string> LinesFrom(size_t from, const std::string& prefix = "") {
    const auto all = flow_test::LogLines();
    std::vector<std::string> out;
    for (size_t i = from; i < all.size(); ++i)
      if (all[i].rfind(prefix, 0) == 0) out.push_back(all[i]);
    return out;
  }
  static size_t LogSize() { return flow_test::LogLines().size(); }
};

}  // namespace settings_test
