#pragma once
// The scene component that starts the publisher's SDK with the game scene, and the game's
// logging calls. Every analytics event id of the game is a constant here, named after its
// five-digit code; the ids are the game's own texts and are sent exactly as written.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/ads/AdOutcome.h"

class HollyfenMgr : public engine::Component {
 public:
  // General events.
  static constexpr const char* _00001 = "00001 Lanch Game";
  static constexpr const char* _00002 = "00002 First Leave Game";
  static constexpr const char* _00003 = "00003 First Play Times";
  static constexpr const char* _00004 = "00004 UI Home Show";
  static constexpr const char* _00005 = "00005 UI Pause Show";
  static constexpr const char* _00006 = "00006 UI Continue Game Show";
  static constexpr const char* _00007 = "00007 UI Level Win Show";
  static constexpr const char* _00008 = "00008 UI Game Lose Show";
  static constexpr const char* _00009 = "00009 Btn Setting";
  static constexpr const char* _00010 = "00010 Btn Claim";
  static constexpr const char* _00011 = "00011 Btn Reborn";
  static constexpr const char* _00012 = "00012 Btn Unlock Random";
  static constexpr const char* _00013 = "00013 Btn Change Color";
  static constexpr const char* _00014 = "00014 Btn No Thanks";
  static constexpr const char* _00015 = "00015 Play Stage Times";
  static constexpr const char* _00016 = "00016 Win Stage Times";
  static constexpr const char* _00017 = "00017 Lose Stage Times";
  static constexpr const char* _00018 = "00018 Use Cars Times";
  static constexpr const char* _00019 = "00019 Unlock Cars Time";
  static constexpr const char* _00023 = "00023 CancelGDPR";
  static constexpr const char* _00024 = "00024 UI GDPR Show";
  static constexpr const char* _00025 = "00025 AgreeGDPR";
  static constexpr const char* _00026 = "00026";
  static constexpr const char* _00027 = "00027";
  static constexpr const char* _00028 = "00028";
  static constexpr const char* _00029 = "00029 UI Setting Show";
  static constexpr const char* _00030 = "00030 Fps Per Game";
  static constexpr const char* _00031 = "00031 Use Props";
  static constexpr const char* _00032 = "00032 Gain Props";
  // Rewarded advert placement 61.
  static constexpr const char* _61001 = "61001 Try For Free Show";
  static constexpr const char* _61002 = "61002 Try For Free Hide";
  static constexpr const char* _61003 = "61003 Try For Free Finsh";
  static constexpr const char* _61004 = "61004 Try For Free Click";
  static constexpr const char* _61005 = "61005 Home To Close";
  static constexpr const char* _61006 = "61006 AD Show";
  static constexpr const char* _61007 = "61007 AD Click";
  static constexpr const char* _61008 = "61008 AD Close";
  // Rewarded advert placement 62.
  static constexpr const char* _62001 = "62001 Reborn Show";
  static constexpr const char* _62002 = "62002 Reborn Hide";
  static constexpr const char* _62003 = "62003 Reborn Finsh";
  static constexpr const char* _62004 = "62004 Reborn Click";
  static constexpr const char* _62005 = "62005 Home To Close";
  static constexpr const char* _62006 = "62006 AD Show";
  static constexpr const char* _62007 = "62007 AD Click";
  static constexpr const char* _62008 = "62008 AD Close";
  // Rewarded advert placement 63.
  static constexpr const char* _63001 = "63001 Win Claim Show";
  static constexpr const char* _63002 = "63002 Win Claim Hide";
  static constexpr const char* _63003 = "63003 Win Claim Finsh";
  static constexpr const char* _63004 = "63004 Win Claim Click";
  static constexpr const char* _63005 = "63005 Home To Close";
  static constexpr const char* _63006 = "63006 AD Show";
  static constexpr const char* _63007 = "63007 AD Click";
  static constexpr const char* _63008 = "63008 AD Close";
  // Rewarded advert placement 64.
  static constexpr const char* _64001 = "64001 Lose Claim Show";
  static constexpr const char* _64002 = "64002 Lose Claim Hide";
  static constexpr const char* _64003 = "64003 Lose Claim Finsh";
  static constexpr const char* _64004 = "64004 Lose Claim Click";
  static constexpr const char* _64005 = "64005 Home To Close";
  static constexpr const char* _64006 = "64006 AD Show";
  static constexpr const char* _64007 = "64007 AD Click";
  static constexpr const char* _64008 = "64008 AD Close";
  // Rewarded advert placement 65.
  static constexpr const char* _65001 = "65001 Get Money Show";
  static constexpr const char* _65002 = "65002 Get Money Hide";
  static constexpr const char* _65003 = "65003 Get Money Finsh";
  static constexpr const char* _65004 = "65004 Get Money Click";
  static constexpr const char* _65005 = "65005 Home To Close";
  static constexpr const char* _65006 = "65006 AD Show";
  static constexpr const char* _65007 = "65007 AD Click";
  static constexpr const char* _65008 = "65008 AD Close";
  // Interstitial after claiming a level result.
  static constexpr const char* _66001 = "66001";
  static constexpr const char* _66002 = "66002";
  static constexpr const char* _66003 = "66003";
  static constexpr const char* _66004 = "66004";
  static constexpr const char* _66005 = "66005";
  // Rewarded advert placement 67.
  static constexpr const char* _67001 = "67001 Change Color Show";
  static constexpr const char* _67002 = "67002 Change Color Hide";
  static constexpr const char* _67003 = "67003 Change Color Finsh";
  static constexpr const char* _67004 = "67004 Change Color Click";
  static constexpr const char* _67005 = "67005 Home To Close";
  static constexpr const char* _67006 = "67006 AD Show";
  static constexpr const char* _67007 = "67007 AD Click";
  static constexpr const char* _67008 = "67008 AD Close";
  // Rewarded advert placement 68.
  static constexpr const char* _68001 = "68001 Btn Prop Show";
  static constexpr const char* _68002 = "68002 Btn Prop Hide";
  static constexpr const char* _68003 = "68003 Btn Prop Finsh";
  static constexpr const char* _68004 = "68004 Btn Prop Click";
  static constexpr const char* _68005 = "68005 Home To Close";
  static constexpr const char* _68006 = "68006 AD Show";
  static constexpr const char* _68007 = "68007 AD Click";
  static constexpr const char* _68008 = "68008 AD Close";
  // Rewarded advert placement 69.
  static constexpr const char* _69001 = "69001 Clown Double Show";
  static constexpr const char* _69002 = "69002 Clown Double Hide";
  static constexpr const char* _69003 = "69003 Clown Double Finsh";
  static constexpr const char* _69004 = "69004 Clown Double Click";
  static constexpr const char* _69005 = "69005 Home To Close";
  static constexpr const char* _69006 = "69006 AD Show";
  static constexpr const char* _69007 = "69007 AD Click";
  static constexpr const char* _69008 = "69008 AD Close";

  // Starts the SDK, reports the launch, passes the personalised-advert switch and creates the
  // ad controller.
  void Awake() override;

  // The game's ad calls, over the ad controller (CUtil::AD). A rewarded view reports through
  // `isSucceed`: true when the reward is earned, then false 0.2 s after the advert closed (only
  // false for a view closed early); a failure to show is only logged. `ClickAD` is accepted for
  // an advert click, which the ad layer never reports. An interstitial reports true when it
  // closes and false when it cannot be shown. Requests while nothing is cached do nothing.
  static bool IsRewardAdReady();
  static bool IsIntersitialAdReady();
  static void PlayAd(std::function<void(bool)> isSucceed, std::function<void()> ClickAD);
  // The same rewarded advert, its result told apart: shown (it started), rewarded (it paid),
  // closed (it went, 0.2 s after a reward or when the player left early), failed (it could not
  // play). PlayAd's one flag is true for rewarded and false for closed.
  static void PlayRewardedAd(std::function<void(CUtil::AdOutcome)> onOutcome);
  static void PlayIntersitialAd(std::function<void(bool)> isSucceed);

  // LogClick(name), then the SDK event that some ids also stand for (the main page, the
  // consent page and its answers, the purchases).
  static void Click(const std::string& name);
  // LogClick with `value01` under "position_x_l" (and `value02` under "position_y_l").
  static void ClickRecordInt(const std::string& name, int32_t value01);
  static void ClickRecordInt(const std::string& name, int32_t value01, int32_t value02);
  // LogClick with `value01` under "flag_s" (and `value02` under "position_x_l").
  static void ClickRecordString(const std::string& name, const std::string& value01);
  static void ClickRecordString(const std::string& name, const std::string& value01, int32_t value02);
  static void StartGDPR();
};
