#pragma once
// One compiled and linked variant of a shader, with the locations of its uniforms. Uniforms of
// the "Frame" block (camera, light, fog) come from the renderer's uniform buffer at binding 0.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/GlObject.h"

namespace engine {

class ShaderProgram {
 public:
  static constexpr uint32_t kFrameBlockBinding = 0;

  // Null on failure, with the compiler's or linker's messages in `log`.
  static std::unique_ptr<ShaderProgram> Build(const std::string& vertexSource, const std::string& fragmentSource,
                                              std::string& log);

  uint32_t Id() const { return program_.Id(); }
  // -1 when the program does not use the uniform.
  int Location(const std::string& name) const;
  int ModelLocation() const { return model_; }
  int NormalMatrixLocation() const { return normalMatrix_; }
  // Uploads the global shader floats this program uses if they changed since it last did.
  // The program must be in use.
  void ApplyGlobals();

 private:
  ShaderProgram() = default;
  void ReadUniforms();

  GlObject program_;
  std::unordered_map<std::string, int> uniforms_;
  int model_ = -1;
  int normalMatrix_ = -1;
  uint64_t globalsVersion_ = 0;
};

}  // namespace engine
