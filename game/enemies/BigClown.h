#pragma once
// The big clown of the clown bonus: stood on its pedestal in front of the interface camera, it
// jumps in, then takes the player's taps. Each tap plays one of its three hit clips and a hit
// sound with a light buzz; every tap but the last bursts coins out of it, and the last one
// knocks it down (its death clip, the burst of confetti and coins, a strong buzz), after which
// it goes. The session counts the taps; this is how the clown answers them.
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

class BigClown : public engine::Component {
 public:
  static constexpr const char* kJump = "jump1";
  static constexpr const char* kIdle = "idle1";
  static constexpr const char* kHits[3] = {"hit1", "hit2", "hit3"};
  static constexpr const char* kDeath = "death1";
  static constexpr float kDeathDelaySeconds = 0.3f;
  static constexpr float kGoneSeconds = 2.2f;   // after the last tap
  static constexpr float kEffectSeconds = 4;
  // Where the clown and its pedestal stand in front of the interface camera (which looks along
  // +z), and the clown's size: big, whole and above the result panel on a portrait screen.
  static constexpr glm::vec3 kClownLocal{0, -1.1f, 5};
  static constexpr float kClownScale = 2;
  static constexpr glm::vec3 kPedestalLocal{0, -1.1f, 5};
  static constexpr glm::vec3 kTapCoinsLocal{0, 0.5f, 3};
  static constexpr glm::vec3 kBurstLocal{0, 1.5f, 5};

  // The big clown and its pedestal under `camera` on the interface layer, the clown jumping
  // in; null (after logging) when either template is missing. `pedestal` receives the stand.
  static BigClown* Create(engine::Transform& camera, engine::GameObject** pedestal);

  // One tap; `last` knocks the clown down and removes it kGoneSeconds later.
  void TakeHit(bool last);
  engine::ClipPlayer* Clips() const { return clips_.Get(); }

 private:
  void KnockDown();
  // "Effect/" + name under the interface camera at `local`, gone after kEffectSeconds.
  void PlaceEffect(const char* name, const glm::vec3& local);

  engine::Handle<engine::ClipPlayer> clips_;
};
