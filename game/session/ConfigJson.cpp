/*
 * Reads members out of JSON tables, turning malformed text into a discarded value and unusable
 * members into zero, empty text or an empty list.
 */
#include "game/session/ConfigJson.h"

#include <limits>

namespace config_json {

nlohmann::json ParseObject(std::string_view text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return nlohmann::json(nlohmann::json::value_t::discarded);
  return j;
}

int Int(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return 0;
  const auto v = it->get<int64_t>();
  // Out-of-range numbers read as 0 instead of being cut to fit: 3000000000 gives 0.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(v);
}

std::string String(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const nlohmann::json& Array(const nlohmann::json& object, const char* key) {
  // Static because the function returns a reference, which must outlive the call; a found array
  // instead lives only as long as `object`.
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : empty;
}

}  // namespace config_json
