#pragma once
// The screen tests: the real game scene on the headless harness (540 x 960), the screen
// registry on the "Canvas" under the UI camera, and what its screens show.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/SessionLinks.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIMoney.h"
#include "game/screens/UIRunning.h"
#include "game/services/sdk/SdkSettings.h"
#include "game/session/Global.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/InputManager.h"
#include "tests/flow/FlowFixture.h"

namespace screens_test {

using Names = std::vector<std::string>;

class ScreensTest : public flow_test::FlowTest {
 protected:
  // Launches on a store where runs have been started `gameCount` times, the consent is stored
  // as `accepted`, and the SDK answers `europe` to the EU question.
  void LaunchWith(int gameCount, bool accepted = false, bool europe = false) {
    h.reset();  // a table of launches: the previous game goes first
    HollyfenSDK::Reset();
    Launch();
    h->Prefs().SetInt(Global::kGameCount, gameCount);
    h->Prefs().SetInt(Global::kIsAcceptGDPR, accepted ? 1 : 0);
    std::ofstream(h->DataDir() / SdkSettings::kFileName) << (europe ? R"({"isEurope": true})" : R"({"isEurope": false})");
    std::filesystem::remove(LocalSdkSink::LogPath());  // only this launch's reports
    Relaunch();
  }

  UIManager& Ui() { return *UIManager::Instance(); }
  // The open screens, back to front.
  Names OpenScreens() {
    Names out;
    engine::Transform& root = Ui().transform();
    for (int i = 0; i < root.ChildCount(); ++i) out.push_back(root.GetChild(i)->gameObject().Name());
    return out;
  }
  template <class T>
  T* Screen() {
    return Ui().OpenScreen<T>(T::UIName);
  }
  std::string MoneyText() {
    UIMoney* money = Screen<UIMoney>();
    return money && money->moneyText ? money->moneyText->text : "(no money display)";
  }
  // The sprites of the stage dots now shown, left to right.
  Names Dots() {
    Names out;
    UILevelShow* show = Screen<UILevelShow>();
    if (!show) return out;
    for (auto& dot : show->stageItemQueue)
      if (dot) out.push_back(dot->GetComponent<engine::ui::Image>()->sprite);
    return out;
  }
  bool SteeringLive() { return InputManager::Instance()->CanDrift(); }
  bool CarDriving() {
    auto* car = dynamic_cast<CarEngine*>(Session().mCarEngine.Get());
    return car && car->CanDrive();
  }

  // A tap (press, then release a frame later) at a screen point.
  void Tap(glm::vec2 point) {
    h->Press(point);
    h->RunFrames(1);
    h->Release(point);
    h->RunFrames(2);
  }

  // From the home screen into a run of the level's last stage, then every zombie killed and
  // the slow motion waited out: the result screen of a won level is open.
  void WinLevel() {
    MainManager& s = Session();
    s.GameStage = s.MaxStage;
    s.RetryGame(true);
    h->RunFrames(1);
    Tap(kMiddle);
    KillStage();
    h->AdvanceRealTime(5.1);  // 0.5 s of game time at a time scale of 0.1
  }

  static constexpr glm::vec2 kMiddle{270, 480};
  static constexpr glm::vec2 kLeftHalf{100, 600};
  static constexpr glm::vec2 kBackButton{52, 907};  // the run HUD's top-left button
};

// Screen points (the harness is 540 x 960, y up) of the result screen's and the continue
// offer's buttons.
constexpr glm::vec2 kResultClaim{270, 190};
constexpr glm::vec2 kResultAdvert{270, 315};
constexpr glm::vec2 kOfferAdvert{270, 270};
constexpr glm::vec2 kOfferNoThanks{270, 155};
constexpr glm::vec2 kOfferBack{52, 907};

inline const std::string kDone = "StageDot/Done";
inline const std::string kCurrent = "StageDot/Current";
inline const std::string kTodo = "StageDot/Todo";

}  // namespace screens_test
