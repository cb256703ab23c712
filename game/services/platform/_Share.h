#pragma once
// Sharing from the game. A text goes through the publisher's SDK, which shows the system's share
// sheet (the desktop stand-in records it and puts the text on the clipboard). Images and
// screenshots are not offered: those calls only say so in the log.
#include <string>

namespace CUtil {

class _Share {
 public:
  // The title serves as the share sheet's title and as the shared title; `url` is not sent.
  static void ShareText(const std::string& title, const std::string& content, const std::string& url);
  static void ShareImage(const std::string& title, const std::string& content, const std::string& url);
  static void ShareScreenShoot(const std::string& title, const std::string& url);
};

}  // namespace CUtil
