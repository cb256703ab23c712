#include "engine/platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/WebPage.h"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// A page that draws nothing still yields to the browser between slices, so it stays responsive.
constexpr double kSliceMilliseconds = 12;

struct PageLoop {
  std::function<bool()> frame;
  std::function<int()> done;
  FramePacing pacing;
};

void Tick(void* arg) {
  auto& loop = *static_cast<PageLoop*>(arg);
  const double start = emscripten_get_now();
  bool more = loop.frame();
  int frames = 1;
  for (; more && loop.pacing == FramePacing::AsFastAsItGoes && emscripten_get_now() - start < kSliceMilliseconds; ++frames)
    more = loop.frame();
  WebPage::CountWork(emscripten_get_now() - start, frames);
  if (more) return;
  emscripten_cancel_main_loop();
  WebPage::ReportExit(loop.done());
}
}  // namespace

int FrameLoop::Run(std::function<bool()> frame, std::function<int()> done, FramePacing pacing) {
  static PageLoop loop;
  loop = {std::move(frame), std::move(done), pacing};
  emscripten_set_main_loop_arg(Tick, &loop, 0, true);
  return 0;  // not reached: the call above unwinds to the browser
}
#else
int FrameLoop::Run(std::function<bool()> frame, std::function<int()> done, FramePacing) {
  while (frame()) {
  }
  return done();
}
#endif

}  // namespace engine
