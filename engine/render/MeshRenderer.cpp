/*
 * Offers one mesh and material to the render queue when the mesh's world sphere meets the view
 * frustum.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::DeclareFields(Fields<MeshRenderer>& f) {
  f.Add("mesh", &MeshRenderer::mesh);
  f.Add("primitive", &MeshRenderer::primitive);
  f.Add("material", &MeshRenderer::material);
}

// A set mesh wins over the built-in shape.
const Mesh* MeshRenderer::GetMesh() const { return mesh ? mesh.get() : MeshPrimitives::Get(primitive).get(); }

void MeshRenderer::Collect(RenderQueue& queue, const CameraView& view) {
  const Mesh* m = GetMesh();
  const Material* mat = material.Get();
  if (!m || !mat) return;
  const glm::mat4& model = transform().LocalToWorld();
  const glm::vec4 sphere = m->Bounds().WorldSphere(model);
  if (!view.frustum.IntersectsSphere(glm::vec3(sphere), sphere.w)) return;
  // Depth is taken at the sphere's centre, which may lie away from the object's origin.
  const float depth = view.Depth(glm::vec3(sphere));
  // Particle systems pass their colour where this instance passes all ones.
  if (mat->Instancing()) queue.AddInstance(*m, *mat, InstanceData{model, glm::vec4(1.0f)}, depth);
  else queue.Add(*m, *mat, model, depth);
}

}  // namespace engine
