/*
 * Measures prototype trees and copies them into a scene, leaving the copying itself to the scene
 * and only reading the prototype.
 */
#include "engine/resources/Template.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Template::Size Template::Measure(const GameObject& root) {
  Size size{1, 1};
  for (int i = 0; i < root.ChildCount(); ++i) {
    const Size child = Measure(*root.Child(i));
    size.objects += child.objects;
    // Levels follow the deepest child while objects add up: two lone children give 3 objects but 2
    // levels.
    size.levels = std::max(size.levels, child.levels + 1);
  }
  return size;
}

GameObject* Template::Instantiate(Transform* parent) const {
  Scene* scene = Engine::ActiveScene();
  return scene ? scene->Instantiate(*root_, parent) : nullptr;
}

GameObject* Template::Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent) const {
  Scene* scene = Engine::ActiveScene();
  return scene ? scene->Instantiate(*root_, position, rotation, parent) : nullptr;
}

GameObject* Template::Instantiate(Scene& scene, Transform* parent) const { return scene.Instantiate(*root_, parent); }

void Template::InstantiateAsScene(Scene& scene) const {
  // The root itself is not copied, so its own components and transform do not reach the scene.
  for (int i = 0; i < root_->ChildCount(); ++i) scene.Instantiate(*root_->Child(i));
}

}  // namespace engine
