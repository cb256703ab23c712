/*
 * Runs a fused charge that goes off when its timer runs out or when its object is destroyed first.
 * StartExplode sets two clocks going: the timer in Update, which decides the blast, and the
 * CountDown routine, which just drives the figure and the beeps. Both routes end in Explode, and
 * isExplode keeps the blast from happening twice.
 */
#include "game/powerups/Mine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/catalog/ContentNames.h"
#include "game/powerups/ZombieQuery.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(Mine);

namespace {
constexpr float kFlatPitch = 90;  // the figure lies flat, readable from above
}

void Mine::DeclareFields(engine::Fields<Mine>& f) {
  f.Add("radius", &Mine::radius);
  f.Add("exTime", &Mine::exTime);
  f.Add("txtTime", &Mine::txtTime);
}

void Mine::Awake() {
  if (txtTime) txtTime->gameObject().SetActive(false);
}

void Mine::StartExplode() {
  StartExTime = true;
  if (txtTime) txtTime->gameObject().SetActive(true);
  // The figure starts at whole seconds: an exTime of 3.5 would show 3, while Update still waits
  // the full 3.5.
  StartRoutine(CountDown(static_cast<int>(exTime)));
}

// The starting figure is silent; with 3, the beeps go with 2, 1 and 0.
engine::Routine Mine::CountDown(int seconds) {
  ShowTime(seconds);
  while (seconds > 0) {
    co_await engine::WaitSeconds(1);
    seconds -= 1;
    ShowTime(seconds);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMineCountDown();
  }
}

void Mine::ShowTime(int seconds) {
  if (txtTime) txtTime->text = std::to_string(seconds);
}

void Mine::Update() {
  if (!StartExTime) return;
  timer += engine::Time::DeltaTime();
  if (timer >= exTime) {
    StartExTime = false;
    // Marked even if Explode declines, so a later destroy stays quiet.
    isExplode = true;
    Explode(true);
  }
  // Set again each frame, so the figure stays flat however the mine's parent turns.
  if (txtTime) txtTime->transform().SetRotation(engine::math::Euler(kFlatPitch, 0, 0));
}

void Mine::OnDestroy() {
  // With the whole scene going there is no run left to blast in: the session is gone already.
  if (!isExplode && !GetScene()->IsTearingDown()) Explode(false);
}

void Mine::Explode(bool removeSelf) {
  Session* session = Session::Instance();
  if (!session || session->GetIsStopGame()) return;
  // Set before the kill: the mine may hang on a zombie that dies here, and its OnDestroy would
  // otherwise start a second blast.
  isExplode = true;
  const glm::vec3 at = transform().Position();
  ZombieQuery::KillAround(*GetScene(), at, radius);
  ResMgr* loader = ResMgr::Instance();
  if (engine::GameObject* boom = loader ? loader->LoadEffect(ContentNames::Effect::kMineBoom) : nullptr) {
    engine::GameObject* stage = session->GetGameScene();
    boom->transform().SetParent(stage ? &stage->transform() : nullptr);
    boom->transform().SetPosition(at);
    boom->SetActive(true);
    GetScene()->Destroy(boom, kBoomSeconds);
  }
  if (removeSelf) GetScene()->Destroy(&gameObject());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMineBoom();
}
