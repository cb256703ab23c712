#pragma once
// The GL context the platform has made current, as the renderer sees it. The platform creates
// one right after creating and binding its context, and destroys it just before deleting the
// context. GL objects remember the generation of the device they were made under (GlObject):
// objects of a context that is gone are never handed to GL again and are made anew on next use,
// so resources cached across contexts (tests open many) stay valid.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Renderer;

class GraphicsDevice {
 public:
  // Under the context current now; tells desktop GL from OpenGL ES / WebGL by itself.
  GraphicsDevice();
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  static GraphicsDevice* Current();
  // Generation of the current device, 0 when there is none; never reused.
  static uint32_t CurrentGeneration();

  bool IsGles() const { return gles_; }
  // "GL version | renderer", for the log.
  const std::string& Description() const { return description_; }
  Renderer& GetRenderer() { return *renderer_; }

 private:
  bool gles_ = false;
  std::string description_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
