#pragma once
// Fixed answers about the player's region, and whether the EU consent rules apply to them.
#include <string>

namespace CUtil {

class _SystemUtil {
 public:
  static std::string _country() { return "cn"; }
  static std::string _language() { return "zh"; }
  // Whether the player is an EU member's resident, as the publisher's SDK answers.
  static bool gdprMember();
};

}  // namespace CUtil
