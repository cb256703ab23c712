#include "engine/render/GraphicsDevice.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

#if defined(__SANITIZE_ADDRESS__)
#define DD_LEAK_CHECKED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DD_LEAK_CHECKED_BUILD 1
#endif
#endif

#if defined(DD_LEAK_CHECKED_BUILD) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace engine {
namespace {
GraphicsDevice* gCurrent = nullptr;
uint32_t gGeneration = 0;
uint32_t gLastGeneration = 0;

#if defined(DD_LEAK_CHECKED_BUILD) && defined(__linux__)
// The leak check runs after the GL loader's exit handlers have unloaded the driver, and a
// driver's own leaks then have no library name for tools/lsan.supp to match. Sanitizer builds
// keep the loaded DRI drivers mapped until the process ends.
void KeepGlDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepGlDriversLoaded() {}
#endif

std::string GlString(GLenum name) {
  const GLubyte* s = glGetString(name);
  return s ? reinterpret_cast<const char*>(s) : "?";
}
}  // namespace

GraphicsDevice::GraphicsDevice() : gles_(!epoxy_is_desktop_gl()) {
  if (gCurrent) Log::Error("a second graphics device was created while one is current; the first is dropped");
  gCurrent = this;
  gGeneration = ++gLastGeneration;
  description_ = GlString(GL_VERSION) + " | " + GlString(GL_RENDERER);
  renderer_ = std::make_unique<Renderer>();
  KeepGlDriversLoaded();
}

GraphicsDevice::~GraphicsDevice() {
  renderer_.reset();  // its GL objects go while the context still exists
  if (gCurrent == this) {
    gCurrent = nullptr;
    gGeneration = 0;
  }
}

GraphicsDevice* GraphicsDevice::Current() { return gCurrent; }
uint32_t GraphicsDevice::CurrentGeneration() { return gGeneration; }

}  // namespace engine
