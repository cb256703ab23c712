#pragma once
// Text helpers for the SDK bridge.
#include <map>
#include <string>

#include "game/services/sdk/Hashtable.h"

namespace CUtil {

class _LanguageUtil {
 public:
  // Every entry of the table as text: flags "True"/"False", numbers in decimal, a list as its
  // items joined by ",", a missing value as "".
  static std::map<std::string, std::string> HashtableToDictionary(const Hashtable& table);
  static std::string ValueText(const Hashtable::Value& value);
};

}  // namespace CUtil
