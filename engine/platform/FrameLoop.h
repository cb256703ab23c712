#pragma once
// Runs the app's frames the way the platform wants them run. On the desktop a plain loop calls
// `frame` until it returns false, then `done`, and returns what `done` returns. In a browser
// page the page's animation frame calls `frame` instead: Run never returns to its caller (whose
// stack stays as it is, so objects on it live on), and `done`'s status goes to the page
// (WebPage::ReportExit).
#include <functional>

namespace engine {

enum class FramePacing {
  Display,         // one frame per display refresh (a window)
  AsFastAsItGoes,  // nothing is shown: in a page, as many frames as fit in a slice of each refresh
};

class FrameLoop {
 public:
  static int Run(std::function<bool()> frame, std::function<int()> done, FramePacing pacing);
};

}  // namespace engine
