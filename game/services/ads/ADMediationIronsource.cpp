/*
 * Passes the ad controller's requests on to LocalAdSdk and turns the SDK's events into calls of
 * the callback given to Init. Init has to come first: until it sets _ready, preload and play
 * requests do nothing. Results arrive later through the handlers of RegisterEvents, which also
 * keep the state that the caching queries read, _reward_caching and status. The unit id arguments
 * are ignored, as there is one unit of each kind.
 */
#include "game/services/ads/ADMediationIronsource.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/services/sdk/CConfig.h"
#include "game/services/ads/LocalAdReceiver.h"
#include "game/services/ads/LocalAdSdk.h"
#include "game/services/platform/AdConsent.h"

namespace CUtil {

namespace {
constexpr const char* kReceiverObject = "LocalAdReceiver";

void DebugLine(const std::string& line) {
  if (engine::Application::IsDevelopmentBuild()) engine::Log::Info(line);
}

// Reports with the empty unit id, the same one the id lists return. The test is needed because
// calling an empty std::function throws.
void Call(const mediationCallback::Unit& action) {
  if (action) action("");
}
}  // namespace

// The SDK outlives the adapter: its events must not reach an adapter that is gone.
ADMediationIronsource::~ADMediationIronsource() {
  // Passing this as the owner leaves the handlers of another adapter alone if it has registered
  // since.
  LocalAdSdk::ClearEvents(this);
}

void ADMediationIronsource::Init(mediationCallback callback) {
  callback_ = std::move(callback);
  // Consent goes first so that it is in place when the SDK starts its first rewarded load;
  // LocalAdSdk::Init keeps it.
  UpdateConsent();
  // The receiver drives LocalAdSdk::Pump; with no active scene none is made here.
  if (engine::Scene* scene = engine::Engine::ActiveScene())
    scene->CreateObject(kReceiverObject)->AddComponent<LocalAdReceiver>();
  // A missing key is passed as an empty one, which the SDK notes but still starts with.
  LocalAdSdk::Init(CConfig::Get("ironsource_key").value_or(""));
  // Has to follow LocalAdSdk::Init, which drops earlier handlers. No event is missed in between,
  // since delivery happens in Pump and not inside Init.
  RegisterEvents();
  _ready = true;
}

void ADMediationIronsource::UpdateConsent() { LocalAdSdk::SetConsent(AdConsent::Given()); }

void ADMediationIronsource::RegisterEvents() {
  LocalAdEvents events;
  // Unavailable counts as loading: showing a video reports false, and the next fill reports true.
  events.onRewardedVideoAvailabilityChanged = [this](bool available) { _reward_caching = !available; };
  events.onRewardedVideoShowFailed = [this](const std::string& error) {
    engine::Log::Error("Rewarded Playback Error:" + error);
    if (callback_.onRewardPlayError) callback_.onRewardPlayError("", error);
  };
  events.onRewardedVideoStarted = [this] { Call(callback_.onRewardStarted); };
  events.onRewardedVideoClicked = [](const std::string& placement) { DebugLine("Rewarded video clicked: " + placement); };
  events.onRewardedVideoRewarded = [this](const std::string&) { Call(callback_.onRewardRewarded); };
  events.onRewardedVideoClosed = [this] { Call(callback_.onRewardEnded); };
  events.onInterstitialReady = [this] { status._status = ADLoadingStatus::status::finished; };
  events.onInterstitialLoadFailed = [this](const std::string&) { status._status = ADLoadingStatus::status::error; };
  events.onInterstitialOpened = [this] { Call(callback_.onInsitialStarted); };
  events.onInterstitialClosed = [this] { Call(callback_.onInsitialdEnded); };
  LocalAdSdk::SetEvents(this, std::move(events));
}

// Rewarded videos are loaded by the SDK itself.
void ADMediationIronsource::preloadReward(const std::string&) {}

void ADMediationIronsource::preloadIntersitial(const std::string&) {
  if (!_ready || LocalAdSdk::IsInterstitialReady()) return;
  // Set before the request so that isIntersitialCaching is true at once; the ready or load-failed
  // event ends it.
  status._status = ADLoadingStatus::status::loading;
  LocalAdSdk::LoadInterstitial();
}

void ADMediationIronsource::playReward(const std::string&) {
  if (_ready) LocalAdSdk::ShowRewardedVideo();
}

void ADMediationIronsource::playIntersitial(const std::string&) {
  if (_ready) LocalAdSdk::ShowInterstitial();
}

bool ADMediationIronsource::isRewardCached(const std::string&) { return _ready && LocalAdSdk::IsRewardedVideoAvailable(); }

bool ADMediationIronsource::isIntersitialCached(const std::string&) { return _ready && LocalAdSdk::IsInterstitialReady(); }

bool ADMediationIronsource::isIntersitialCaching(const std::string&) {
  return status._status == ADLoadingStatus::status::loading;
}

bool ADMediationIronsource::isRewardCaching(const std::string&) { return _ready && _reward_caching; }

void ADMediationIronsource::check() {
  if (_ready) LocalAdSdk::ValidateIntegration();
}

void ADMediationIronsource::debugMsg(bool show) {
  if (_ready) LocalAdSdk::SetAdaptersDebug(show);
}

void ADMediationIronsource::loadBanner(const std::string& type, const std::string& position) {
  std::string lower = position;
  // tolower needs a value in the unsigned char range, hence the parameter type. "Top" and "TOP"
  // both become "top"; "Bottom" does not match and gives a bottom banner.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  LocalAdSdk::LoadBanner(type, lower == "top");
}

void ADMediationIronsource::showBanner() { LocalAdSdk::DisplayBanner(); }

void ADMediationIronsource::hideBanner() { LocalAdSdk::HideBanner(); }

}  // namespace CUtil
