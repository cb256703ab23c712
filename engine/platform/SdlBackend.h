#pragma once
// A window with a GL context (desktop GL 3.3 core; OpenGL ES 3 where the platform has only
// that), or the same without a display through SDL's "offscreen" video driver, for tests and
// screenshots. The window is portrait by default, resizable and HiDPI-aware: the viewport is
// the drawable size in pixels. Vsync is adaptive where the driver allows, plain otherwise;
// Application::SetTargetFrameRate caps the rate below the display's. Offscreen frames advance
// a fixed 1/60 s so pictures after N frames are repeatable.
#include <SDL.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/SdlEventRouter.h"

namespace engine {

class GraphicsDevice;

struct SdlBackendOptions {
  bool offscreen = false;
  // OpenGL ES 3 even on the desktop, to see shaders the way phones and browsers compile them.
  bool gles = false;
  glm::ivec2 size{540, 960};
  std::string title = "DeadDrift";
};

class SdlBackend : public PlatformBackend {
 public:
  static constexpr double kOffscreenFrameSeconds = 1.0 / 60.0;

  // Null with the reason in `error` when no window or GL context can be made.
  static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string& error);
  // Whether a window could be shown here (on Linux desktops: DISPLAY or WAYLAND_DISPLAY is set).
  static bool DisplayAvailable();
  ~SdlBackend() override;

  double BeginFrame(PlatformEvents& events) override;
  void EndFrame() override;
  void RequestCapture() override { captureRequested_ = true; }
  Image TakeCapture() override { return std::move(captured_); }

 private:
  SdlBackend() = default;
  bool Open(const SdlBackendOptions& options, std::string& error);
  void UpdateSize();
  double RealFrameSeconds();
  void SaveScreenshot(const Image& image);
#ifdef __EMSCRIPTEN__
  static int SDLCALL WatchPageVisibility(void* self, SDL_Event* e);
  PlatformEvents* pageEvents_ = nullptr;  // the app's, from the first frame on
#endif

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GraphicsDevice> device_;
  SdlEventRouter router_;
  glm::ivec2 drawable_{1, 1};
  bool offscreen_ = false;
  bool videoStarted_ = false;
  bool captureRequested_ = false;
  Image captured_;
  uint64_t lastCounter_ = 0;
};

}  // namespace engine
