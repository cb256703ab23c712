/*
 * Simulates an ad SDK with one process-wide State that the static methods share. A load is just a
 * due time: Pump checks it each frame, marks the advert available and queues the event. Showing
 * goes through OpenAdvert, which creates the advert object and remembers it; the advert then
 * reports back through AdvertRewarded and AdvertClosed. Those calls queue events too, and Pump
 * holds them until the advert handle is cleared. Init has to run before loads or shows have any
 * effect.
 */
#include "game/services/ads/LocalAdSdk.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/services/ads/LocalAdAdvert.h"
#include "game/services/ads/LocalAdSettings.h"

namespace {

constexpr const char* kPlacement = "DefaultRewardedVideo";
// A load that found no advert tries again after this long at the least.
constexpr double kNoFillRetrySeconds = 1;

using Event = std::function<void(const LocalAdEvents&)>;

// One pending load; dueAt is on the clock of Now and counts only while running is true.
struct Load {
  bool running = false;
  double dueAt = 0;
};

// The advert fields describe the advert on screen and are set again by each OpenAdvert. Queued
// events do not store handlers: they receive the ones registered at the moment of delivery, so
// clearing the handlers also silences events already queued.
struct State {
  bool initialised = false;
  bool hasAppKey = false;
  bool consent = false;
  bool rewardedAvailable = false;
  Load rewardedLoad;
  bool interstitialReady = false;
  Load interstitialLoad;
  engine::Handle<engine::GameObject> advert;
  bool advertRewarded = false;   // the advert on screen is a rewarded video
  bool rewardEarned = false;
  bool rewardAfterClose = false;
  LocalAdEvents events;
  const void* eventsOwner = nullptr;
  std::vector<Event> queue;
  std::vector<Event> nextFrame;  // events that arrive one frame after the queue's
  std::vector<std::string> calls;
};

// Built on first use. Init and Reset assign to this same object, so references to it stay valid.
State& S() {
  static State state;
  return state;
}

double Now() { return engine::Time::RealTime(); }

void Queue(Event event) { S().queue.push_back(std::move(event)); }

void Start(Load& load, float fillDelay) {
  load.running = true;
  load.dueAt = Now() + fillDelay;
}

// True when the load came due this frame, with whether it found an advert (`settings` are
// those it finished under).
bool Finished(Load& load, bool& filled, LocalAdSettings& settings) {
  if (!load.running || Now() < load.dueAt) return false;
  // Settings are read when the load ends, not when it starts, so a noFill changed in the meantime
  // decides the result. On an early return both out parameters stay untouched.
  settings = LocalAdSettings::Load();
  filled = !settings.noFill;
  load.running = false;
  return true;
}

// A rewarded load that found nothing tries again; an SDK keeps its rewarded video filled.
void FinishRewardedLoad() {
  bool filled = false;
  LocalAdSettings settings;
  State& s = S();
  if (!Finished(s.rewardedLoad, filled, settings)) return;
  if (!filled) {
    // The minimum stops a retry on every frame when fillDelay is 0: 0 waits 1 second, while 2
    // still waits 2. No event is raised for the miss.
    Start(s.rewardedLoad, std::max<float>(settings.fillDelay, kNoFillRetrySeconds));
    return;
  }
  s.rewardedAvailable = true;
  Queue([](const LocalAdEvents& e) {
    if (e.onRewardedVideoAvailabilityChanged) e.onRewardedVideoAvailabilityChanged(true);
  });
}

void FinishInterstitialLoad() {
  bool filled = false;
  LocalAdSettings settings;
  State& s = S();
  if (!Finished(s.interstitialLoad, filled, settings)) return;
  // Unlike a rewarded load, a miss is not retried here; another LoadInterstitial call has to start
  // the next attempt.
  s.interstitialReady = filled;
  if (filled)
    Queue([](const LocalAdEvents& e) {
      if (e.onInterstitialReady) e.onInterstitialReady();
    });
  else
    Queue([](const LocalAdEvents& e) {
      if (e.onInterstitialLoadFailed) e.onInterstitialLoadFailed("no fill");
    });
}

void QueueShowFailed(std::string error) {
  Queue([error = std::move(error)](const LocalAdEvents& e) {
    if (e.onRewardedVideoShowFailed) e.onRewardedVideoShowFailed(error);
  });
}

}  // namespace

void LocalAdSdk::Init(const std::string& appKey) {
  State& s = S();
  State fresh;
  // Consent and the call record are taken out before the old state is overwritten, because they
  // outlast a session.
  fresh.consent = s.consent;
  fresh.calls = std::move(s.calls);
  s = std::move(fresh);
  s.initialised = true;
  s.hasAppKey = !appKey.empty();
  Record("init");
  StartRewardedLoad();
}

void LocalAdSdk::Reset() { S() = State(); }

// There is one set of handlers, so a new owner replaces the previous one's entirely.
void LocalAdSdk::SetEvents(const void* owner, LocalAdEvents events) {
  S().eventsOwner = owner;
  S().events = std::move(events);
}

void LocalAdSdk::ClearEvents(const void* owner) {
  if (S().eventsOwner != owner) return;
  S().eventsOwner = nullptr;
  S().events = LocalAdEvents();
}

void LocalAdSdk::SetConsent(bool consent) {
  S().consent = consent;
  Record(std::string("setConsent ") + (consent ? "true" : "false"));
}

void LocalAdSdk::ValidateIntegration() { Record("validateIntegration"); }

void LocalAdSdk::SetAdaptersDebug(bool enabled) {
  Record(std::string("setAdaptersDebug ") + (enabled ? "true" : "false"));
}

void LocalAdSdk::OnApplicationPause(bool paused) {
  Record(std::string("onApplicationPause ") + (paused ? "true" : "false"));
}

bool LocalAdSdk::IsRewardedVideoAvailable() { return S().initialised && S().rewardedAvailable; }

// Each refusal after Init is reported as a show-failed event, queued like the others; before Init
// the call is only recorded. A refused show leaves rewardedAvailable as it was, so a loaded video
// can be tried again.
void LocalAdSdk::ShowRewardedVideo() {
  Record("showRewardedVideo");
  State& s = S();
  if (!s.initialised) return;
  if (s.advert) return QueueShowFailed("an advert is already showing");
  if (!s.rewardedAvailable) return QueueShowFailed("no rewarded video is loaded");
  if (LocalAdSettings::Load().failToShow) return QueueShowFailed("the rewarded video could not be shown");
  if (!OpenAdvert(true)) return QueueShowFailed("the rewarded video could not be shown");
  // The video is used up. The next load starts in AdvertClosed, not here.
  s.rewardedAvailable = false;
  // The advert is already open, so these two events wait until it closes. The game then hears
  // unavailable, started, rewarded if it was earned, and closed.
  Queue([](const LocalAdEvents& e) {
    if (e.onRewardedVideoAvailabilityChanged) e.onRewardedVideoAvailabilityChanged(false);
  });
  Queue([](const LocalAdEvents& e) {
    if (e.onRewardedVideoStarted) e.onRewardedVideoStarted();
  });
}

void LocalAdSdk::LoadInterstitial() {
  Record("loadInterstitial");
  State& s = S();
  // A request while one loads or one is ready changes nothing.
  if (!s.initialised || s.interstitialReady || s.interstitialLoad.running) return;
  Start(s.interstitialLoad, LocalAdSettings::Load().fillDelay);
}

bool LocalAdSdk::IsInterstitialReady() { return S().initialised && S().interstitialReady; }

void LocalAdSdk::ShowInterstitial() {
  Record("showInterstitial");
  State& s = S();
  // OpenAdvert is tested last because it creates the advert. A refusal raises no event and keeps
  // the interstitial ready.
  if (!s.initialised || s.advert || !s.interstitialReady || !OpenAdvert(false)) return;
  s.interstitialReady = false;
  Queue([](const LocalAdEvents& e) {
    if (e.onInterstitialOpened) e.onInterstitialOpened();
  });
}

void LocalAdSdk::LoadBanner(const std::string& size, bool top) {
  Record("loadBanner " + size + (top ? " top" : " bottom"));
}

void LocalAdSdk::DisplayBanner() { Record("displayBanner"); }

void LocalAdSdk::HideBanner() { Record("hideBanner"); }

const std::vector<std::string>& LocalAdSdk::Calls() { return S().calls; }

bool LocalAdSdk::Initialised() { return S().initialised; }

bool LocalAdSdk::HasAppKey() { return S().hasAppKey; }

bool LocalAdSdk::Consent() { return S().consent; }

engine::GameObject* LocalAdSdk::ShownAdvert() { return S().advert.Get(); }

// Loads finish even behind an advert, but their events wait. The nested exchange takes the queue
// for delivery and moves nextFrame into its place. With closed in the queue and rewarded in
// nextFrame, this call delivers closed and the next one delivers rewarded.
void LocalAdSdk::Pump() {
  State& s = S();
  if (!s.initialised) return;
  FinishRewardedLoad();
  FinishInterstitialLoad();
  if (s.advert) return;
  // Handlers may call back in; what they cause is queued for the next frame.
  std::vector<Event> due = std::exchange(s.queue, std::exchange(s.nextFrame, {}));
  // Runs over a local copy, since a handler that queues an event would otherwise change the vector
  // being walked.
  for (const Event& event : due) event(s.events);
}

// Counts once per advert, and only for a rewarded one. With rewardAfterClose the reward is just
// noted, and AdvertClosed raises the event.
void LocalAdSdk::AdvertRewarded() {
  State& s = S();
  if (!s.advert || !s.advertRewarded || s.rewardEarned) return;
  s.rewardEarned = true;
  if (s.rewardAfterClose) return;
  Queue([](const LocalAdEvents& e) {
    if (e.onRewardedVideoRewarded) e.onRewardedVideoRewarded(kPlacement);
  });
}

void LocalAdSdk::AdvertClosed() {
  State& s = S();
  if (!s.advert) return;
  // Clearing the handle lets Pump deliver again and makes a second call return at the test above.
  s.advert = {};
  if (!s.advertRewarded) {
    Queue([](const LocalAdEvents& e) {
      if (e.onInterstitialClosed) e.onInterstitialClosed();
    });
    return;
  }
  Queue([](const LocalAdEvents& e) {
    if (e.onRewardedVideoClosed) e.onRewardedVideoClosed();
  });
  // Goes to nextFrame, not the queue, so that it arrives one Pump after the closed event.
  if (s.rewardEarned && s.rewardAfterClose)
    s.nextFrame.push_back([](const LocalAdEvents& e) {
      if (e.onRewardedVideoRewarded) e.onRewardedVideoRewarded(kPlacement);
    });
  StartRewardedLoad();
}

void LocalAdSdk::Record(std::string call) {
  auto& calls = S().calls;
  // Drops the oldest entry first: with 256 kept, the 257th call pushes out the first.
  if (calls.size() >= kCallsKept) calls.erase(calls.begin());
  calls.push_back(std::move(call));
}

void LocalAdSdk::StartRewardedLoad() { Start(S().rewardedLoad, LocalAdSettings::Load().fillDelay); }

bool LocalAdSdk::OpenAdvert(bool rewarded) {
  engine::Scene* scene = engine::Engine::ActiveScene();
  auto advertTemplate = engine::Resources::Load(kAdvertTemplate);
  if (!scene || !advertTemplate) return false;
  engine::GameObject* object = advertTemplate->Instantiate(*scene);
  LocalAdAdvert* advert = object ? object->GetComponent<LocalAdAdvert>() : nullptr;
  if (!advert) return false;
  // One reading serves both the advert and rewardAfterClose, so a file edited during play does not
  // affect this advert.
  const LocalAdSettings settings = LocalAdSettings::Load();
  State& s = S();
  s.advert = object;
  s.advertRewarded = rewarded;
  s.rewardEarned = false;
  s.rewardAfterClose = settings.rewardAfterClose;
  advert->Play(rewarded, settings);
  return true;
}
