/*
 * Turns the session's time to and since a stage cut into one opacity each frame. With the switch
 * off or no session it is 0, which hides the image.
 */
#include "game/feel/StageCurtain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/feel/JuiceSwitch.h"
#include "game/flow/MainManager.h"

REGISTER_COMPONENT(StageCurtain);

void StageCurtain::DeclareFields(engine::Fields<StageCurtain>& f) {
  f.Add("curtain", &StageCurtain::curtain);
  f.Add("closeSeconds", &StageCurtain::closeSeconds);
  f.Add("openSeconds", &StageCurtain::openSeconds);
}

void StageCurtain::Start() { Draw(0); }

void StageCurtain::LateUpdate() {
  const MainManager* session = MainManager::Instance();
  Draw(JuiceSwitch::On() && session ? Cover(session->SecondsToStageCut(), session->SecondsSinceStageCut()) : 0);
}

float StageCurtain::Cover(double toCut, double sinceCut) const {
  // A cut 0.15 s ahead with closeSeconds 0.3 gives 0.5. An infinite time gives minus infinity,
  // which the clamp turns into 0; a zero duration skips its half of the fade.
  const double closing = closeSeconds > 0 ? 1 - toCut / closeSeconds : 0;
  const double opening = openSeconds > 0 ? 1 - sinceCut / openSeconds : 0;
  return static_cast<float>(std::clamp(std::max(closing, opening), 0.0, 1.0));
}

// A drawn curtain stays in front of everything of the HUD, edge arrows made meanwhile included.
void StageCurtain::Draw(float cover) {
  if (!curtain) return;
  engine::GameObject& shown = curtain->gameObject();
  engine::Transform& place = shown.transform();
  // Reorders just when another child has come after it.
  if (cover > 0 && place.Parent() && place.GetSiblingIndex() != place.Parent()->ChildCount() - 1) place.SetAsLastSibling();
  shown.SetActive(cover > 0);
  curtain->color.w = cover;
}
