#pragma once
// The screen "UISettlement", the level result: a win or a lose header, the level number and the
// level's reward counting up from 0; then a plain claim that pays the reward once and a rewarded
// advert that pays it three times. Claiming returns to the home screen with the next level set
// up after a win, or the same level rebuilt after a loss. The session counts the levels and bonus
// stages won and decides when an interstitial advert is due; the screen reports its events.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdOutcome.h"
#include "game/widgets/AdButton.h"

class UISettlement : public engine::Component {
 public:
  static constexpr const char* UIName = "UISettlement";
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kMoney = "Money";
  static constexpr const char* kRewardEffect = "Effect_UI_LingQuJingQianJiangLi_A_02";
  static constexpr int kCountUpSteps = 10;
  static constexpr float kCountUpStepSeconds = 0.05f;
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kTitleSlide = 10;  // canvas units the title slides in from the left
  static constexpr float kTitleSeconds = 0.5f;
  static constexpr float kClaimLockSeconds = 2;  // the claim button is dead while an advert starts
  static constexpr float kPayoutDelaySeconds = 2;
  static constexpr float kEffectLifeSeconds = 0.2f;
  static constexpr float kLuckDrawDelaySeconds = 0.5f;
  static constexpr int kAdvertPayoutFactor = 3;

  engine::Handle<engine::GameObject> GameComplete;
  engine::Handle<engine::GameObject> GameLose;
  engine::Handle<engine::ui::Text> moneyText;
  engine::Handle<engine::ui::Text> levelText;
  engine::Handle<engine::GameObject> ClaimBtn;
  engine::Handle<engine::ui::Button> WatchAdBtn;
  std::vector<engine::Handle<engine::ui::Image>> AdImage;  // two images on the advert button
  std::vector<std::string> AdHight;                        // their sprites with an advert ready
  std::vector<std::string> AdGray;                         // and without
  engine::Handle<engine::ui::Text> AdClaimText;
  engine::Handle<engine::ui::Text> AdX3Text;
  engine::Handle<engine::Transform> tTitle;
  engine::Handle<engine::Transform> tMoney;
  bool IsSuccess = false;
  int64_t money = 0;
  bool canWatchAd = true;

  static void DeclareFields(engine::Fields<UISettlement>& f);

  // Opens the screen over the others, the money display in front of it, for a level won or
  // lost with `reward`. Closing the screens of the run is the caller's part.
  static void Open(bool isSuccess, int64_t reward);
  static void DeclareHandlers(engine::ui::Handlers<UISettlement>& h) {
    h.Add("OnClaimBtnClick", &UISettlement::OnClaimBtnClick);
    h.Add("OnAdvBtnClick", &UISettlement::OnAdvBtnClick);
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowResult(bool isSuccess);
  void SetRewardMoney(int64_t value);
  void OnClaimBtnClick();
  void OnAdvBtnClick();
  void EnableWatchAd(bool _enable);
  // Counts `text` up from `min` to `max` in `changeSpeed` steps, 0.05 s apart, pulsing the
  // "Money" block at each; then shows both claim buttons.
  void ReadingTableEffect(int64_t max, int64_t min, engine::Handle<engine::ui::Text> text, int changeSpeed);

 private:
  engine::Routine CountUp(int64_t max, int64_t min, engine::Handle<engine::ui::Text> text, int changeSpeed);
  void SlideTitleIn();
  void ShowClaimButtons(bool show);
  void AdvertFinished(CUtil::AdOutcome outcome);
  void TriplePayout();
  // Adds `amount` to the bank, counts the money display up to it and plays the coin sounds.
  void Pay(int64_t amount);
  void LeaveScreen();
  void CheckInterstitial();
  // The advert placement this result uses (won or lost).
  const AdPlacement& Placement() const;

  engine::TweenHandle pulse_;
  AdButton adButton_;
};
