#pragma once
// The full-screen advert of the local advert SDK (template "Prefabs/Ads/SimulatedAdvert"): a
// canvas above every game canvas whose backdrop takes every touch, a countdown of the seconds
// left to play, a progress bar, a close button "BtnClose" that appears after a few seconds, and
// for rewarded videos a "reward earned" banner once the video has played to its end.
//
// While it is on screen the game underneath is held as a phone holds a game behind an advert:
// the time scale is 0 (the scale the game had is put back the moment the advert closes, before
// any advert event reaches the game), so no game time passes - no countdown runs out, no timed
// routine or tween moves, no physics step runs - and the advert counts real time. The game's
// sound is muted meanwhile (the player's volume setting is left as it is).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct LocalAdSettings;

class LocalAdAdvert : public engine::Component {
 public:
  static constexpr const char* kCloseButton = "BtnClose";

  engine::Handle<engine::ui::Text> countdownText;
  engine::Handle<engine::ui::Text> captionText;
  engine::Handle<engine::ui::Image> progressFill;
  engine::Handle<engine::GameObject> rewardBanner;
  std::string rewardedCaption = "Reward in";
  std::string interstitialCaption = "Ad";

  static void DeclareFields(engine::Fields<LocalAdAdvert>& f);
  static void DeclareHandlers(engine::ui::Handlers<LocalAdAdvert>& h) {
    h.Add("OnCloseBtnClick", &LocalAdAdvert::OnCloseBtnClick);
  }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Starts playing: a rewarded video or an interstitial, timed by `settings`.
  void Play(bool rewarded, const LocalAdSettings& settings);
  void OnCloseBtnClick();

  bool Rewarded() const { return rewarded_; }
  bool RewardShown() const { return rewardShown_; }
  engine::GameObject* CloseButton() const;

 private:
  void Show(float elapsed);
  void Close();
  void ReleaseGame();

  bool rewarded_ = false;
  bool autoComplete_ = false;
  bool rewardShown_ = false;
  bool holdingGame_ = false;
  float heldTimeScale_ = 1;
  float length_ = 15;
  float closeAfter_ = 5;
  float elapsed_ = 0;
};
