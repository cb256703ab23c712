/*
 * Plays adverts through the mediation adapter made in Awake. A play request stores its callbacks
 * and hands a cached unit to the adapter, whose events come back through Wiring's lambdas.
 * Rewarded videos and interstitials share the same callback slots, so one accepted request
 * replaces the callbacks of the last. Two routines run alongside: one tops up the caches, the
 * other delivers the remote control text once.
 */
#include "game/services/ads/AD.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/services/ads/ADMediationIronsource.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/ads/LocalAdSdk.h"

namespace CUtil {

REGISTER_COMPONENT(AD);

namespace {
// Callbacks are copied before the call: a callback may start the next request.
void Run(const AD::Action& action) {
  if (auto copy = action) copy();
}
}  // namespace

engine::Handle<AD> AD::ad;

AD* AD::Instance() {
  if (ad) return ad.Get();
  engine::Scene* scene = engine::Engine::ActiveScene();
  if (!scene) return nullptr;
  AD* found = scene->FindObjectOfType<AD>();
  if (!found) found = scene->CreateObject(kObjectName)->AddComponent<AD>();
  ad = found;
  // The adapter exists only after Awake, so a component found before that skips the check.
  if (found->mediation) found->mediation->check();
  return found;
}

// The adapter is created and initialised before the routines start, because ADCache uses it
// without a null test.
void AD::Awake() {
  mediation = std::make_unique<ADMediationIronsource>();
  mediation->Init(Wiring());
  StartRoutine(UpdateCloudController());
  StartRoutine(ADCache());
}

// The lambdas read the callback slots when an event arrives, not when they are wired, so this
// single wiring serves every later request.
mediationCallback AD::Wiring() {
  mediationCallback callback;
  callback.onRewardStarted = [this](const std::string&) { Run(beginCallback); };
  callback.onRewardRewarded = [this](const std::string&) { Run(rewardedCallback); };
  callback.onRewardEnded = [this](const std::string&) { StartRoutine(delayClose()); };
  callback.onRewardPlayError = [this](const std::string&, const std::string& error) {
    if (auto copy = errorCallback) copy(error);
  };
  callback.onInsitialStarted = [this](const std::string&) { Run(beginCallback); };
  // An interstitial has no reward event to wait for, so its end is reported without delayClose.
  callback.onInsitialdEnded = [this](const std::string&) { Run(endCallback); };
  callback.onInsitialPlayError = [this](const std::string&, const std::string& error) {
    if (auto copy = errorCallback) copy(error);
  };
  return callback;
}

engine::Routine AD::delayClose() {
  co_await engine::WaitSeconds(kCloseDelay);
  Run(endCallback);
}

engine::Routine AD::ADCache() {
  while (true) {
    if (mediation->ready()) {
      co_await engine::WaitSeconds(kCacheInterval);
      cachePool();
    } else {
      co_await engine::WaitSeconds(kNotReadyInterval);
    }
  }
}

// Rewarded videos the adapter leaves to the SDK; an interstitial is asked for on every tick
// while none is ready, whether or not a load is under way.
void AD::cachePool() {
  for (const std::string& id : mediation->rewardUnitIds())
    if (!mediation->isRewardCached(id)) mediation->preloadReward(id);
  for (const std::string& id : mediation->intersitialIds())
    if (!mediation->isIntersitialCached(id)) mediation->preloadIntersitial(id);
}

engine::Routine AD::UpdateCloudController() {
  co_await engine::WaitSeconds(kCloudControlDelay);
  // Tested after the wait, so a receiver may register during those 30 s. A missing file reaches it
  // as an empty text.
  if (!onCloudControlUpdated) co_return;
  onCloudControlUpdated(HollyfenSDK::GetCloudFileContent(kCloudControlFile).value_or(""));
}

void AD::OnApplicationPause(bool paused) { LocalAdSdk::OnApplicationPause(paused); }

void AD::Check() { mediation->check(); }

void AD::ShowDebugLog(bool show) { mediation->debugMsg(show); }

bool AD::IsRewardReady() {
  if (!mediation->ready()) return false;
  for (const std::string& id : mediation->rewardUnitIds())
    if (mediation->isRewardCached(id)) return true;
  return false;
}

bool AD::IsIntersitialReady() {
  if (!mediation->ready()) return false;
  for (const std::string& id : mediation->intersitialIds())
    if (mediation->isIntersitialCached(id)) return true;
  return false;
}

// Plays the first cached unit in the adapter's order. The callbacks are stored only once such a
// unit is found, so a request that finds none leaves the earlier ones in place, and before
// playReward, so that an event raised during that call already finds them.
void AD::PlayReward(Action beginFn, Action endfn, Action rewardedfn, ErrorAction errorfn) {
  if (!mediation->ready()) return;
  for (const std::string& id : mediation->rewardUnitIds()) {
    if (!mediation->isRewardCached(id)) continue;
    endCallback = std::move(endfn);
    rewardedCallback = std::move(rewardedfn);
    errorCallback = std::move(errorfn);
    beginCallback = std::move(beginFn);
    mediation->playReward(id);
    return;
  }
}

// Leaves rewardedCallback as it was; no interstitial event runs it.
void AD::PlayIntersitial(Action beginFn, Action endfn, ErrorAction errorfn) {
  if (!mediation->ready()) return;
  for (const std::string& id : mediation->intersitialIds()) {
    if (!mediation->isIntersitialCached(id)) continue;
    endCallback = std::move(endfn);
    errorCallback = std::move(errorfn);
    beginCallback = std::move(beginFn);
    mediation->playIntersitial(id);
    return;
  }
}

// The adapter takes size first and position second, the reverse of this method; both are strings,
// so a mix-up would compile.
void AD::LoadBanner(const std::string& position, const std::string& size) { mediation->loadBanner(size, position); }

void AD::ShowBanner() { mediation->showBanner(); }

void AD::HideBanner() { mediation->hideBanner(); }

}  // namespace CUtil
