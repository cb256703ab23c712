#pragma once
// The big transform-animated humanoids: the robot "Anim_JS_jiangshi_jixie05" (about 2.5 tall,
// metallic grey, red glowing eyes, grip node "Bip001/car" in front of it at hand height) and the
// big clown "Anim_JS_jiangshi_xiaocou03" (about 1.1 tall; the bonus flow shows it at scale 2).
// Each body part is a rigid mesh on its bone, so a clip only moves nodes.
#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

class ActorMaker {
 public:
  static ModelSpec MakeRobot();
  static ModelSpec MakeBigClown();
};

}  // namespace modelmaker
