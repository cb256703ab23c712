/*
 * Forwards text to the SDK and answers the two picture calls with a warning.
 */
#include "game/services/platform/_Share.h"

#include "engine/core/Log.h"
#include "game/services/sdk/HollyfenSDK.h"

namespace CUtil {

void _Share::ShareText(const std::string& title, const std::string& content, const std::string&) {
  HollyfenSDK::ShareText(title, title, content);
}

// Only the title reaches the log; the content and the address are left unnamed and unused.
void _Share::ShareImage(const std::string& title, const std::string&, const std::string&) {
  engine::Log::Warning("sharing an image is not offered; \"" + title + "\" was not shared");
}

void _Share::ShareScreenShoot(const std::string& title, const std::string&) {
  engine::Log::Warning("sharing a screenshot is not offered; \"" + title + "\" was not shared");
}

}  // namespace CUtil
