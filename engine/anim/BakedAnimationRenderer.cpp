#include "engine/anim/BakedAnimationRenderer.h"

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
  InstanceData instance{transform().LocalToWorld(), glm::vec4(-1, 0, 0, 0)};
  const Material* m = material.Get();
  const BakedAnimationSet* set = control_ ? control_->BakedSet().get() : nullptr;
  if (!m || !set) return instance;
  const int current = set->IndexOf(m->GetTexture("_AnimMap"));
  if (current < 0) return instance;
  const int previous = m->IsKeywordEnabled("_CCROSS_FADE") ? set->IndexOf(m->GetTexture("_CrossFadeAnimMap")) : -1;
  instance.data = glm::vec4(static_cast<float>(current + kMaxClips * (previous + 1)), m->GetFloat("_TM"),
                            m->GetFloat("_CrossFadeLerp"), m->GetFloat("_CrossFadeTM"));
  return instance;
}

void BakedAnimationRenderer::Collect(RenderQueue& queue, const CameraView& view) {
  const CAnimationControl* control = control_;
  if (!mesh || !control || !control->BakedSet()) return;
  const auto crowd = control->BakedSet()->CrowdMaterial(control->clipMaterial);
  if (!crowd) return;
  const glm::mat4& model = transform().LocalToWorld();
  const glm::vec4 sphere = mesh->Bounds().WorldSphere(model);
  if (!view.frustum.IntersectsSphere(glm::vec3(sphere), sphere.w * kBoundsGrowth)) return;
  queue.AddInstance(*mesh, *crowd, Instance(), view.Depth(glm::vec3(sphere)));
}

}  // namespace engine
