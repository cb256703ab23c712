/*
 * Keeps the list of drawables and renders the scene once per camera, from the lowest camera depth
 * to the highest. For each camera the drawables fill one shared queue, which is finished and drawn
 * before the next camera clears it. Each drawable stores its own index in the list, so registering
 * and removing need no search.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderWarmup.h"

namespace engine {

RenderSystem::RenderSystem(Scene& scene) : SceneSystem(scene) { ShaderWarmup::PrepareContent(); }

void RenderSystem::Register(Drawable& d) {
  if (d.renderSlot_ >= 0) return;
  d.renderSlot_ = static_cast<int>(drawables_.size());
  drawables_.push_back(&d);
}

void RenderSystem::Unregister(Drawable& d) {
  const int slot = d.renderSlot_;
  if (slot < 0 || static_cast<size_t>(slot) >= drawables_.size() || drawables_[static_cast<size_t>(slot)] != &d) return;
  // The last drawable fills the gap: removing slot 1 of 4 moves slot 3's there. The slot of `d` is
  // reset last because `d` may itself be the last one.
  Drawable* last = drawables_.back();
  drawables_[static_cast<size_t>(slot)] = last;
  last->renderSlot_ = slot;
  drawables_.pop_back();
  d.renderSlot_ = -1;
}

FrameUniforms RenderSystem::Uniforms(const CameraView& view) const {
  FrameUniforms u;
  u.viewProjection = view.viewProjection;
  u.cameraPosition = glm::vec4(view.position, 1);
  u.cameraRight = glm::vec4(view.right, 0);
  u.cameraUp = glm::vec4(view.up, 0);
  if (!lights_.empty()) {
    const Light& light = *lights_.front();
    u.lightDirection = glm::vec4(-light.transform().Forward(), 0);
    u.lightColor = glm::vec4(glm::vec3(light.color) * light.intensity, 1);
  }
  if (!settings_.empty()) {
    const RenderSettings& s = *settings_.front();
    u.ambientSky = s.ambientSkyColor;
    u.ambientGround = s.ambientGroundColor;
    u.fogColor = s.fogColor;
    // The floor keeps the division finite when fogEnd is not beyond fogStart. Fog from 40 to 150
    // gives 1/110 per unit.
    const float range = std::max(s.fogEnd - s.fogStart, 1e-3f);
    u.fogParams = glm::vec4(s.fogStart, 1.0f / range, s.fog ? 1.0f : 0.0f, 0);
  }
  u.time = glm::vec4(static_cast<float>(Time::Now()), static_cast<float>(Time::RealTime()), 0, 0);
  return u;
}

void RenderSystem::OnRender() {
  GraphicsDevice* device = GraphicsDevice::Current();
  if (!device) return;
  Renderer& renderer = device->GetRenderer();
  renderer.ResetStats();
  const glm::ivec2 screen = Input::ScreenSize();
  // Sorts a copy, so cameras_ keeps its order, which also decides between equal depths.
  std::vector<Camera*> order = cameras_;
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Without a camera, an empty queue is still rendered over the whole screen.
  if (order.empty()) {
    CameraView blank;
    blank.pixelRect = glm::ivec4(0, 0, screen.x, screen.y);
    queue_.Clear();
    renderer.Render(blank, FrameUniforms{}, queue_);
    return;
  }
  for (Camera* camera : order) {
    const CameraView view = camera->View();
    queue_.Clear();
    // A mask of 5 has bits 0 and 2 set, so layers 0 and 2 are collected and layer 1 is skipped.
    for (Drawable* d : drawables_)
      if ((view.cullingMask >> d->gameObject().Layer()) & 1u) d->Collect(queue_, view);
    queue_.Finish();
    renderer.Render(view, Uniforms(view), queue_);
  }
}

}  // namespace engine
