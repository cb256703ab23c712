/*
 * Draws one camera's view from an already built queue. Render resets the tracked GL state, clears
 * the camera's rectangle, uploads the frame block and all instance data, and then issues one GL
 * call per drawable item. Draw leans on the program and material remembered from the item before
 * it, so neighbours in the queue that share both skip the uniform upload. The two buffers are
 * refilled on each Render, and the counts add up until they are reset.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

Renderer::Renderer()
    : frameBuffer_(GlObject::Kind::Buffer), instanceBuffer_(GlObject::Kind::Buffer) {}

void Renderer::Clear(const CameraView& view) {
  const glm::ivec4& r = view.pixelRect;
  glViewport(r.x, r.y, r.z, r.w);
  glScissor(r.x, r.y, r.z, r.w);
  // glClear ignores the viewport; the scissor is what keeps a camera with a partial rectangle from
  // wiping the rest of the target.
  glEnable(GL_SCISSOR_TEST);
  if (view.clear == ClearMode::Color) {
    glClearColor(view.clearColor.x, view.clearColor.y, view.clearColor.z, view.clearColor.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (view.clear == ClearMode::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

void Renderer::Render(const CameraView& view, const FrameUniforms& frame, const RenderQueue& queue) {
  state_.Reset();  // depth writes on, so the clear reaches the depth buffer
  Clear(view);
  // Forgotten between cameras, so the first draw applies its material in full and no pointer kept
  // from an earlier queue is compared.
  lastProgram_ = nullptr;
  lastMaterial_ = nullptr;

  glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_.Id());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), &frame, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, ShaderProgram::kFrameBlockBinding, frameBuffer_.Id());
  if (queue.InstanceCount() > 0) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
    // Null data allocates the whole store first; each instanced item then fills its own range,
    // starting at its firstInstance.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.InstanceCount() * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
    for (const DrawItem& item : queue.Items())
      if (item.instanced)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(item.firstInstance * sizeof(InstanceData)),
                        static_cast<GLsizeiptr>(item.instanceCount * sizeof(InstanceData)), item.instances);
  }
  for (const DrawItem& item : queue.Items()) Draw(item);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::BindInstances(uint32_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
  // The draw call takes no first instance, so the attribute pointers themselves start at the
  // item's range.
  const size_t base = static_cast<size_t>(firstInstance) * sizeof(InstanceData);
  constexpr GLsizei stride = sizeof(InstanceData);
  // A matrix attribute takes four locations, one per column: column 2 reads 32 bytes past the
  // start of the model matrix.
  for (GLuint c = 0; c < 4; ++c) {
    const GLuint location = MeshBuffers::kInstanceModelLocation + c;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, model) + c * sizeof(glm::vec4)));
    glVertexAttribDivisor(location, 1);
  }
  const GLuint data = MeshBuffers::kInstanceDataLocation;
  glEnableVertexAttribArray(data);
  glVertexAttribPointer(data, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(base + offsetof(InstanceData, data)));
  glVertexAttribDivisor(data, 1);
}

void Renderer::Draw(const DrawItem& item) {
  const Material& m = *item.material;
  ShaderProgram* program = m.Program(item.instanced);
  if (!program || item.mesh->IndexCount() == 0) return;
  state_.SetBlend(m.Blend());
  state_.SetDepthWrite(m.DepthWrite());
  state_.SetCulling(!m.DoubleSided());
  state_.UseProgram(program->Id());
  program->ApplyGlobals();
  // Uniform values belong to the program, so a new program needs them even for the same material.
  // The version catches a material edited since it was last applied.
  if (program != lastProgram_ || &m != lastMaterial_ || m.Version() != lastMaterialVersion_) {
    m.Apply(*program);
    lastProgram_ = program;
    lastMaterial_ = &m;
    lastMaterialVersion_ = m.Version();
  }
  item.mesh->Bind();
  const GLsizei count = item.mesh->IndexCount();
  if (item.instanced) {
    // After the mesh's Bind, because attribute pointers are recorded in the vertex array bound at
    // the time.
    BindInstances(item.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(item.instanceCount));
    stats_.instances += static_cast<int>(item.instanceCount);
  } else {
    if (program->ModelLocation() >= 0) glUniformMatrix4fv(program->ModelLocation(), 1, GL_FALSE, &item.model[0][0]);
    if (program->NormalMatrixLocation() >= 0) {
      // The inverse transpose keeps normals perpendicular under uneven scale: scaling by (2, 1, 1)
      // turns into (0.5, 1, 1) for normals.
      const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix3fv(program->NormalMatrixLocation(), 1, GL_FALSE, &normal[0][0]);
    }
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  }
  ++stats_.drawCalls;
}

}  // namespace engine
