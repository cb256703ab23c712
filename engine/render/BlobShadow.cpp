/*
 * Places a flat patch on the ground below an object. Each Collect() call derives the object's
 * height above groundHeight, takes the patch's alpha and size from it, and queues one plane
 * instance for the camera being drawn.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {
constexpr float kLift = 0.02f;  // above the ground, against depth fighting
}

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::DeclareFields(Fields<BlobShadow>& f) {
  f.Add("size", &BlobShadow::size);
  f.Add("opacity", &BlobShadow::opacity);
  f.Add("groundHeight", &BlobShadow::groundHeight);
  f.Add("fadeHeight", &BlobShadow::fadeHeight);
  f.Add("material", &BlobShadow::material);
}

void BlobShadow::Collect(RenderQueue& queue, const CameraView& view) {
  const Material* mat = material.Get();
  if (!mat) return;
  const glm::vec3 p = transform().Position();
  // With the defaults and the object 1.5 above the ground, rise is 0.5, so alpha is 0.45 * 0.5 =
  // 0.225 and the patch is 1.25 times its size. The lower bound on fadeHeight keeps a zero from
  // dividing.
  const float rise = std::clamp((p.y - groundHeight) / std::max(fadeHeight, 1e-3f), 0.0f, 1.0f);
  const float alpha = opacity * (1 - rise);
  if (alpha <= 0) return;
  const glm::vec3 forward = transform().Forward();
  // Only the heading is used, so the patch stays level when the object pitches or rolls.
  const float yaw = std::atan2(forward.x, forward.z);
  const glm::vec3 center(p.x, groundHeight + kLift, p.z);
  const glm::vec2 extent = size * (1 + rise * 0.5f);
  if (!view.frustum.IntersectsSphere(center, std::max(extent.x, extent.y))) return;
  glm::mat4 m = glm::translate(glm::mat4(1.0f), center);
  m = glm::rotate(m, yaw, glm::vec3(0, 1, 0));
  m = glm::scale(m, glm::vec3(extent.x, 1, extent.y));
  queue.AddInstance(*MeshPrimitives::Get(PrimitiveShape::Plane), *mat, InstanceData{m, glm::vec4(alpha, 0, 0, 0)},
                    view.Depth(center));
}

}  // namespace engine
