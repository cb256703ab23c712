#pragma once
// What the game may ask of the device: build kind, version, platform, network, opening web
// pages, the window, the language, the clipboard, quitting. Opening a URL never passes through
// a shell; every URL asked for is recorded (tests read the record) and handed to the platform's
// opener when there is one (a window's app has UrlOpener; headless there is none). Minimise
// requests and clipboard texts are recorded too.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Application {
 public:
  static bool IsDevelopmentBuild();
  static std::string Version();
  static std::string PlatformName();
  static const std::string& PackageId();
  static void SetPackageId(std::string id);

  // A real check (an interface that is up, running, not loopback, with an address; in a
  // browser, its online flag), unless a setting overrides it.
  static NetworkReachability InternetReachability();
  static void SetNetworkOverride(std::optional<bool> reachable);

  // Only http, https and mailto addresses are opened; returns whether it was handed on (to the
  // opener set here; in a browser, without one, to a new tab).
  static bool OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();
  static void SetURLOpener(std::function<bool(const std::string&)> opener);

  // Sends the game to the background the desktop way: the window is minimised. Without a
  // window (headless) nothing happens. Returns whether there was a window.
  static bool MinimizeWindow();
  static int MinimizeRequests();
  // The user's first preferred language from the environment's locale, as language and
  // optional country joined by "_" ("en_GB", "de"); "en" when the locale names none.
  static std::string PreferredLanguage();
  // Puts `text` on the system clipboard where there is a window; always recorded.
  static void SetClipboardText(const std::string& text);
  static const std::string& ClipboardText();

  static void Quit();
  // Frames per second the desktop loop aims for; -1 (the default): as fast as vsync allows.
  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  static const std::string& DataPath();
  static void SetDataPath(std::string path);
};

}  // namespace engine
