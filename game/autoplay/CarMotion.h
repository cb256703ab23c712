#pragma once
// How the car really moves, learned from watching it frame by frame: its ground speed and the
// rate it turns at while a side is held. The drift model's figures say how a turn should go;
// the car's body, its landing and hits on zombies make it go a little differently, so the
// autopilot plans with what it saw.
#include <optional>

#include <glm/glm.hpp>

class CarMotion {
 public:
  // Weight of the newest sample in the running averages.
  static constexpr float kBlend = 0.1f;

  // One frame's sight of the car: where it is and which way it faces after `seconds` of game
  // time, and whether a side was held through that time.
  void See(glm::vec2 position, glm::vec2 forward, float seconds, bool held);
  // Forgets the last sight (a new car, or the car was not watched for a while).
  void Reset() { last_.reset(); }

  // The averages, or nothing before any sample.
  std::optional<float> Speed() const { return speed_; }
  std::optional<glm::vec2> Velocity() const { return velocity_; }  // ground units per second
  std::optional<float> TurnRate() const { return turnRate_; }  // radians per second, held

 private:
  struct Sight {
    glm::vec2 position;
    glm::vec2 forward;
    bool held;
  };
  std::optional<Sight> last_;
  std::optional<float> speed_;
  std::optional<glm::vec2> velocity_;
  std::optional<float> turnRate_;
};
