#pragma once
// The small loader through which game code creates effect objects and copies of objects. One
// per scene, made on first use: after a scene change the next call creates a new one.
#include <string>

#include "engine/core/Component.h"

class ResMgr : public engine::Component {
 public:
  // The scene object "UICamera", the parent of effects shown on the user-interface layer.
  static engine::Handle<engine::GameObject> UICamera;

  // The loader of the active scene; creates the object "ResMgr" with one when there is none
  // (null only when no scene is running).
  static ResMgr* Instance();

  // A copy of the template "Effect/" + `path` with no parent, or null when there is none.
  engine::GameObject* LoadEffect(const std::string& path);
  // The same; with `isParentUI` the copy becomes a child of UICamera (no parent when the scene
  // has none).
  engine::GameObject* LoadEffect(const std::string& path, bool isParentUI);
  // A copy of `_go` with no parent, or null for no object.
  engine::GameObject* SpawnModel(const engine::GameObject* _go);

 private:
  static engine::Handle<ResMgr> _instance;
};
