/*
 * Grows a chain from per-frame kill counts, then draws the label from the time since the last
 * kill. The tally is read even while the switch is off, so old kills do not pile up.
 */
#include "game/feel/KillCombo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/feel/JuiceSwitch.h"

REGISTER_COMPONENT(KillCombo);

void KillCombo::DeclareFields(engine::Fields<KillCombo>& f) {
  f.Add("label", &KillCombo::label);
  f.Add("window", &KillCombo::window);
  f.Add("minCombo", &KillCombo::minCombo);
  f.Add("punch", &KillCombo::punch);
  f.Add("fadeSeconds", &KillCombo::fadeSeconds);
}

std::string KillCombo::Caption(int count) { return "COMBO x" + std::to_string(count); }

void KillCombo::Start() {
  if (label) label->gameObject().SetActive(false);
}

void KillCombo::Update() {
  const int fresh = kills_.TakeNewKills();
  sinceKill_ += engine::Time::UnscaledDeltaTime();
  if (!JuiceSwitch::On() || !label) return;
  if (fresh > 0) {
    chain_ = sinceKill_ <= window ? chain_ + fresh : fresh;
    sinceKill_ = 0;
  }
  Show(sinceKill_);
}

void KillCombo::Show(float sinceKill) {
  // With the defaults the label is solid until 0.9 s, half faded at 1.075 s and hidden from 1.25
  // s.
  const float fade = std::clamp((sinceKill - window) / fadeSeconds, 0.0f, 1.0f);
  const bool visible = chain_ >= minCombo && fade < 1;
  label->gameObject().SetActive(visible);
  if (!visible) return;
  label->text = Caption(chain_);
  label->color.w = 1 - fade;
  // The punch dies out over 0.15 s: scale 1.45 at the kill, 1.225 at 0.075 s.
  const float grow = 1 + punch * std::max(0.0f, 1 - sinceKill / 0.15f);
  label->transform().SetLocalScale(glm::vec3(grow, grow, 1));
}
