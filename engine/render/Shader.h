#pragma once
// A shader resource: one GLSL source file ("Shaders/Lit" is content/Shaders/Lit.glsl) written
// in the common subset of GLSL 3.30 core and GLSL ES 3.00, holding both stages:
//
//   #pragma keywords CHECKER TEXTURED     // the keywords materials may switch on
//   #ifdef VERTEX
//   ... vertex stage ...
//   #endif
//   #ifdef FRAGMENT
//   ... fragment stage ...
//   #endif
//
// The loader puts the version line (and precision for GLSL ES) in front, defines the stage and
// the variant's keywords, and declares the "Frame" block (FrameUniforms.h). The engine adds the
// keyword INSTANCED itself for instanced draws, where the model matrix is the vertex attribute
// a_instanceModel (location 6) and a_instanceData (location 10) holds per-instance values.
// Variants are compiled on first use, once per graphics device.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/ShaderProgram.h"

namespace engine {

class Shader {
 public:
  Shader(std::string path, std::string source);

  const std::string& Path() const { return path_; }
  const std::vector<std::string>& DeclaredKeywords() const { return declared_; }
  bool Declares(std::string_view keyword) const;

  // The program for these keywords (sorted) under the current device; null when it does not
  // build (logged once per variant and device) or when there is no device.
  ShaderProgram* Variant(const std::vector<std::string>& keywords, bool instanced) const;
 private:
  // The full text given to GL for one stage of one variant.
  std::string StageSource(bool vertexStage, const std::vector<std::string>& keywords, bool instanced, bool gles) const;

  struct Compiled {
    uint32_t generation = 0;
    std::unique_ptr<ShaderProgram> program;  // null when it failed
  };

  std::string path_;
  std::string source_;
  std::vector<std::string> declared_;
  mutable std::unordered_map<std::string, Compiled> variants_;
};

}  // namespace engine
