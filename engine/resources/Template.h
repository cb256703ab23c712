#pragma once
// A loaded template ("prefab"): a prototype object tree outside any scene, copied into a scene
// by Instantiate. Never changed after loading; every instance is an independent deep copy.
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class Template {
 public:
  Template(std::string path, std::unique_ptr<GameObject> root) : path_(std::move(path)), root_(std::move(root)) {}

  const std::string& Path() const { return path_; }
  const GameObject& Root() const { return *root_; }

  // Into the active scene (null when there is none).
  GameObject* Instantiate(Transform* parent = nullptr) const;
  GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) const;
  GameObject* Instantiate(Scene& scene, Transform* parent = nullptr) const;
  // Fills a scene from a scene template: each child of the root becomes a root of the scene.
  void InstantiateAsScene(Scene& scene) const;

 private:
  std::string path_;
  std::unique_ptr<GameObject> root_;
};

}  // namespace engine
