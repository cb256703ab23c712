/*
 * Builds the settings anew for each Load by laying three sources over the defaults of the struct:
 * the shipped resource, the user's file, then the override. Each source changes only the members
 * it supplies, so the order decides which wins. ApplyFlags turns a command-line mode into an
 * override, which later Load calls pick up.
 */
#include "game/services/ads/LocalAdSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "game/services/sdk/LayeredSettings.h"

namespace {
using nlohmann::json;

// Empty until SetOverride fills it; Load tests for that before calling it.
LocalAdSettings::Adjustment& Override() {
  static LocalAdSettings::Adjustment adjustment;
  return adjustment;
}

using Layers = LayeredSettings;

// A missing, non-numeric or negative value leaves out as the earlier source set it: -1 over 2
// keeps 2, while 0 is accepted.
void ReadSeconds(const json& doc, const char* key, float& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_number() && it->get<double>() >= 0) out = it->get<float>();
}

void Apply(const json& doc, LocalAdSettings& s) {
  ReadSeconds(doc, "fillDelay", s.fillDelay);
  Layers::ReadFlag(doc, "noFill", s.noFill);
  Layers::ReadFlag(doc, "failToShow", s.failToShow);
  Layers::ReadFlag(doc, "autoComplete", s.autoComplete);
  ReadSeconds(doc, "advertLength", s.advertLength);
  ReadSeconds(doc, "closeButtonAfter", s.closeButtonAfter);
  Layers::ReadFlag(doc, "rewardAfterClose", s.rewardAfterClose);
}

std::optional<LocalAdSettings::Adjustment> ModeAdjustment(const std::string& mode) {
  auto succeed = [](LocalAdSettings& s) {
    s.noFill = false;
    s.failToShow = false;
    s.fillDelay = 0;
  };
  if (mode == "succeed") return LocalAdSettings::Adjustment(succeed);
  if (mode == "auto")
    return LocalAdSettings::Adjustment([succeed](LocalAdSettings& s) {
      succeed(s);
      s.autoComplete = true;
    });
  if (mode == "nofill") return LocalAdSettings::Adjustment([](LocalAdSettings& s) { s.noFill = true; });
  if (mode == "failshow") return LocalAdSettings::Adjustment([](LocalAdSettings& s) { s.failToShow = true; });
  return std::nullopt;
}
}  // namespace

LocalAdSettings LocalAdSettings::Load() {
  LocalAdSettings s;
  Apply(Layers::Resource(kResource), s);
  // Has to follow the resource: a file holding only advertLength 3 changes that member and keeps
  // the rest.
  Apply(Layers::ReadDataFile(kFileName), s);
  if (Override()) Override()(s);
  return s;
}

void LocalAdSettings::SetOverride(Adjustment adjustment) { Override() = std::move(adjustment); }

// A repeated flag replaces the earlier override, so the last one wins. On an error, an override
// set by an earlier flag stays.
bool LocalAdSettings::ApplyFlags(const std::vector<std::string>& extra, std::string& error) {
  static const std::string kFlag = "--ads";
  for (size_t i = 0; i < extra.size(); ++i) {
    std::string mode;
    // The index is not moved past the mode; the next pass skips a word such as "auto" because it
    // is not the flag. A flag at the end gives an empty mode, which is an error.
    if (extra[i] == kFlag) mode = i + 1 < extra.size() ? extra[i + 1] : "";
    else if (extra[i].rfind(kFlag + "=", 0) == 0) mode = extra[i].substr(kFlag.size() + 1);
    else continue;
    auto adjustment = ModeAdjustment(mode);
    if (!adjustment) {
      error = "--ads takes succeed, nofill, failshow or auto";
      return false;
    }
    SetOverride(std::move(*adjustment));
  }
  return true;
}
