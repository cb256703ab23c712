#pragma once
// The screen "UITryAgain", the continue offer after a wreck: how far the player got in the stage
// (zombies killed out of all), a rewarded advert that continues the stage with a new car, a ring
// that empties over the countdown, and a "No Thanks" button that shows 2 s after the progress
// bar has filled. Declining or letting the countdown run out ends the level as lost on the
// result screen; the back button abandons the level for the home screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/AdButton.h"

class UITryAgain : public engine::Component {
 public:
  static constexpr const char* UIName = "UITryAgain";
  static constexpr int kCountDownSeconds = 10;
  static constexpr float kProgressFillSeconds = 1;
  static constexpr float kNoThanksDelaySeconds = 2;  // after the progress bar has filled

  engine::Handle<engine::ui::Text> costMoneyText;
  engine::Handle<engine::GameObject> noThanksObj;
  engine::Handle<engine::ui::Image> continueProcess;  // the countdown ring
  engine::Handle<engine::ui::Image> LevelProcess;     // the stage progress bar
  engine::Handle<engine::ui::Text> LevelProcessText;
  engine::Handle<engine::ui::Button> WatchAdBtn;
  std::vector<engine::Handle<engine::ui::Image>> AdImage;  // two images on the advert button
  std::vector<std::string> AdHight;                        // their sprites with an advert ready
  std::vector<std::string> AdGray;                         // and without
  engine::Handle<engine::ui::Text> AdTryText;
  engine::Handle<engine::ui::Text> AdContinueText;
  bool isNoThanksBtnClick = false;
  int64_t costMoney = 0;
  float ADTime = 0;
  bool StartAdTime = false;
  float timer = 0;
  float noThanksTimer = 0;
  bool canShowBtn = false;
  int tmpTime = 0;

  static void DeclareFields(engine::Fields<UITryAgain>& f);
  static void DeclareHandlers(engine::ui::Handlers<UITryAgain>& h) {
    h.Add("OnWatchAdvBtn", &UITryAgain::OnWatchAdvBtn);
    h.Add("OnCostMoneyBtnClick", &UITryAgain::OnCostMoneyBtnClick);
    h.Add("OnNoThanksBtnClick", &UITryAgain::OnNoThanksBtnClick);
    h.Add("OnReturnBtnClick", &UITryAgain::OnReturnBtnClick);
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetLevelProcess(int processNum, int allNum);
  void CountDown(int time);
  void SetCostMoney(int64_t money);
  void EnableWatchAd(bool _enable);
  void OnWatchAdvBtn();
  void OnCostMoneyBtnClick();
  void OnNoThanksBtnClick();
  void OnReturnBtnClick();

 private:
  engine::Routine CountDownRoutine(int time);
  void TimeOut();
  void AdvertFinished(CUtil::AdOutcome outcome);
  // The stage goes on with a new car.
  void Continue();
  // The offer gives way to the result screen of a lost level.
  void OpenLossResult();
  void SetAdButtonShown(bool show);
  AdButton adButton_;
};
