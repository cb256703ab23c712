#pragma once
// The scene's renderer: keeps the live cameras, lights, render settings and drawables (each
// registers itself while enabled and leaves in OnDisable, so no pointer here outlives its
// component), and in the render phase of the frame draws every enabled camera in depth order
// into the current graphics device. Without a device (headless) nothing is drawn, while the
// components' logic (particle simulation, camera projections) still runs.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/CameraView.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;
class Drawable;
class Light;
class RenderSettings;

class RenderSystem : public SceneSystem {
 public:
  // Made while its scene loads (as its first camera or drawable joins): the content's
  // materials are readied for drawing then, once per graphics device (ShaderWarmup).
  explicit RenderSystem(Scene& scene);

  void Register(Drawable& d);
  void Unregister(Drawable& d);
  void Register(Camera& c) { cameras_.push_back(&c); }
  void Unregister(Camera& c) { Remove(cameras_, &c); }
  void Register(Light& l) { lights_.push_back(&l); }
  void Unregister(Light& l) { Remove(lights_, &l); }
  void Register(RenderSettings& s) { settings_.push_back(&s); }
  void Unregister(RenderSettings& s) { Remove(settings_, &s); }

  // What components call from OnEnable and OnDisable to join and leave their scene's system.
  template <class T>
  static void Join(T& component) {
    if (Scene* scene = component.GetScene()) scene->template System<RenderSystem>().Register(component);
  }
  template <class T>
  static void Leave(T& component) {
    if (Scene* scene = component.GetScene())
      if (auto* system = scene->template FindSystem<RenderSystem>()) system->Unregister(component);
  }

  // Live cameras, in the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return cameras_; }

  void OnRender() override;

 private:
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (*it == item) {
        list.erase(it);
        return;
      }
  }
  FrameUniforms Uniforms(const CameraView& view) const;

  std::vector<Drawable*> drawables_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<RenderSettings*> settings_;
  RenderQueue queue_;
};

}  // namespace engine
