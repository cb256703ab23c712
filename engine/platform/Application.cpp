/*
 * Answers the game's questions about the device and passes its requests on to SDL, the system or
 * the browser page. What is set or recorded lives in one process-wide State reached through S(),
 * so it outlasts any single App. Accepted URLs, clipboard texts and minimise requests are recorded
 * before the platform is tried, so the record shows what was asked for even where nothing could be
 * done.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WebPage.h"

namespace engine {
namespace {
struct State {
  std::optional<bool> networkOverride;
  std::vector<std::string> opened;
  std::function<bool(const std::string&)> opener;
  std::string dataPath;
  std::string packageId;
  std::string clipboard;
  int minimizeRequests = 0;
  int targetFrameRate = -1;
};
// Built on first use, so it is ready even for a call made while other globals are being
// constructed.
State& S() {
  static State s;
  return s;
}

#ifdef __EMSCRIPTEN__
bool HasUsableInterface() { return WebPage::Online(); }
#else
// Looks only at the state of the interfaces and sends nothing, so a local network without internet
// access counts as usable too.
bool HasUsableInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // getifaddrs may list an interface without an address, and the family is read through this
    // pointer below.
    if (!a->ifa_addr) continue;
    const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    const int family = a->ifa_addr->sa_family;
    found = up && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return found;
}
#endif

bool IsOpenableScheme(const std::string& url) {
  for (const char* scheme : {"https://", "http://", "mailto:"})
    if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
  return false;
}
}  // namespace

bool Application::IsDevelopmentBuild() {
#ifdef DD_DEVELOPMENT_BUILD
  return true;
#else
  return false;
#endif
}

std::string Application::Version() { return DD_VERSION; }

// Android is tested before Linux because its compilers define __linux__ as well.
std::string Application::PlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__EMSCRIPTEN__)
  return "WebGL";
#elif defined(__linux__)
  return "Linux";
#else
  return "Unknown";
#endif
}

const std::string& Application::PackageId() { return S().packageId; }
void Application::SetPackageId(std::string id) { S().packageId = std::move(id); }

NetworkReachability Application::InternetReachability() {
  const bool reachable = S().networkOverride.value_or(HasUsableInterface());
  // The kind of connection is not examined: whatever is reachable is reported as a local network,
  // never as carrier data.
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::SetNetworkOverride(std::optional<bool> reachable) { S().networkOverride = reachable; }

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableScheme(url)) {
    Log::Warning("refusing to open '" + url + "': only http, https and mailto addresses are opened");
    return false;
  }
  // Only addresses that passed the scheme test are recorded, whether or not opening them then
  // succeeds.
  S().opened.push_back(url);
  // An opener that is set has the final word: its result is returned, and the browser tab is not
  // tried after it.
  if (S().opener) return S().opener(url);
#ifdef __EMSCRIPTEN__
  return WebPage::OpenInNewTab(url);
#else
  Log::Info("no browser without a window: " + url + " is not shown");
  return false;
#endif
}

const std::vector<std::string>& Application::OpenedURLs() { return S().opened; }
void Application::SetURLOpener(std::function<bool(const std::string&)> opener) { S().opener = std::move(opener); }

bool Application::MinimizeWindow() {
  ++S().minimizeRequests;
  // The game's one window is the one its GL context draws into; none without a window.
  SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
  if (!window) return false;
  SDL_MinimizeWindow(window);
  return true;
}

int Application::MinimizeRequests() { return S().minimizeRequests; }

std::string Application::PreferredLanguage() {
  std::string out;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null, so an empty list is caught here.
    // "pt" with country "BR" gives "pt_BR". The list is one allocation, released by a single
    // SDL_free.
    if (locales[0].language) {
      out = locales[0].language;
      if (locales[0].country) out += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
  }
  return out.empty() ? "en" : out;
}

void Application::SetClipboardText(const std::string& text) {
  S().clipboard = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
    Log::Warning(std::string("cannot put the text on the clipboard: ") + SDL_GetError());
}

// Returns the last text the game set, not the system clipboard, so text copied in another program
// does not show up here.
const std::string& Application::ClipboardText() { return S().clipboard; }

void Application::Quit() {
  // Does nothing without a current engine. Otherwise it only makes a request, which
  // App::ShouldQuit picks up.
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

// Zero and negative rates all become -1, so readers have a single value to test for "no target".
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps > 0 ? fps : -1; }
int Application::TargetFrameRate() { return S().targetFrameRate; }

const std::string& Application::DataPath() { return S().dataPath; }
void Application::SetDataPath(std::string path) { S().dataPath = std::move(path); }

}  // namespace engine
