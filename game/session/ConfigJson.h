#pragma once
// Lenient readers for the game's JSON tables: a member that is absent or of another type reads
// as its zero value, as the tables' format promises.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace config_json {

// A JSON object, or a discarded value when the text is not one.
nlohmann::json ParseObject(std::string_view text);
int Int(const nlohmann::json& object, const char* key);
std::string String(const nlohmann::json& object, const char* key);
const nlohmann::json& Array(const nlohmann::json& object, const char* key);

}  // namespace config_json
