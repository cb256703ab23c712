#pragma once
// A baked-animation player on its own object, made from the shipped clips of one zombie model,
// for the player's tests. Clip lengths come from the clip materials, so a test can give a clip
// any length by handing it a material of its own.
#include <memory>
#include <string>

#include "engine/anim/BakedAnimationRenderer.h"
#include "engine/anim/CAnimationControl.h"
#include "engine/anim/TestCase.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace anim_test {

inline constexpr const char* kModel = "Anim_JS_jiangshi01";

inline engine::CAnimationControl* MakePlayer(engine::Scene& scene, const std::string& name = "Player",
                                             const std::string& model = kModel) {
  engine::GameObject* object = scene.CreateObject(name);
  object->SetActive(false);
  auto* renderer = object->AddComponent<engine::BakedAnimationRenderer>();
  renderer->mesh = engine::Resources::Get<engine::Mesh>("Models/Zombies/" + model);
  auto* player = object->AddComponent<engine::CAnimationControl>();
  player->bakedModel = model;
  player->clipMaterial = engine::Resources::Get<engine::Material>("Materials/ZombieVat");
  object->SetActive(true);
  return player;
}

// Gives the clip named `clip` a length of its own (its material's "_AnimLen") and a loop mode.
inline void Reshape(engine::CAnimationControl& player, const std::string& clip, float length, bool loop) {
  for (engine::_Animation& a : player.AnimationList) {
    if (a.name != clip) continue;
    auto material = std::make_shared<engine::Material>(*a.animationMaterial);
    material->SetFloat("_AnimLen", length);
    a.animationMaterial = material;
    a.notLoop = !loop;
  }
}

}  // namespace anim_test
