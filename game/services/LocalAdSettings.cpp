/*
 * Builds the local advert settings in layers, each overriding the one before: the built-in
 * defaults, the bundled resource, the file in the data directory and last a process-wide override.
 * ApplyFlags turns "--ads" options into that override, so it has to run before the Load that
 * should see it. Unreadable text and values of the wrong type are passed over, leaving the earlier
 * layer's value.
 */
#include "game/services/LocalAdSettings.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

namespace {
using nlohmann::json;

// Created on first use and shared by SetOverride and Load; while it is empty, Load skips the last
// layer.
LocalAdSettings::Adjustment& Override() {
  static LocalAdSettings::Adjustment adjustment;
  return adjustment;
}

// The `false` turns parse exceptions off. Malformed text, and valid JSON such as [1], both become
// an empty object, which changes no setting.
json ParseObject(const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  return doc.is_object() ? doc : json::object();
}

json ReadDataFile() {
  const std::string& dir = engine::Application::DataPath();
  if (dir.empty()) return json::object();
  std::ifstream in(std::filesystem::path(dir) / LocalAdSettings::kFileName);
  if (!in) return json::object();
  std::ostringstream text;
  text << in.rdbuf();
  return ParseObject(text.str());
}

void ReadFlag(const json& doc, const char* key, bool& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
}

// Zero is accepted; -1 or "3" leaves the earlier value.
void ReadSeconds(const json& doc, const char* key, float& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_number() && it->get<double>() >= 0) out = it->get<float>();
}

void Apply(const json& doc, LocalAdSettings& s) {
  ReadSeconds(doc, "fillDelay", s.fillDelay);
  ReadFlag(doc, "noFill", s.noFill);
  ReadFlag(doc, "failToShow", s.failToShow);
  ReadFlag(doc, "autoComplete", s.autoComplete);
  ReadSeconds(doc, "advertLength", s.advertLength);
  ReadSeconds(doc, "closeButtonAfter", s.closeButtonAfter);
  ReadFlag(doc, "rewardAfterClose", s.rewardAfterClose);
}

std::optional<LocalAdSettings::Adjustment> ModeAdjustment(const std::string& mode) {
  // Clears the failures a settings file may have switched on, since the override runs after the
  // files.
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

// With fillDelay 2 in the resource and 5 in the data file the result is 5; under "--ads succeed"
// it is 0.
LocalAdSettings LocalAdSettings::Load() {
  LocalAdSettings s;
  if (auto text = engine::Resources::LoadText(kResource)) Apply(ParseObject(*text), s);
  Apply(ReadDataFile(), s);
  if (Override()) Override()(s);
  return s;
}

void LocalAdSettings::SetOverride(Adjustment adjustment) { Override() = std::move(adjustment); }

bool LocalAdSettings::ApplyFlags(const std::vector<std::string>& extra, std::string& error) {
  static const std::string kFlag = "--ads";
  for (size_t i = 0; i < extra.size(); ++i) {
    std::string mode;
    // Accepts "--ads nofill" and "--ads=nofill". In the first form `i` is not advanced: the next
    // pass sees "nofill", matches neither form and moves on. A trailing "--ads" gives an empty
    // mode, which is rejected below.
    if (extra[i] == kFlag) mode = i + 1 < extra.size() ? extra[i + 1] : "";
    else if (extra[i].rfind(kFlag + "=", 0) == 0) mode = extra[i].substr(kFlag.size() + 1);
    else continue;
    auto adjustment = ModeAdjustment(mode);
    if (!adjustment) {
      error = "--ads takes succeed, nofill, failshow or auto";
      return false;
    }
    // Replaces the whole override, so of several flags the last one counts and their effects do
    // not add up.
    SetOverride(std::move(*adjustment));
  }
  return true;
}
