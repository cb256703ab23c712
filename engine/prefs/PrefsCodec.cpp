/*
 * Converts the preference map to a single line of JSON and back. Decode turns away blank text,
 * parses the rest and has ReadRoot check the root, the version and the entries before converting
 * values one by one. A failed check leaves ok false with a reason in problem, while an unsuitable
 * value only puts its key in dropped.
 */
#include "engine/prefs/PrefsCodec.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonText.h"

namespace engine {
namespace {
using nlohmann::json;

constexpr int kVersion = 1;

std::optional<PrefsValue> ToValue(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Unsigned numbers are tested first because is_number_integer is true for them as well. Read as
  // int64_t, 18446744073709551615 would turn into -1 and pass the range check; here it is refused,
  // as is 2147483648.
  if (value.is_number_unsigned()) {
    const auto n = value.get<uint64_t>();
    if (n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(n);
  } else if (value.is_number_integer()) {
    const auto n = value.get<int64_t>();
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(n);
  }
  return std::nullopt;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says where.
std::string WithoutExceptionId(const std::string& what) {
  const auto end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

void ReadRoot(const json& root, PrefsSnapshot& out) {
  if (!root.is_object()) {
    out.problem = "not a JSON object";
    return;
  }
  const auto version = root.find("version");
  // A missing or different version refuses the whole file, before any entry is read.
  if (version == root.end() || *version != kVersion) {
    out.problem = "no \"version\":1";
    return;
  }
  const auto entries = root.find("entries");
  if (entries == root.end() || !entries->is_object()) {
    out.problem = "no \"entries\" object";
    return;
  }
  for (const auto& [key, value] : entries->items()) {
    if (auto v = ToValue(value)) out.entries.emplace(key, std::move(*v));
    else out.dropped.push_back(key);
  }
  // Set last, so each early return above leaves it false; dropped keys do not prevent it.
  out.ok = true;
}
}  // namespace

std::string PrefsCodec::Encode(const PrefsMap& entries) {
  json object = json::object();
  // Visiting stores each value as its own JSON type, which is how ToValue later tells the kinds
  // apart.
  for (const auto& entry : entries) std::visit([&](const auto& v) { object[entry.first] = v; }, entry.second);
  const json root = {{"version", kVersion}, {"entries", std::move(object)}};
  // With the library's default strict handler, dump would throw on invalid UTF-8.
  return root.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

PrefsSnapshot PrefsCodec::Decode(std::string_view text) {
  PrefsSnapshot out;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    out.problem = "empty file";
    return out;
  }
  std::string error;
  if (const auto root = ParseJson(text, error)) ReadRoot(*root, out);
  else out.problem = WithoutExceptionId(error);
  return out;
}

}  // namespace engine
