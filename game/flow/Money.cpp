/*
 * Pays a dropped coin pile into the session total. Init arms a wait and a touch by the car can
 * come before it; both paths end in Collect, which adds the amount, refreshes the money display,
 * spawns the collection effect and destroys the pile.
 */
#include "game/flow/Money.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/MainManager.h"
#include "game/flow/SessionLinks.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(Money);

void Money::DeclareFields(engine::Fields<Money>& f) {
  f.Add("MoneyModel", &Money::MoneyModel);
  f.Add("time", &Money::time);
  f.Add("moneyNum", &Money::moneyNum);
  f.Add("zomType", &Money::zomType);
}

void Money::Init(int64_t _m, ZombieType _type) {
  moneyNum = _m;
  zomType = _type;
  wait_ = DelayExec(time, [this] { Collect(); });
}

void Money::Start() {
  if (!MoneyModel) return;
  engine::Transform& model = MoneyModel->transform();
  const glm::vec3 normal = model.LocalScale();
  // The authored scale is read first because it is the tween's target: a model authored at 1.5
  // starts at 0.3, and OutBack carries it slightly past 1.5 before it settles.
  model.SetLocalScale(normal * kPopStartScale);
  engine::Tween::Scale(model, normal, kPopSeconds).SetEase(engine::EaseType::OutBack);
}

void Money::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kCarTag)) return;
  // The wait is cancelled so that it does not call Collect again after this contact.
  StopRoutine(wait_);
  Collect();
}

void Money::Collect() {
  // A pile pays once: a second contact in the frame it was collected finds it going.
  if (gameObject().IsDestroying()) return;
  if (zomType != ZombieType::ZombieNormal && zomType != ZombieType::ZombieClown) return;
  if (moneyNum <= 0) return;
  MainManager* session = MainManager::Instance();
  if (!session) return;
  session->SetBigTotalMoney(AddAmount(session->BigTotalMoney(), moneyNum));
  SessionLinks::UpdateMoney();
  const bool clown = zomType == ZombieType::ZombieClown;
  session->CreateMoneyEff(transform().Position(),
                          clown ? ContentNames::Effect::kCoinCollectClown : ContentNames::Effect::kCoinCollect);
  GetScene()->Destroy(&gameObject());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayGetMoney();
}
