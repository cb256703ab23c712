#pragma once
// A per-scene service that takes part in the frame (physics, tweens, rendering, ...). Systems
// are created on first use through Scene::System<T>() and live as long as their scene; each
// hook runs at its place in the frame (docs/FrameOrder.md), systems in creation order.
namespace engine {

class Scene;

class SceneSystem {
 public:
  explicit SceneSystem(Scene& scene) : scene_(scene) {}
  virtual ~SceneSystem() = default;
  SceneSystem(const SceneSystem&) = delete;

  // Inside each physics step, after the components' FixedUpdate.
  virtual void OnPhysicsStep(float /*dt*/) {}
  // After the timed routines, before LateUpdate (tweens run here).
  virtual void OnAnimate(float /*dt*/) {}
  // After LateUpdate.
  virtual void OnRender() {}
  // Before the scene's objects are torn down.
  virtual void OnSceneUnload() {}

 protected:
  Scene& scene_;
};

}  // namespace engine
