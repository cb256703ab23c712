/*
 * Watches the session's count of cleared stages and restarts a clock when it rises. Show then
 * derives the banner's scale, its opacity and the rays from that one age, which starts out huge so
 * that nothing shows at first.
 */
#include "game/feel/StageClearBeat.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/feel/JuiceSwitch.h"
#include "game/flow/MainManager.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(StageClearBeat);

void StageClearBeat::DeclareFields(engine::Fields<StageClearBeat>& f) {
  f.Add("banner", &StageClearBeat::banner);
  f.Add("rays", &StageClearBeat::rays);
  f.Add("seconds", &StageClearBeat::seconds);
  f.Add("punch", &StageClearBeat::punch);
  f.Add("landSeconds", &StageClearBeat::landSeconds);
  f.Add("fadeSeconds", &StageClearBeat::fadeSeconds);
  f.Add("raysGrowth", &StageClearBeat::raysGrowth);
}

void StageClearBeat::Start() {
  if (banner) banner->SetActive(false);
}

void StageClearBeat::Update() {
  const MainManager* session = MainManager::Instance();
  const int cleared = session ? session->StagesCleared : 0;
  const bool fresh = seen_ >= 0 && cleared > seen_;
  // Stored before the switch is tested, so a stage cleared with the switch off does not play
  // later.
  seen_ = cleared;
  age_ += engine::Time::UnscaledDeltaTime();
  if (!JuiceSwitch::On() || !banner) return;
  if (fresh) {
    age_ = 0;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayStageClear();
  }
  Show(age_);
}

float StageClearBeat::BannerScale(float age) const {
  const float landed = std::clamp(age / landSeconds, 0.0f, 1.0f);
  // Eases out by the square: with the defaults 1.5 at the start, 1.125 at 0.09 s, 1 from 0.18 s.
  return 1 + punch * (1 - landed) * (1 - landed);
}

float StageClearBeat::Opacity(float age) const {
  // With the defaults opacity is 1 until 0.65 s and reaches 0 at 0.9 s.
  return std::clamp((seconds - age) / fadeSeconds, 0.0f, 1.0f);
}

void StageClearBeat::Show(float age) {
  const float opacity = Opacity(age);
  banner->SetActive(opacity > 0);
  if (opacity <= 0) return;
  const float scale = BannerScale(age);
  banner->transform().SetLocalScale(glm::vec3(scale, scale, 1));
  for (engine::ui::Graphic* graphic : banner->GetComponentsInChildren<engine::ui::Graphic>()) graphic->SetTint({1, 1, 1, opacity});
  if (!rays) return;
  const float grow = 1 + raysGrowth * std::clamp(age / seconds, 0.0f, 1.0f);
  rays->transform().SetLocalScale(glm::vec3(grow, grow, 1));
  rays->transform().SetLocalEulerAngles({0, 0, -40 * age});
}
