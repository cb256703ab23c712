#pragma once
// Plays the game through the touch screen, the way a player's finger would: once per frame,
// before the frame runs, it queues pointer events on engine::Input (taking effect when the
// frame begins, exactly like a real touch). It taps the home screen's start area (its bonus
// stage button first, whenever a bonus stage is open), the result's claim button, the continue
// offer's buttons, the big clown of the clown bonus until it bursts and that bonus's claim;
// during a run it fires every prop it has in stock from the prop bar as soon as its button is
// ready, and holds the left or the right
// half of the screen, or lets go, as its SteeringPlanner decides from the car, the live zombies
// and the walls and robots of the active stage.
//
// With takeAdverts it presses the advert buttons whenever they can be pressed (once per screen,
// the clown bonus's reward included);
// otherwise it declines (NO THANKS, plain CLAIM). A full-screen advert it closes with its
// "BtnClose" button: an interstitial between levels as soon as that shows, a rewarded video once
// its reward is earned.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "game/autoplay/CarMotion.h"
#include "game/autoplay/SteeringPlanner.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

struct AutopilotOptions {
  bool takeAdverts = false;
  bool visitGarage = true;  // spend the bank on random car unlocks when the home screen offers one
};

class Autopilot {
 public:
  static constexpr const char* kAdvertClose = "BtnClose";
  // The widest turning circle planned with, as a multiple of the drift model's.
  static constexpr float kWidestTurn = 2;
  // Game seconds without a kill after which the car goes closer to the walls for the zombies.
  static constexpr double kPatienceSeconds = 6;
  // Frames a control must stay pressable before it is tapped, as a player's reaction: a screen
  // may show a button for its first frame and hide it until its opening is over.
  static constexpr int kReactionFrames = 15;

  explicit Autopilot(AutopilotOptions options = {}) : options_(options) {}

  // Queues this frame's touch events.
  void Step();
  // Gives the level up (the stall guard's way out): through the run HUD's back button, or where
  // that cannot be pressed, by letting the car run into a wall.
  void Abandon() { abandon_ = true; }

  const SteeringPlanner& Planner() const { return planner_; }

 private:
  // The control to tap now, or null.
  engine::GameObject* TapTarget(const engine::Scene& scene);
  // True once `control` has been the tap target for more than kReactionFrames frames in a row.
  bool Noticed(engine::GameObject& control);
  // The advert button of a result or continue offer when adverts are taken (once per screen),
  // else the button `decline` names.
  engine::GameObject* ScreenButton(engine::GameObject& screen, const char* decline);
  // During a run, the prop bar's first button with stock that can be pressed now (each fires a
  // prop, then rests), else null.
  engine::GameObject* StockedProp(const engine::Scene& scene);
  static engine::GameObject* AdvertClose(const engine::Scene& scene);
  // The home screen's garage button once per run started while its marks say a car can be
  // bought; null otherwise.
  engine::GameObject* GarageButton(const engine::Scene& scene, engine::GameObject* home);
  // In the garage: its random unlock once per visit while it can be pressed, then the way out
  // (null while the lottery runs).
  engine::GameObject* GarageTarget(const engine::Scene& scene, engine::GameObject& garage);
  // `child` of an open screen when it is shown, can be pressed and is the topmost control
  // under its centre.
  static engine::GameObject* Tappable(const engine::Scene& scene, engine::GameObject* control);
  void Tap(engine::GameObject& control);
  void Drive();
  // The active stage's arena, worked out once per stage.
  std::optional<ArenaView> StageArena(engine::GameObject& stage);
  // Game seconds since the live zombie count last changed.
  double Patience(size_t zombiesLeft);
  // The drift model's view of the car corrected by how it was seen to move.
  CarView Seen(const CarView& model, engine::GameObject& car);
  void Hold(Steer side);
  void Lift();
  static glm::vec2 SteerPoint(Steer side);

  AutopilotOptions options_;
  SteeringPlanner planner_;
  Steer held_ = Steer::None;
  std::optional<glm::vec2> tapping_;  // a tap pressed last frame, released this frame
  engine::Handle<engine::GameObject> noticed_;  // the tap target of the frames before
  int noticedFrames_ = 0;
  bool abandon_ = false;
  engine::Handle<engine::GameObject> advertTakenOn_;  // the screen an advert was taken on
  engine::Handle<engine::GameObject> boughtIn_;       // the garage visit a car was bought on
  int garageVisitedAt_ = -1;  // the runs started ("GameCount") when the garage was last visited
  engine::Handle<engine::GameObject> arenaStage_;
  std::optional<ArenaView> arena_;
  CarMotion motion_;
  size_t zombiesLeft_ = 0;
  double lastKill_ = 0;
  engine::Handle<engine::GameObject> watchedCar_;
};
