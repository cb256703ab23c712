#pragma once
// A loaded template ("prefab"): a prototype object tree outside any scene, copied into a scene
// by Instantiate. Never changed after loading; every instance is an independent deep copy.
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class Template {
 public:
  // How big an object tree is: its objects, and its levels (1 for a lone object).
  struct Size {
    int objects = 0;
    int levels = 0;
  };

  Template(std::string path, std::unique_ptr<GameObject> root)
      : path_(std::move(path)), root_(std::move(root)), size_(Measure(*root_)) {}

  const std::string& Path() const { return path_; }
  const GameObject& Root() const { return *root_; }
  const Size& TreeSize() const { return size_; }
  static Size Measure(const GameObject& root);

  // Into the active scene (null when there is none).
  GameObject* Instantiate(Transform* parent = nullptr) const;
  GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) const;
  GameObject* Instantiate(Scene& scene, Transform* parent = nullptr) const;
  // Fills a scene from a scene template: each child of the root becomes a root of the scene.
  void InstantiateAsScene(Scene& scene) const;

 private:
  std::string path_;
  std::unique_ptr<GameObject> root_;
  Size size_;
};

}  // namespace engine
