/*
 * Turns parameter table values into plain text: HashtableToDictionary runs ValueText on each
 * entry, and the resulting map is sorted by key.
 */
#include "game/services/sdk/_LanguageUtil.h"

#include <sstream>
#include <type_traits>

namespace CUtil {

std::string _LanguageUtil::ValueText(const Hashtable::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // The branch is picked at compile time for each type. Flags need their own, as a stream
        // would print 1 or 0, and the empty value and the list cannot be streamed at all.
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
          std::string out;
          // The comma goes in front of an item once there is text before it, so {"a","b"} gives
          // "a,b" with none trailing.
          for (const auto& item : v) out += (out.empty() ? "" : ",") + item;
          return out;
        } else {
          std::ostringstream out;
          out << v;
          return out.str();
        }
      },
      value);
}

std::map<std::string, std::string> _LanguageUtil::HashtableToDictionary(const Hashtable& table) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : table.Entries()) out[key] = ValueText(value);
  return out;
}

}  // namespace CUtil
