#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON text without throwing: the value, or nothing with `error` set to the parser's own
// message ("[json.exception.parse_error.101] parse error at line 1, column 2: ..."). Builds that
// cannot catch exceptions (the browser's) read bad files through this and recover as any other.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace engine
