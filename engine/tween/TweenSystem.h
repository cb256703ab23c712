#pragma once
// Plays a scene's tweens and sequences in the animate phase of each frame (after the timed
// routines, before LateUpdate), on the frame's game time or, for unscaled ones, real time.
// Get it with scene.System<TweenSystem>(); the Tween factory functions do.
//
// A tween starts at the time it was made: one made during a frame shows its start in that
// frame's animate phase and moves on from the next, one made between frames (a scene being
// built) moves by the whole of the next frame. Tweens made by a tween's callback join the
// same pass. Finished and killed tweens are dropped at the end of each pass.
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/Tweener.h"

namespace engine {

class TweenSystem final : public SceneSystem {
 public:
  explicit TweenSystem(Scene& scene) : SceneSystem(scene) {}

  void Add(std::shared_ptr<Tweener> tween);
  // Kills every tween and sequence animating `target`: the object itself or, for a game
  // object, any of its components (its transform, say). Tweens inside sequences are matched
  // too. With `complete` each jumps to its end and calls OnComplete.
  void KillTarget(const Object& target, bool complete = false);
  // Tweens and sequences still playing or waiting, not counting those inside sequences.
  int ActiveCount() const;

  void OnAnimate(float dt) override;
  void OnSceneUnload() override { entries_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<Tweener> tween;
    double madeAt;      // game time
    double madeAtReal;  // real time
    bool fresh = true;  // not advanced yet
  };

  static float StepFor(Entry& entry, float dt, float realDt);

  std::vector<Entry> entries_;
};

}  // namespace engine
