#pragma once
// The text form of the preference store. A file is one JSON object:
//   {"entries":{"car":"red","coins":120},"version":1}
// Under "entries" each key maps to a 32-bit signed integer (a JSON integer) or a string (a JSON
// string); the JSON type of the value says which kind the key holds, so a key cannot hold both.
// Reading drops, one by one, entries of any other type (fractions, booleans, null, arrays,
// objects, integers outside the 32-bit range) and keeps the rest.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefsValue = std::variant<int32_t, std::string>;
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// What one file of the store held.
struct PrefsSnapshot {
  bool ok = false;
  std::string problem;               // why the text is not a store, when !ok
  PrefsMap entries;
  std::vector<std::string> dropped;  // keys left out because their values had the wrong type
};

class PrefsCodec {
 public:
  // Bytes that are not valid UTF-8 (in keys or values) are written as U+FFFD.
  static std::string Encode(const PrefsMap& entries);
  // Never throws: text that is not a store comes back with ok == false and the problem.
  static PrefsSnapshot Decode(std::string_view text);
};

}  // namespace engine
