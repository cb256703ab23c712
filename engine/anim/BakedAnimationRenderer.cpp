/*
 * Submits one instance per visible object to a crowd shared through its clip set. The player found
 * in Awake supplies the pose, the clip set and the clip material, so without one nothing is drawn.
 */
#include "engine/anim/BakedAnimationRenderer.h"

#include "engine/anim/BakedCrowd.h"
#include "engine/anim/CAnimationControl.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"

namespace engine {

REGISTER_COMPONENT(BakedAnimationRenderer);

void BakedAnimationRenderer::DeclareFields(Fields<BakedAnimationRenderer>& f) {
  f.Add("mesh", &BakedAnimationRenderer::mesh);
  f.Add("material", &BakedAnimationRenderer::material);
}

void BakedAnimationRenderer::Awake() { control_ = GetComponent<CAnimationControl>(); }

InstanceData BakedAnimationRenderer::Instance() const {
  const glm::vec4 pose = control_ ? control_->Pose() : kRestPose;
  // The pose's own w is dropped, and the look takes its place.
  return {transform().LocalToWorld(), {pose.x, pose.y, pose.z, look_}};
}

const BakedCrowd* BakedAnimationRenderer::Crowd() {
  const BakedAnimationSet* set = control_ ? control_->BakedSet().get() : nullptr;
  if (!set || !mesh) return nullptr;
  // Keeps the crowd between frames and asks the set, which takes a lock, only when the mesh or
  // clip material has changed.
  if (!crowd_ || crowd_->SourceMesh() != mesh || crowd_->BaseMaterial() != control_->clipMaterial)
    crowd_ = set->Crowd(control_->clipMaterial, mesh);
  return crowd_.get();
}

void BakedAnimationRenderer::Collect(RenderQueue& queue, const CameraView& view) {
  const BakedCrowd* crowd = Crowd();
  if (!crowd) return;
  const glm::mat4& model = transform().LocalToWorld();
  const glm::vec4 sphere = mesh->Bounds().WorldSphere(model);
  // Culled objects leave before their pose is fetched.
  if (!view.frustum.IntersectsSphere(glm::vec3(sphere), sphere.w * kBoundsGrowth)) return;
  const InstanceData instance = Instance();
  const bool fading = instance.data.y >= 0;
  queue.AddInstance(crowd->DrawMesh(), crowd->MaterialFor(fading), instance, view.Depth(glm::vec3(sphere)));
}

}  // namespace engine
