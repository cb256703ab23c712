/*
 * Turns a camera component's fields and transform into matrices, and converts points between the
 * world and the screen. PixelRect() is the base of the rest: it fixes the aspect ratio, which
 * shapes the projection, and both directions of conversion measure pixels from it. View() gathers
 * the results into one snapshot for a frame. The lens shift enters in ProjectionMatrix() and is
 * taken out again in ScreenToNdc(), so the two must change together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::DeclareFields(Fields<Camera>& f) {
  f.Add("fieldOfView", &Camera::fieldOfView);
  f.Add("nearClipPlane", &Camera::nearClipPlane);
  f.Add("farClipPlane", &Camera::farClipPlane);
  f.Add("clearFlags", &Camera::clearFlags);
  f.Add("backgroundColor", &Camera::backgroundColor);
  f.Add("depth", &Camera::depth);
  f.Add("cullingMask", &Camera::cullingMask);
  f.Add("viewportRect", &Camera::viewportRect);
  f.Add("lensShift", &Camera::lensShift);
}

void Camera::OnEnable() { RenderSystem::Join(*this); }

void Camera::OnDisable() { RenderSystem::Leave(*this); }

Camera* Camera::Main() {
  Scene* scene = Engine::ActiveScene();
  auto* system = scene ? scene->FindSystem<RenderSystem>() : nullptr;
  if (!system) return nullptr;
  // Only enabled cameras are in this list, as OnEnable() joins it and OnDisable() leaves it.
  for (Camera* c : system->Cameras())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

glm::ivec4 Camera::PixelRect() const {
  const glm::vec2 screen = Input::ScreenSize();
  const glm::vec4 r = glm::clamp(viewportRect, 0.0f, 1.0f);
  const int x = static_cast<int>(std::lround(r.x * screen.x));
  const int y = static_cast<int>(std::lround(r.y * screen.y));
  // The size is cut at the screen's edge: on a screen 800 wide, x = 0.75 with width 0.5 leaves
  // 0.25, which is 200 pixels.
  const int w = static_cast<int>(std::lround(std::min(r.z, 1.0f - r.x) * screen.x));
  const int h = static_cast<int>(std::lround(std::min(r.w, 1.0f - r.y) * screen.y));
  // At least one pixel each way, because Aspect() and the screen conversions divide by these.
  return {x, y, std::max(w, 1), std::max(h, 1)};
}

float Camera::Aspect() const {
  const glm::ivec4 r = PixelRect();
  return static_cast<float>(r.z) / static_cast<float>(r.w);
}

glm::mat4 Camera::ViewMatrix() const { return math::ViewMatrix(transform().Position(), transform().Rotation()); }

glm::mat4 Camera::ProjectionMatrix() const {
  glm::mat4 projection = math::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
  // Clip w is the view depth, so adding depth x shift to clip x, y moves every point by the
  // same shift in normalised device units.
  projection[2][0] += lensShift.x;
  projection[2][1] += lensShift.y;
  return projection;
}

CameraView Camera::View() const {
  CameraView v;
  v.view = ViewMatrix();
  v.projection = ProjectionMatrix();
  v.viewProjection = v.projection * v.view;
  const glm::quat rotation = transform().Rotation();
  v.position = transform().Position();
  v.forward = rotation * math::kForward;
  v.right = rotation * math::kRight;
  v.up = rotation * math::kUp;
  v.pixelRect = PixelRect();
  v.clear = clearFlags;
  v.clearColor = backgroundColor;
  v.cullingMask = static_cast<unsigned>(cullingMask);
  // Built from the shifted projection, so culling follows the picture that is really drawn.
  v.frustum = Frustum(v.viewProjection);
  return v;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1);
  const glm::ivec4 r = PixelRect();
  // Keeps the division finite for a point in the camera's own plane. A point behind the camera
  // keeps its negative w and comes out mirrored, so callers need the sign of the returned z.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  const float depthInFront = glm::dot(world - transform().Position(), transform().Rotation() * math::kForward);
  return {r.x + (ndc.x + 1) * 0.5f * r.z, r.y + (ndc.y + 1) * 0.5f * r.w, depthInFront};
}

glm::vec2 Camera::ScreenToNdc(glm::vec2 screen) const {
  const glm::ivec4 r = PixelRect();
  return glm::vec2((screen.x - r.x) / r.z * 2 - 1, (screen.y - r.y) / r.w * 2 - 1) - lensShift;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 ndc = ScreenToNdc(glm::vec2(screen));
  // Half the height of the view at that distance: 60 degrees at z = 10 gives tan(30) x 10, about
  // 5.77 units.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
  const glm::quat rotation = transform().Rotation();
  return transform().Position() + rotation * glm::vec3(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, screen.z);
}

ViewRay Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 origin = transform().Position();
  // Any positive distance gives the same direction; at 1 the difference is never zero, so it can
  // be normalised.
  return {origin, glm::normalize(ScreenToWorldPoint(glm::vec3(screen, 1)) - origin)};
}

}  // namespace engine
