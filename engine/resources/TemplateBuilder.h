#pragma once
// Turns the JSON text of one template into its prototype object tree.
//
// A node:
//   {
//     "name": "Car01", "tag": "Car", "layer": "Car", "active": true,
//     "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//     "components": [{"type": "BoxCollider", "size": [1, 0.5, 2], "isTrigger": true}],
//     "children": [ ...nodes... ]
//   }
// A node may instead instance another template and change it:
//   {"template": "Prefabs/Wheel", "name": "WheelFL", "transform": {...},
//    "overrides": {"": {"tag": "CarWheel"}, "Rim": {"components": {"MeshRenderer": {"color": [1, 0, 0, 1]}}}},
//    "components": [...extra...], "children": [...extra...]}
// Override keys are child paths inside the instance ("" is the instance root). Keys that start
// with "//" are notes for people and are ignored. References to objects and components are
// child paths from this file's root; references to other resources are resource paths.
//
// Limits, so that no file can exhaust the stack or the memory of the game or the validator: the
// JSON nests at most kMaxJsonDepth arrays and objects, a template's tree (with the templates it
// nests) has at most kMaxLevels levels and kMaxObjects objects. What goes past them is left out
// with a content error.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/ContentError.h"

namespace engine {

class TemplateBuilder {
 public:
  static constexpr int kMaxJsonDepth = 256;
  static constexpr int kMaxLevels = 100;
  static constexpr int kMaxObjects = 50'000;

  // Null when the text is not a JSON object; otherwise the tree, with faulty pieces skipped and
  // reported in `errors`.
  static std::unique_ptr<GameObject> Build(const std::string& path, const std::string& text,
                                           std::vector<ContentError>& errors);

 private:
  TemplateBuilder(const std::string& path, std::vector<ContentError>& errors) : path_(path), errors_(errors) {}

  std::unique_ptr<GameObject> BuildNode(const nlohmann::json& node, const std::string& pointer, const std::string& defaultName,
                                        int level);
  // Counts `objects` more on `level` (0: the root) with a tree of `levels`; false (reported)
  // when that passes a limit.
  bool Room(const std::string& pointer, int level, int levels, int objects);
  void ApplyObject(GameObject& object, const nlohmann::json& node, const std::string& pointer, int level);
  void ApplyTransform(GameObject& object, const nlohmann::json& transform, const std::string& pointer);
  void AddComponents(GameObject& object, const nlohmann::json& list, const std::string& pointer);
  void ReadFields(Component& component, const nlohmann::json& fields, const std::string& pointer);
  void AddChildren(GameObject& object, const nlohmann::json& list, const std::string& pointer, int level);
  void ApplyOverrides(GameObject& instance, const nlohmann::json& overrides, const std::string& pointer, int level);
  void Error(const std::string& pointer, const std::string& message);
  FieldLoadContext FieldContext(const std::string& pointer);

  const std::string& path_;
  std::vector<ContentError>& errors_;
  GameObject* root_ = nullptr;
  int objects_ = 0;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
