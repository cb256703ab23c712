#pragma once
// The device operations the game may need beyond its main flows, as the desktop offers them:
// leaving for the home screen (the window is minimised; nothing happens headless), opening a
// web page (the safe opener of engine::Application: no shell, only web and mail addresses) and
// the system language (from the environment's locale). No game flow calls them.
#include <string>

class PlatformUtil {
 public:
  // Sends the game to the background without closing it.
  static void BackToHome();
  static void OpenUrl(const std::string& lnk);
  // Language and country of the user's first preferred locale, joined by "_" ("en_GB").
  static std::string GetCurrentLanguage();
};
