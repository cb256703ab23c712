/*
 * Keeps one lazily loaded settings object and falls back to empty settings on failure. The
 * fallback is kept as well, so a failed load is not tried again until Reset.
 */
#include "game/services/platform/HollyfenData.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/session/ConfigJson.h"

namespace {
std::unique_ptr<HollyfenData>& Loaded() {
  static std::unique_ptr<HollyfenData> instance;
  return instance;
}
}  // namespace

const HollyfenData& HollyfenData::Instance() {
  if (!Loaded()) Loaded() = std::make_unique<HollyfenData>(Load());
  return *Loaded();
}

// Destroys the object, so a reference obtained from Instance before this call must not be used
// afterwards.
void HollyfenData::Reset() { Loaded().reset(); }

HollyfenData HollyfenData::Load() {
  HollyfenData data;
  if (!engine::Resources::Exists(MDAssetName, {".json"})) {
    engine::Log::Info(std::string("no SDK settings resource \"") + MDAssetName + "\": using empty settings");
    return data;
  }
  const auto text = engine::Resources::LoadText(MDAssetName);
  // Unreadable text is turned into the same discarded value as a failed parse, so the one test
  // below covers both.
  const auto doc = text ? config_json::ParseObject(*text) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (doc.is_discarded()) {
    engine::Log::Warning(std::string("SDK settings \"") + MDAssetName + "\" is not a JSON object: using empty settings");
    return data;
  }
  data.facebookApplicationId = config_json::String(doc, "facebookApplicationId");
  return data;
}
