#pragma once
// Every effect the game loads exists under "Effect/" and draws something; the rag-doll bodies
// ("Zombies/<model>") have the pelvis body the death push hits, and the burst bodies carry
// `Explode` and rigid pieces for it to push.
#include <string>

#include "engine/resources/ContentValidator.h"

class EffectChecks {
 public:
  static void Check(const std::string& effectName, engine::ContentCheckContext& c);
  // Every name of ContentNames::EffectNames.
  static void CheckAll(engine::ContentCheckContext& c);
};
