#pragma once
// The clip maker: every clip of the humanoids, as pose recipes over the shared skeleton.
//
// Zombies get skeletal clips that the baker turns into textures, so they are kept short
// (a baked clip's height follows its frame count): "idle1".."idle9" (23 frames; idle1 and
// idle2 stand, the others are the idle groups' dances), "run1".."run4" (10-11 frames, one
// stride each), "jump1" (the appearance, 18 frames, once), "attack1", "attack2" (11, once).
// The robot and the clowns get transform clips: "jump1", "idle1", "idle2", "run1", "attack1",
// "attack2", "hit1".."hit3", "death1". A model with a grip node "car" below "Bip001" carries
// the car in "attack2" (the stage-end throw).
#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

class HumanoidClips {
 public:
  // `unit` scales the recipes' offsets to the model's size (1 for a 0.9-tall zombie).
  static void AddZombieClips(ModelSpec& spec, float unit);
  static void AddActorClips(ModelSpec& spec, float unit);
};

}  // namespace modelmaker
