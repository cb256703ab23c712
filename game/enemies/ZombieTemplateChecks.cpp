/*
 * Checks the zombie templates in the zombie folder and reports what the game would miss in them.
 * CheckAll loads each listed file and passes its root object to CheckZombieTemplate, which tests
 * components, layer and name one after another. A failed test does not end the others, so one run
 * can report several faults of the same template.
 */
#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieTemplateChecks.h"

namespace {

void CheckZombieTemplate(engine::ContentCheckContext& c, const std::string& path, const engine::GameObject& root) {
  const auto* zombie = root.GetComponent<Zombie>();
  if (!zombie || zombie->zombieType != ZombieType::ZombieNormal)
    c.Fail(path, "/components", "an ordinary zombie needs a Zombie of type ZombieNormal");
  if (!root.GetComponent<engine::Rigidbody>()) c.Fail(path, "/components", "a zombie needs a Rigidbody");
  const auto* capsule = root.GetComponent<engine::CapsuleCollider>();
  if (!capsule || !capsule->IsTrigger())
    c.Fail(path, "/components", "a zombie needs a trigger CapsuleCollider for the car's touch");
  if (root.Layer() != engine::Layers::NameToLayer("Zombie")) c.Fail(path, "/layer", "a zombie is on the layer \"Zombie\"");
  // The model name is taken from the template's own name. The empty case is handled first, since
  // otherwise the path looked up would be the rag-doll prefix alone.
  const std::string model(Zombie::ModelName(root.Name()));
  if (model.empty())
    c.Fail(path, "/name", "\"" + root.Name() + "\" contains no zombie model name, so it has no rag-doll body");
  else if (!engine::Resources::Exists(ContentNames::EffectPath(ContentNames::kRagdollPrefix + model), {".json"}))
    c.Fail(path, "/name", "no rag-doll body \"" + ContentNames::EffectPath(ContentNames::kRagdollPrefix + model) + "\"");
}

}  // namespace

void ZombieTemplateChecks::CheckAll(engine::ContentCheckContext& c) {
  for (const std::string& path : engine::Resources::List(ContentNames::kZombieFolder, ".json"))
    if (auto t = engine::Resources::Load(path)) CheckZombieTemplate(c, path, t->Root());
}
