#pragma once
// The advert tests: the local advert SDK scripted through a settings override, the ad
// controller it serves, and what the callbacks of a play request heard and when.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/services/ads/AD.h"
#include "game/services/sdk/CConfig.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/ads/LocalAdAdvert.h"
#include "game/services/ads/LocalAdSdk.h"
#include "game/services/ads/LocalAdSettings.h"
#include "tests/support/Harness.h"

namespace ads_test {

using Texts = std::vector<std::string>;

// The script every test starts from: adverts load after half a second, play for 4 s, and can
// be closed after 1 s. A test changes what it needs.
inline void DefaultScript(LocalAdSettings& s) {
  s.fillDelay = 0.5f;
  s.noFill = false;
  s.failToShow = false;
  s.autoComplete = false;
  s.advertLength = 4;
  s.closeButtonAfter = 1;
  s.rewardAfterClose = false;
}

// The flags a play request reported, each with the game time it came at.
struct Heard {
  struct Flag {
    bool value;
    double at;
  };
  std::vector<Flag> flags;
  std::function<void(bool)> Callback() {
    return [this](bool value) { flags.push_back({value, engine::Time::Now()}); };
  }
  Texts Values() const {
    Texts out;
    for (const Flag& f : flags) out.push_back(f.value ? "true" : "false");
    return out;
  }
};

// The harness is 540 x 960 pixels for the advert's 1080 x 1920 layout: its close button sits
// 40 units in from the top-right corner and is 110 units across.
constexpr glm::vec2 kAdvertClose{540 - 47.5f, 960 - 47.5f};

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HollyfenSDK::Reset();
    CUtil::CConfig::Reset();
    LocalAdSdk::Reset();
    Script([](LocalAdSettings&) {});
  }
  void TearDown() override {
    h.reset();
    LocalAdSettings::SetOverride({});
    LocalAdSdk::Reset();
  }

  // The default script, then `change`.
  void Script(std::function<void(LocalAdSettings&)> change) {
    LocalAdSettings::SetOverride([change](LocalAdSettings& s) {
      DefaultScript(s);
      change(s);
    });
  }

  // A scene without the game's managers: the controller exists only once it is asked for.
  void Boot(const std::string& scene = "UISample") {
    testing_support::HarnessOptions options;
    options.scene = scene;
    h = std::make_unique<testing_support::Harness>(options);
    h->RunFrames(1);
  }

  LocalAdAdvert* Advert() {
    engine::GameObject* shown = LocalAdSdk::ShownAdvert();
    return shown ? shown->GetComponent<LocalAdAdvert>() : nullptr;
  }

  void Tap(glm::vec2 point) {
    h->Press(point);
    h->RunFrames(1);
    h->Release(point);
    h->RunFrames(1);
  }

  // Watches the advert on screen for `seconds` of real time, then taps its close button.
  void WatchThenClose(double seconds) {
    h->AdvanceRealTime(seconds);
    Tap(kAdvertClose);
  }

  std::unique_ptr<testing_support::Harness> h;
};

}  // namespace ads_test
