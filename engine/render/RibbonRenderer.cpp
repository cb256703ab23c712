/*
 * Feeds a ribbon strip from world points and turns its quads into instanced draws. Points enter
 * through AddPoint and age out in Update, both on the same clock that Collect uses for opacity.
 * Before Awake makes the strip, these calls do nothing.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderQueue.h"

namespace engine {

REGISTER_COMPONENT(RibbonRenderer);

void RibbonRenderer::DeclareFields(Fields<RibbonRenderer>& f) {
  f.Add("width", &RibbonRenderer::width);
  f.Add("minSpacing", &RibbonRenderer::minSpacing);
  f.Add("lifetime", &RibbonRenderer::lifetime);
  f.Add("fade", &RibbonRenderer::fade);
  f.Add("capacity", &RibbonRenderer::capacity);
  f.Add("color", &RibbonRenderer::color);
  f.Add("material", &RibbonRenderer::material);
}

void RibbonRenderer::Awake() {
  strip_ = std::make_unique<RibbonStrip>(capacity, RibbonStrip::Settings{width, minSpacing, lifetime, fade});
}

void RibbonRenderer::Update() {
  if (strip_) strip_->Expire(Time::Now());
}

void RibbonRenderer::AddPoint(const glm::vec3& world) {
  if (strip_) strip_->Add(world, Time::Now());
}

void RibbonRenderer::Break() {
  if (strip_) strip_->Break();
}

void RibbonRenderer::Collect(RenderQueue& queue, const CameraView& view) {
  const Material* mat = material.Get();
  if (!mat || !strip_ || strip_->Count() < 2) return;
  const Mesh& quad = *MeshPrimitives::Get(PrimitiveShape::Quad);
  strip_->Quads(Time::Now(), [&](const RibbonQuad& q) {
    // Midpoint of a diagonal, with the whole diagonal as radius: a 3 by 4 quad is tested with
    // radius 5, though its corners lie 2.5 away.
    const glm::vec3 center = (q.olderLeft + q.newerRight) * 0.5f;
    if (!view.frustum.IntersectsSphere(center, glm::distance(q.olderLeft, q.newerRight))) return;
    // Each column is one corner, position in xyz and opacity in w, so this matrix is not a
    // transform.
    const glm::mat4 corners(glm::vec4(q.olderLeft, q.olderAlpha), glm::vec4(q.olderRight, q.olderAlpha),
                            glm::vec4(q.newerLeft, q.newerAlpha), glm::vec4(q.newerRight, q.newerAlpha));
    queue.AddInstance(quad, *mat, InstanceData{corners, color}, view.Depth(center));
  });
}

}  // namespace engine
