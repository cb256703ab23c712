/*
 * Keeps a list of local-space instances and queues them for drawing as one culled batch. Collect
 * wraps them in a single bounding sphere, moves that to world space and tests it against the view,
 * so they are queued together or not at all. The sphere is kept between draws and made again when
 * the instances or the mesh have changed.
 */
#include "engine/render/InstancedMeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"

namespace engine {

REGISTER_COMPONENT(InstancedMeshRenderer);

void InstancedMeshRenderer::DeclareFields(Fields<InstancedMeshRenderer>& f) {
  f.Add("mesh", &InstancedMeshRenderer::mesh);
  f.Add("primitive", &InstancedMeshRenderer::primitive);
  f.Add("material", &InstancedMeshRenderer::material);
}

const Mesh* InstancedMeshRenderer::GetMesh() const {
  return mesh ? mesh.get() : MeshPrimitives::Get(primitive).get();
}

void InstancedMeshRenderer::SetInstances(std::vector<InstanceData> instances) {
  instances_ = std::move(instances);
  boundsMesh_ = nullptr;
}

// The bounds are marked stale at this call, not at the later writes, so fetch the reference again
// for each round of changes.
std::vector<InstanceData>& InstancedMeshRenderer::EditInstances() {
  boundsMesh_ = nullptr;
  return instances_;
}

void InstancedMeshRenderer::UpdateBounds(const Mesh& m) {
  glm::vec3 lo(0.0f), hi(0.0f);
  std::vector<glm::vec4> spheres;
  spheres.reserve(instances_.size());
  for (const auto& i : instances_) spheres.push_back(m.Bounds().WorldSphere(i.model));
  // Starting from a real sphere keeps the local origin from stretching the box when the instances
  // lie far from it.
  if (!spheres.empty()) lo = hi = glm::vec3(spheres.front());
  for (const auto& s : spheres) {
    lo = glm::min(lo, glm::vec3(s) - s.w);
    hi = glm::max(hi, glm::vec3(s) + s.w);
  }
  // The box round the spheres gives the centre, and the loop below finds the radius. Spheres of
  // radius 1 at x = 0 and x = 4 span -1 to 5, giving centre 2 and radius 3.
  const glm::vec3 center = (lo + hi) * 0.5f;
  float radius = 0;
  for (const auto& s : spheres) radius = std::max(radius, glm::length(glm::vec3(s) - center) + s.w);
  localSphere_ = glm::vec4(center, radius);
  boundsMesh_ = &m;
}

void InstancedMeshRenderer::Collect(RenderQueue& queue, const CameraView& view) {
  const Mesh* m = GetMesh();
  const Material* mat = material.Get();
  if (!m || !mat || instances_.empty()) return;
  if (boundsMesh_ != m) UpdateBounds(*m);
  const glm::mat4& toWorld = transform().LocalToWorld();
  const MeshBounds whole{glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(localSphere_), localSphere_.w};
  const glm::vec4 sphere = whole.WorldSphere(toWorld);
  if (!view.frustum.IntersectsSphere(glm::vec3(sphere), sphere.w)) return;
  const float depth = view.Depth(glm::vec3(sphere));
  // The instances share the depth of the batch's centre, so they are not sorted among themselves
  // by distance.
  for (const auto& i : instances_) queue.AddInstance(*m, *mat, InstanceData{toWorld * i.model, i.data}, depth);
}

}  // namespace engine
