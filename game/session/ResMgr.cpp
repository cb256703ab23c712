/*
 * Keeps one loader component in the active scene and makes copies of effect templates and objects
 * there. Instance also refreshes UICamera, which LoadEffect relies on for its parent, so fetch the
 * loader through it for each use.
 */
#include "game/session/ResMgr.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"

REGISTER_COMPONENT(ResMgr);

engine::Handle<ResMgr> ResMgr::_instance;
engine::Handle<engine::GameObject> ResMgr::UICamera;

ResMgr* ResMgr::Instance() {
  engine::Scene* scene = engine::Engine::ActiveScene();
  if (!scene) return nullptr;
  // A live loader from another scene is replaced too, because copies go into the loader's own
  // scene.
  if (!_instance.IsAlive() || _instance->GetScene() != scene)
    _instance = scene->CreateObject("ResMgr")->AddComponent<ResMgr>();
  if (!UICamera.IsAlive() || UICamera->GetScene() != scene) UICamera = scene->Find("UICamera");
  return _instance.Get();
}

engine::GameObject* ResMgr::LoadEffect(const std::string& path) { return LoadEffect(path, false); }

engine::GameObject* ResMgr::LoadEffect(const std::string& path, bool isParentUI) {
  auto effect = engine::Resources::Load(ContentNames::EffectPath(path));
  if (!effect) return nullptr;
  // An empty UICamera handle means no parent, not a failure.
  engine::Transform* parent = isParentUI && UICamera ? &UICamera->transform() : nullptr;
  return effect->Instantiate(*GetScene(), parent);
}

engine::GameObject* ResMgr::SpawnModel(const engine::GameObject* _go) {
  return _go ? GetScene()->Instantiate(*_go) : nullptr;
}
