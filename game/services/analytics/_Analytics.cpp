/*
 * Builds one scene component on demand and fans each event out to its enabled back-ends. The
 * static calls all go through Instance, so whichever comes first creates the object, registers the
 * back-ends, stores the first-launch values and then starts the back-ends, in that order. Without
 * an active scene nothing is created and an event is dropped, not queued.
 */
#include "game/services/analytics/_Analytics.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/services/analytics/BranchAnalytics.h"
#include "game/services/analytics/FlurryAnalytics.h"
#include "game/services/analytics/HollyfenAnalytics.h"
#include "game/services/sdk/UtcTime.h"
#include "game/session/Global.h"

namespace CUtil {

// Registered by hand: the macro would build an identifier with a double underscore.
static const bool kAnalyticsRegistered [[maybe_unused]] = engine::ComponentType::Register<_Analytics>("_Analytics");

engine::Handle<_Analytics> _Analytics::instance;

_Analytics* _Analytics::Instance() {
  // When the handle tests false a new object is built with the default switches, so earlier
  // SetLoggerEnabled choices do not carry over.
  if (instance) return instance.Get();
  engine::Scene* scene = engine::Engine::ActiveScene();
  if (!scene) return nullptr;
  _Analytics* analytics = scene->CreateObject("_Analytics")->AddComponent<_Analytics>();
  // Set before the back-ends start, so an init that logs an event finds this object instead of
  // creating a second one.
  instance = analytics;
  analytics->Register("hollyfen", std::make_unique<HollyfenAnalytics>(), true);
  analytics->Register("flurry", std::make_unique<FlurryAnalytics>(), false);
  analytics->Register("branch", std::make_unique<BranchAnalytics>(), false);
  StoreFirstLaunch();
  // Disabled back-ends are started too, so SetLoggerEnabled can turn one on later without further
  // setup.
  for (auto& [name, logger] : analytics->analyticsers) logger->init(true);
  return analytics;
}

void _Analytics::Register(std::string name, std::unique_ptr<_AnalyticsBase> logger, bool enabled) {
  logger->disable = !enabled;
  analyticsers.emplace_back(std::move(name), std::move(logger));
}

void _Analytics::StoreFirstLaunch() {
  engine::Prefs* store = engine::Prefs::Current();
  if (!store) return;
  // Each key is tested on its own, so a later launch never overwrites either value, and a missing
  // one is filled in without touching the other.
  if (!store->HasKey(Global::kRegTime)) store->SetString(Global::kRegTime, UtcTime::NowText());
  if (!store->HasKey(Global::kRegVersion)) store->SetString(Global::kRegVersion, engine::Application::Version());
}

void _Analytics::LogEvent(const std::string& eventId) { LogEvent(eventId, Hashtable()); }

void _Analytics::LogEvent(const std::string& eventId, const Hashtable& paramTable) {
  _Analytics* analytics = Instance();
  if (!analytics) return;
  for (auto& [name, logger] : analytics->analyticsers)
    if (!logger->disable) logger->logEvent(eventId, paramTable);
}

void _Analytics::SetLoggerEnabled(const std::string& logger, bool enabled) {
  if (_AnalyticsBase* found = getLogger(logger)) found->disable = !enabled;
}

_AnalyticsBase* _Analytics::getLogger(const std::string& name) {
  _Analytics* analytics = Instance();
  if (!analytics) return nullptr;
  for (auto& [key, logger] : analytics->analyticsers)
    if (key == name) return logger.get();
  return nullptr;
}

}  // namespace CUtil
