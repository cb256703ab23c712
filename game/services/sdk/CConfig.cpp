/*
 * Looks settings up in one JSON document, adding the platform suffix to the name on every lookup.
 * The document is loaded by the first lookup and an empty object is kept after a failure, so the
 * error is not logged again until Reset.
 */
#include "game/services/sdk/CConfig.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace CUtil {
namespace {
constexpr const char* kResource = "sdkconfig";

// Strings come back without quotes; other values become their JSON text, such as 5 to "5", where
// get would throw.
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

nlohmann::json Load() {
  auto text = engine::Resources::LoadText(kResource);
  // Missing text gives null and malformed text gives a discarded value; neither is an object, so
  // both reach the error below.
  nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (doc.is_object()) return doc;
  engine::Log::Error(std::string("the SDK configuration \"") + kResource + "\" is missing or not a JSON object");
  return nlohmann::json::object();
}
}  // namespace

std::optional<nlohmann::json> CConfig::_json;

const nlohmann::json& CConfig::json() {
  if (!_json) _json = Load();
  return *_json;
}

std::optional<std::string> CConfig::Get(const std::string& arg) {
  auto it = json().find(arg + platform());
  if (it == json().end()) return std::nullopt;
  return Text(*it);
}

std::optional<std::vector<std::string>> CConfig::GetArray(const std::string& arg) {
  auto it = json().find(arg + platform());
  if (it == json().end() || !it->is_array()) return std::nullopt;
  std::vector<std::string> items;
  for (const auto& item : *it) items.push_back(Text(item));
  return items;
}

// References returned by json() are invalid after this.
void CConfig::Reset() { _json.reset(); }

}  // namespace CUtil
