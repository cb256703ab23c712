/*
 * Reads the game's web addresses from a JSON resource afresh on each call; whatever is absent or
 * unusable stays empty, which Global takes as nothing to open.
 */
#include "game/session/LinkSettings.h"

#include "engine/resources/Resources.h"
#include "game/session/ConfigJson.h"

LinkSettings LinkSettings::Load() {
  LinkSettings s;
  auto text = engine::Resources::LoadText("Config/Links");
  if (!text) return s;
  const auto doc = config_json::ParseObject(*text);
  if (doc.is_discarded()) return s;
  s.privacyPolicyAddress = config_json::String(doc, "privacyPolicyAddress");
  s.userAgreementAddress = config_json::String(doc, "userAgreementAddress");
  return s;
}
