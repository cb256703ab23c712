#include "engine/platform/SdlBackend.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/GraphicsDevice.h"
#include <epoxy/gl.h>

namespace engine {
namespace {

#ifndef __EMSCRIPTEN__
constexpr Uint32 kMinimisedWaitMs = 100;  // how long a minimised window sleeps between frames
#endif

#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
constexpr bool kOnlyGles = true;
#else
constexpr bool kOnlyGles = false;
#endif

// SDL reads these attributes when it creates the window and context, so they must be set before
// either exists.
void RequestContextAttributes(bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// A window that fits the desktop: the asked-for shape, shrunk if the screen is too small. A
// page's canvas takes the size its CSS gives it, times the device pixel ratio (SDL reads both).
glm::ivec2 FitToDisplay(glm::ivec2 size) {
#ifdef __EMSCRIPTEN__
  return size;
#endif
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return size;
  const float scale = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / static_cast<float>(size.y),
                                0.92f * static_cast<float>(usable.w) / static_cast<float>(size.x)});
  return glm::max(glm::ivec2(glm::vec2(size) * scale), glm::ivec2(1));
}

std::filesystem::path ScreenshotPath() {
  const std::filesystem::path dir = std::filesystem::path(Application::DataPath()) / "Screenshots";
  // The error code keeps a failed folder creation from throwing; SaveScreenshot logs the warning
  // if the image then cannot be written.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::filesystem::path path = dir / (std::string("Screenshot-") + stamp + ".png");
  // The stamp has a resolution of one second, so further shots within that second get -2, -3 and
  // so on instead of overwriting the first.
  for (int n = 2; std::filesystem::exists(path, ec); ++n)
    path = dir / (std::string("Screenshot-") + stamp + "-" + std::to_string(n) + ".png");
  return path;
}

}  // namespace

bool SdlBackend::DisplayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
  // A variable that is set but empty counts as unset.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  // On failure the half-opened backend is destroyed here, and its destructor releases just the
  // parts that Open got as far as creating.
  if (!backend->Open(options, error)) return nullptr;
  return backend;
}

bool SdlBackend::Open(const SdlBackendOptions& options, std::string& error) {
  offscreen_ = options.offscreen;
  if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (offscreen_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  RequestContextAttributes(options.gles || kOnlyGles);
  const glm::ivec2 size = offscreen_ ? options.size : FitToDisplay(options.size);
  const Uint32 flags = SDL_WINDOW_OPENGL | (offscreen_ ? 0u : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot create a GL 3.3 / GLES 3 context: ") + SDL_GetError();
    return false;
  }
  if (offscreen_) SDL_GL_SetSwapInterval(0);
  else if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  device_ = std::make_unique<GraphicsDevice>();
#ifdef __EMSCRIPTEN__
  SDL_AddEventWatch(WatchPageVisibility, this);
#endif
  Log::Info(std::string(offscreen_ ? "offscreen" : "window") + " " + std::to_string(size.x) + "x" +
            std::to_string(size.y) + ", " + device_->Description());
  UpdateSize();
  return true;
}

SdlBackend::~SdlBackend() {
#ifdef __EMSCRIPTEN__
  SDL_DelEventWatch(WatchPageVisibility, this);
#endif
  device_.reset();  // while its context is still current
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::UpdateSize() {
  glm::ivec2 window, drawable;
  SDL_GetWindowSize(window_, &window.x, &window.y);
  SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
  drawable_ = glm::max(drawable, glm::ivec2(1));
  router_.SetWindowSize(window, drawable_);
  Input::SetScreenSize(drawable_);
}

// Before the first frame there is no earlier counter to subtract, so 1/60 s stands in for a
// difference measured from zero.
double SdlBackend::RealFrameSeconds() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = lastCounter_ ? static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency())
                                      : kOffscreenFrameSeconds;
  lastCounter_ = now;
  return seconds;
}

double SdlBackend::BeginFrame(PlatformEvents& events) {
  // A minimised window shows nothing: wait for the event that brings it back instead of
  // spinning. (Phones and browsers stop calling frames by themselves.)
#ifdef __EMSCRIPTEN__
  pageEvents_ = &events;
#else
  if (router_.Minimised()) SDL_WaitEventTimeout(nullptr, static_cast<int>(kMinimisedWaitMs));
#endif
  SDL_Event e;
  while (SDL_PollEvent(&e)) router_.Route(e, events);
  UpdateSize();
  return offscreen_ ? kOffscreenFrameSeconds : RealFrameSeconds();
}

#ifdef __EMSCRIPTEN__
// A hidden page gets no frame until it shows again, so its hidden and shown events are routed
// as they happen, inside the browser's event: time and sound stop at once. The queued copy
// that the next poll reads changes nothing more.
int SDLCALL SdlBackend::WatchPageVisibility(void* self, SDL_Event* e) {
  auto* backend = static_cast<SdlBackend*>(self);
  const bool visibility = e->type == SDL_WINDOWEVENT &&
                          (e->window.event == SDL_WINDOWEVENT_HIDDEN || e->window.event == SDL_WINDOWEVENT_SHOWN);
  if (visibility && backend->pageEvents_) backend->router_.Route(*e, *backend->pageEvents_);
  return 1;
}
#endif

void SdlBackend::SaveScreenshot(const Image& image) {
  const std::string path = ScreenshotPath().string();
  if (image.WritePng(path)) Log::Info("screenshot saved to " + path);
  else Log::Warning("could not save a screenshot to " + path);
}

void SdlBackend::EndFrame() {
  const bool screenshot = router_.TakeScreenshotRequest();
  if (captureRequested_ || screenshot) captured_ = FrameCapture::Read(drawable_);
  captureRequested_ = false;
  if (screenshot) SaveScreenshot(captured_);
  if (offscreen_) glFinish();
  SDL_GL_SwapWindow(window_);
  const int target = Application::TargetFrameRate();
#ifdef __EMSCRIPTEN__
  return;  // the page's animation frame paces it
#endif
  if (offscreen_ || target <= 0) return;
  // The desktop loop's frame cap; vsync alone paces at the display's rate.
  const double budget = 1.0 / target;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

}  // namespace engine
