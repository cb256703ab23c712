#include "engine/render/GlState.h"

#include <epoxy/gl.h>

namespace engine {

void GlState::Reset() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // Our view is left-handed (+X on the right of the screen while looking down +Z), so faces
  // whose outward normal is the usual right-handed cross product appear clockwise.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(0);
  glBindVertexArray(0);
  blend_ = BlendMode::Opaque;
  depthWrite_ = true;
  cull_ = true;
  program_ = 0;
}

void GlState::SetBlend(BlendMode mode) {
  if (mode == blend_) return;
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
  } else {
    if (blend_ == BlendMode::Opaque) glEnable(GL_BLEND);
    // Colour blends by alpha or adds; destination alpha stays as it was.
    if (mode == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  }
  blend_ = mode;
}

void GlState::SetDepthWrite(bool on) {
  if (on == depthWrite_) return;
  glDepthMask(on ? GL_TRUE : GL_FALSE);
  depthWrite_ = on;
}

void GlState::SetCulling(bool cullBackFaces) {
  if (cullBackFaces == cull_) return;
  if (cullBackFaces) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  cull_ = cullBackFaces;
}

void GlState::UseProgram(uint32_t program) {
  if (program == program_) return;
  glUseProgram(program);
  program_ = program;
}

}  // namespace engine
