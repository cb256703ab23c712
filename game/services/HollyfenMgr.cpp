/*
 * Carries the game's analytics and advert calls to the SDK wrapper and the ad controller. Advert
 * calls look the controller up afresh through CUtil::AD::Instance() and give up when it is null;
 * results come back later through the callbacks handed over, with PlayAd a narrower view of
 * PlayRewardedAd. Logging calls keep no state: they pass the id, with a small table where values
 * belong to it, straight to HollyfenSDK.
 */
#include "game/services/HollyfenMgr.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/services/ads/AD.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Global.h"

REGISTER_COMPONENT(HollyfenMgr);

// Init comes before the first event and before the advert switch is passed on. The controller is
// fetched last, so if Instance() has to create it here, the SDK already has the player's choice.
void HollyfenMgr::Awake() {
  HollyfenSDK::Init();
  Click(_00001);
  HollyfenSDK::SetPersonalizedAdAgree(Global::Instance().IsPersonalizedExcitingAdOn());
  if (CUtil::AD* ad = CUtil::AD::Instance()) ad->Check();
}

namespace {
void AdDebugLine(const std::string& line) {
  if (engine::Application::IsDevelopmentBuild()) engine::Log::Info(line);
}
}  // namespace

// A null controller means there is no active scene, which counts as "not ready".
bool HollyfenMgr::IsRewardAdReady() {
  CUtil::AD* ad = CUtil::AD::Instance();
  return ad && ad->IsRewardReady();
}

bool HollyfenMgr::IsIntersitialAdReady() {
  CUtil::AD* ad = CUtil::AD::Instance();
  return ad && ad->IsIntersitialReady();
}

// The one flag: true when the view paid, false when the advert closed.
void HollyfenMgr::PlayAd(std::function<void(bool)> isSucceed, std::function<void()> /*ClickAD*/) {
  // Shown and Failed match neither branch, so the caller hears nothing of them. An earned view
  // calls twice, true and then false, so the later false must not be taken as withdrawing the
  // reward.
  PlayRewardedAd([isSucceed](CUtil::AdOutcome outcome) {
    if (!isSucceed) return;
    if (outcome == CUtil::AdOutcome::Rewarded) isSucceed(true);
    else if (outcome == CUtil::AdOutcome::Closed) isSucceed(false);
  });
}

void HollyfenMgr::PlayRewardedAd(std::function<void(CUtil::AdOutcome)> onOutcome) {
  CUtil::AD* ad = CUtil::AD::Instance();
  if (!ad) return;
  using CUtil::AdOutcome;
  // `tell` holds its own copy of the callback and each lambda below copies `tell`, so they stay
  // valid after this method returns. An empty callback is allowed; the debug lines are still
  // written.
  auto tell = [onOutcome](AdOutcome outcome) {
    if (onOutcome) onOutcome(outcome);
  };
  // The order is begin, end, rewarded, error. End and rewarded have the same type, so swapping
  // them would compile and report a closed advert as a paid one.
  ad->PlayReward(
      [tell] {
        AdDebugLine("---------------- Reward AD Showed");
        tell(AdOutcome::Shown);
      },
      [tell] {
        AdDebugLine("---------------- Reward AD end");
        tell(AdOutcome::Closed);
      },
      [tell] {
        AdDebugLine("---------------- Reward AD Rewarded");
        tell(AdOutcome::Rewarded);
      },
      [tell](const std::string& error) {
        AdDebugLine("---------------- Reward AD err = " + error);
        tell(AdOutcome::Failed);
      });
}

void HollyfenMgr::PlayIntersitialAd(std::function<void(bool)> isSucceed) {
  CUtil::AD* ad = CUtil::AD::Instance();
  if (!ad) return;
  // No begin callback is given, so the opening of an interstitial goes unreported.
  ad->PlayIntersitial(nullptr,
                      [isSucceed] {
                        if (isSucceed) isSucceed(true);
                      },
                      [isSucceed](const std::string&) {
                        if (isSucceed) isSucceed(false);
                      });
}

void HollyfenMgr::Click(const std::string& name) {
  HollyfenSDK::LogClick(name);
  // `name` is a std::string, so these tests compare the text and not the pointers. An id without a
  // branch gets only the click logged above.
  if (name == _00001) {
    HollyfenSDK::LogMainPageShow();
  } else if (name == _00024) {
    HollyfenSDK::LogGdprPageShow();
  } else if (name == _00025) {
    HollyfenSDK::LogGdprAgree();
  } else if (name == _00023) {
    HollyfenSDK::LogGdprDisagree();
  } else if (name == _00011 || name == _00012 || name == _00013) {
    HollyfenSDK::LogBuy(name);
  }
}

void HollyfenMgr::ClickRecordInt(const std::string& name, int32_t value01) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_X_INT, value01);
  HollyfenSDK::LogClick(name, table);
}

void HollyfenMgr::ClickRecordInt(const std::string& name, int32_t value01, int32_t value02) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_X_INT, value01);
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_Y_INT, value02);
  HollyfenSDK::LogClick(name, table);
}

void HollyfenMgr::ClickRecordString(const std::string& name, const std::string& value01) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_FLAG_STRING, value01);
  HollyfenSDK::LogClick(name, table);
}

void HollyfenMgr::ClickRecordString(const std::string& name, const std::string& value01, int32_t value02) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_FLAG_STRING, value01);
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_X_INT, value02);
  HollyfenSDK::LogClick(name, table);
}

// Sends the page event alone, whereas Click(_00024) logs a click as well.
void HollyfenMgr::StartGDPR() { HollyfenSDK::LogGdprPageShow(); }
