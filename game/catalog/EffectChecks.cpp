/*
 * Opens an effect by name, checks that it has something to draw, then lets the name decide whether
 * a further body check applies. A failed open skips the rest for that effect.
 */
#include "game/catalog/EffectChecks.h"

#include <string_view>

#include "game/catalog/ContentNames.h"
#include "game/catalog/TemplateProbe.h"

namespace {

// The string_view makes these comparisons go by characters; between two plain C strings they would
// compare addresses.
bool IsBurstBody(std::string_view name) {
  using E = ContentNames::Effect;
  return name == E::kExplodeZombie1 || name == E::kExplodeZombie2 || name == E::kExplodeZombieClown;
}

void CheckBurstBody(const engine::Template& body, engine::ContentCheckContext& c) {
  TemplateProbe::Require(body, "", "Explode", c);
  if (TemplateProbe::CountInTree(body.Root(), "Rigidbody") < 2)
    c.Fail(body.Path(), "/children", "a burst body needs at least two pieces with a Rigidbody");
}

// An effect that draws nothing is a mistake that only shows as a missing puff in play.
void CheckShowsSomething(const engine::Template& effect, engine::ContentCheckContext& c) {
  // One drawable of one kind anywhere in the tree is enough.
  for (const char* drawable : {"ParticleSystem", "LineRenderer", "MeshRenderer", "BlobShadow"})
    if (TemplateProbe::CountInTree(effect.Root(), drawable) > 0) return;
  c.Fail(effect.Path(), "/children", "the effect draws nothing: no ParticleSystem, LineRenderer, MeshRenderer or BlobShadow");
}

}  // namespace

void EffectChecks::Check(const std::string& effectName, engine::ContentCheckContext& c) {
  auto effect = TemplateProbe::Open(ContentNames::EffectPath(effectName), "effect", c);
  if (!effect) return;
  CheckShowsSomething(*effect, c);
  // "Zombies/Anim_JS_jiangshi01" takes this branch, "ExplodeZombie1" the next, and "EffYanHua"
  // neither.
  if (effectName.starts_with(ContentNames::kRagdollPrefix))
    TemplateProbe::Require(*effect, ContentNames::Child::kPelvis, "Rigidbody", c);
  else if (IsBurstBody(effectName))
    CheckBurstBody(*effect, c);
}

void EffectChecks::CheckAll(engine::ContentCheckContext& c) {
  for (const std::string& name : ContentNames::EffectNames()) Check(name, c);
}
