#pragma once
// Every sound clip the game plays exists as "Sound/<name>" (a .wav, made by the sound maker).
#include <string>

#include "engine/resources/ContentValidator.h"

class SoundChecks {
 public:
  static void Check(const std::string& soundName, engine::ContentCheckContext& c);
  // Every name of ContentNames::SoundNames.
  static void CheckAll(engine::ContentCheckContext& c);
};
