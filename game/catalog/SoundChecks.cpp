/*
 * Maps each listed sound name to its resource path and reports every path that has no .wav,
 * without stopping at the first one.
 */
#include "game/catalog/SoundChecks.h"

#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"

void SoundChecks::Check(const std::string& soundName, engine::ContentCheckContext& c) {
  const std::string path = ContentNames::SoundPath(soundName);
  if (!engine::Resources::Exists(path, {".wav"})) c.Fail(path, "", "missing sound clip \"" + soundName + "\"");
}

void SoundChecks::CheckAll(engine::ContentCheckContext& c) {
  for (const std::string& name : ContentNames::SoundNames()) Check(name, c);
}
