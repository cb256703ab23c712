#include "game/autoplay/Autopilot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/StageView.h"
#include "game/flow/MainManager.h"
#include "game/enemies/UIClown.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIRunning.h"
#include "game/screens/UISettlement.h"
#include "game/screens/UITryAgain.h"
#include "game/services/ads/LocalAdAdvert.h"
#include "game/session/Global.h"
#include "game/vehicle/CarEngine.h"

namespace {

constexpr const char* kStartArea = "StartArea";
constexpr const char* kClaim = "Claim";
constexpr const char* kWatchAdvert = "WatchAd";
constexpr const char* kNoThanks = "NoThanks";
constexpr const char* kBack = "Back";
constexpr const char* kBonusStage = "Bonus/Play";
constexpr const char* kGarageButton = "GarageBtn";
constexpr const char* kGarageTip = "GarageBtn/Tip";
constexpr const char* kGarageGuide = "GarageGuide";
constexpr const char* kGarageUnlockRoot = "UnlockButton";
constexpr const char* kGarageUnlock = "UnlockButton/Button";
constexpr const char* kGarageClose = "CloseBtn";

bool Shown(engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

engine::GameObject* Child(engine::GameObject* screen, const char* name) {
  if (!screen) return nullptr;
  engine::Transform* child = screen->transform().Find(name);
  return child ? &child->gameObject() : nullptr;
}

glm::vec2 Centre(const engine::ui::RectTransform& rect) {
  const engine::ui::UiRect screen = rect.ScreenRect();
  return (screen.min + screen.max) * 0.5f;
}

bool IsUnder(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

}  // namespace

void Autopilot::Step() {
  if (tapping_) {
    engine::Input::PointerUp(*tapping_);
    tapping_.reset();
    return;
  }
  engine::Scene* scene = engine::Engine::ActiveScene();
  if (!scene) return;
  if (!StageView::RunLive()) abandon_ = false;  // a given-up run is over
  if (engine::GameObject* control = TapTarget(*scene)) {
    // A finger steering the car lifts before it taps anything.
    if (held_ != Steer::None) return Lift();
    if (Noticed(*control)) Tap(*control);
    return;
  }
  noticed_ = nullptr;
  Drive();
}

bool Autopilot::Noticed(engine::GameObject& control) {
  if (noticed_.Get() != &control) {
    noticed_ = &control;
    noticedFrames_ = 0;
  }
  return ++noticedFrames_ > kReactionFrames;
}

engine::GameObject* Autopilot::TapTarget(const engine::Scene& scene) {
  // An advert (asked for, or an interstitial between levels) covers everything until closed.
  if (engine::GameObject* close = AdvertClose(scene)) return close;
  UIManager* ui = UIManager::Instance();
  if (!ui) return nullptr;
  if (engine::GameObject* offer = ui->GetUIByName(UITryAgain::UIName)) return Tappable(scene, ScreenButton(*offer, kNoThanks));
  if (engine::GameObject* result = ui->GetUIByName(UISettlement::UIName))
    return Tappable(scene, ScreenButton(*result, kClaim));
  if (const UIClown* clown = ui->OpenScreen<UIClown>(UIClown::UIName)) {
    if (clown->ClickPanel && clown->ClickPanel->ActiveInHierarchy()) return Tappable(scene, clown->ClickPanel.Get());
    if (clown->ResultPanel && clown->ResultPanel->ActiveInHierarchy())
      return Tappable(scene, ScreenButton(*clown->ResultPanel, kClaim));
  }
  if (StageView::RunLive())
    return abandon_ ? Tappable(scene, Child(ui->GetUIByName(UIRunning::UIName), kBack)) : StockedProp(scene);
  if (engine::GameObject* garage = ui->GetUIByName(UIManager::kUIGarage)) return GarageTarget(scene, *garage);
  engine::GameObject* home = ui->GetUIByName(UIMain::UIName);
  if (engine::GameObject* bonus = Tappable(scene, Child(home, kBonusStage))) return bonus;
  if (engine::GameObject* garage = GarageButton(scene, home)) return garage;
  return Tappable(scene, Child(home, kStartArea));
}

engine::GameObject* Autopilot::StockedProp(const engine::Scene& scene) {
  UIManager* ui = UIManager::Instance();
  engine::GameObject* bar = ui ? ui->GetUIByName(UIManager::kUIProp) : nullptr;
  for (int id = 1; bar && id <= Global::kPropCount; ++id) {
    if (Global::Instance().GetPropCount(id) <= 0) continue;
    const std::string button = "Bar/Prop" + std::to_string(id) + "/Button";
    if (engine::GameObject* prop = Tappable(scene, Child(bar, button.c_str()))) return prop;
  }
  return nullptr;
}

engine::GameObject* Autopilot::GarageButton(const engine::Scene& scene, engine::GameObject* home) {
  if (!options_.visitGarage || Global::Instance().GameCount() == garageVisitedAt_) return nullptr;
  if (!Shown(Child(home, kGarageTip)) && !Shown(Child(home, kGarageGuide))) return nullptr;
  return Tappable(scene, Child(home, kGarageButton));
}

engine::GameObject* Autopilot::GarageTarget(const engine::Scene& scene, engine::GameObject& garage) {
  garageVisitedAt_ = Global::Instance().GameCount();
  if (boughtIn_.Get() != &garage)
    if (engine::GameObject* unlock = Tappable(scene, Child(&garage, kGarageUnlock))) return unlock;
  return Tappable(scene, Child(&garage, kGarageClose));
}

engine::GameObject* Autopilot::ScreenButton(engine::GameObject& screen, const char* decline) {
  engine::GameObject* advert = Child(&screen, kWatchAdvert);
  if (options_.takeAdverts && advertTakenOn_.Get() != &screen && Tappable(*screen.GetScene(), advert)) return advert;
  return Child(&screen, decline);
}

engine::GameObject* Autopilot::AdvertClose(const engine::Scene& scene) {
  // The full-screen advert is a scene root of its own with the close button right under it. A
  // rewarded video is watched until its "reward earned" banner shows, as a player after the
  // reward would; an interstitial is closed as soon as it can be.
  for (const auto& root : scene.Roots()) {
    if (!root->ActiveInHierarchy()) continue;
    const auto* advert = root->GetComponent<LocalAdAdvert>();
    if (advert && advert->Rewarded() && !advert->RewardShown()) continue;
    if (engine::GameObject* close = Tappable(scene, Child(root.get(), kAdvertClose))) return close;
  }
  return nullptr;
}

engine::GameObject* Autopilot::Tappable(const engine::Scene& scene, engine::GameObject* control) {
  if (!control || !control->ActiveInHierarchy()) return nullptr;
  const auto* button = control->GetComponent<engine::ui::Button>();
  const auto* rect = control->GetComponent<engine::ui::RectTransform>();
  if (!button || !button->Interactable() || !rect) return nullptr;
  // Only what a finger there would actually press: the topmost control under the point.
  return IsUnder(engine::ui::EventSystem::ControlAt(scene, Centre(*rect)), *control) ? control : nullptr;
}

void Autopilot::Tap(engine::GameObject& control) {
  // One advert per result or offer: the screen's advert button sits right under its root.
  if (control.Name() == kWatchAdvert && control.transform().Parent())
    advertTakenOn_ = &control.transform().Parent()->gameObject();
  const engine::Transform* parent = control.transform().Parent();
  // The random unlock sits right under the garage screen's unlock group, under the screen.
  if (parent && parent->gameObject().Name() == kGarageUnlockRoot && parent->Parent())
    boughtIn_ = &parent->Parent()->gameObject();
  tapping_ = Centre(*control.GetComponent<engine::ui::RectTransform>());
  engine::Input::PointerDown(*tapping_);
}

void Autopilot::Drive() {
  MainManager* session = MainManager::Instance();
  if (!StageView::RunLive() || !session || session->IsStopGame || !session->GameScene) return Lift();
  const auto model = StageView::Car(*session);
  auto arena = StageArena(*session->GameScene);
  if (!model || !arena || !session->GameCar) return Lift();
  const CarView car = Seen(*model, *session->GameCar);
  arena->bold = Patience(session->ObjZombies.size()) > kPatienceSeconds;
  // The robots walk: seen afresh every frame, like the zombies.
  const auto robots = StageView::Robots(*session->GameScene);
  arena->islands.insert(arena->islands.end(), robots.begin(), robots.end());
  Steer side = planner_.Decide(car, StageView::Zombies(*session), *arena);
  // Giving up without the run HUD's back button: let go, and the car runs straight into a wall.
  if (abandon_) side = Steer::None;
  // A parked car only starts on a touch.
  const auto* engine = dynamic_cast<const CarEngine*>(session->mCarEngine.Get());
  if (side == Steer::None && engine && !engine->CanDrive()) side = Steer::Right;
  Hold(side);
}

CarView Autopilot::Seen(const CarView& model, engine::GameObject& car) {
  if (watchedCar_.Get() != &car) {
    watchedCar_ = &car;
    motion_.Reset();
  }
  motion_.See(model.position, model.forward, engine::Time::DeltaTime(), held_ != Steer::None);
  CarView seen = model;
  if (const auto speed = motion_.Speed()) seen.speed = std::max(model.speed, *speed);
  // What the car moves beyond driving forward at its own speed: a knock it is still sliding on.
  if (const auto velocity = motion_.Velocity(); velocity && motion_.Speed())
    seen.slide = *velocity - model.forward * glm::dot(*velocity, model.forward);
  const float modelRate = model.speed / model.turnRadius;
  if (const auto rate = motion_.TurnRate()) {
    // Knocks from zombies can stall a turn for a moment; plan with a circle no wider than
    // kWidestTurn times the drift model's.
    const float seenRate = std::clamp(*rate, modelRate / kWidestTurn, modelRate);
    seen.turnRadius = seen.speed / seenRate;
    seen.glideDegrees = model.glideDegrees * seenRate / modelRate;
  }
  return seen;
}

double Autopilot::Patience(size_t zombiesLeft) {
  const double now = engine::Time::Now();
  if (zombiesLeft != zombiesLeft_) {
    zombiesLeft_ = zombiesLeft;
    lastKill_ = now;
  }
  return now - lastKill_;
}

std::optional<ArenaView> Autopilot::StageArena(engine::GameObject& stage) {
  if (arenaStage_.Get() != &stage) {
    arenaStage_ = &stage;
    arena_ = StageView::Arena(stage);
  }
  return arena_;
}

void Autopilot::Hold(Steer side) {
  if (side == held_) return;
  if (side == Steer::None) return Lift();
  if (held_ == Steer::None)
    engine::Input::PointerDown(SteerPoint(side));
  else
    engine::Input::PointerMove(SteerPoint(side));
  held_ = side;
}

void Autopilot::Lift() {
  if (held_ == Steer::None) return;
  engine::Input::PointerUp(SteerPoint(held_));
  held_ = Steer::None;
}

glm::vec2 Autopilot::SteerPoint(Steer side) {
  const glm::vec2 screen = engine::Input::ScreenSize();
  return {screen.x * (side == Steer::Left ? 0.25f : 0.75f), screen.y * 0.5f};
}
