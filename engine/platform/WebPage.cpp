#include "engine/platform/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <optional>

namespace engine {
namespace {
struct PageState {
  std::function<nlohmann::json()> query;
  std::optional<int> exitStatus;
  std::string answer;  // the last dd_state() text; lives until the next call
  double workMs = 0;
  long long workFrames = 0;
};
PageState& S() {
  static PageState s;
  return s;
}
}  // namespace

std::string WebPage::StoreDir() {
  char dir[256];
  EM_ASM({ stringToUTF8(Module.ddStoreDir, $0, $1); }, dir, static_cast<int>(sizeof dir));
  return dir;
}

void WebPage::SyncStore() { EM_ASM({ Module.ddSyncStore(); }); }

void WebPage::ReportExit(int status) {
  S().exitStatus = status;
  EM_ASM({ Module.ddExit($0); }, status);
}

void WebPage::SetStateQuery(std::function<nlohmann::json()> query) { S().query = std::move(query); }

void WebPage::CountWork(double milliseconds, int frames) {
  S().workMs += milliseconds;
  S().workFrames += frames;
}

bool WebPage::Online() { return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0; }

bool WebPage::OpenInNewTab(const std::string& url) {
  // With "noopener" window.open answers null whether or not the tab opened, so there is
  // nothing to check: the browser shows its own notice when it blocks the tab.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
}

void WebPage::Vibrate(int milliseconds) { emscripten_vibrate(milliseconds); }

}  // namespace engine

// The page's state query: the game's state as JSON text, with "exit" once the run has ended.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dd_state() {
  auto& s = engine::S();
  nlohmann::json state = s.query ? s.query() : nlohmann::json::object();
  if (s.exitStatus) state["exit"] = *s.exitStatus;
  state["work"] = {{"ms", s.workMs}, {"frames", s.workFrames}};
  s.answer = state.dump();
  return s.answer.c_str();
}
#endif
