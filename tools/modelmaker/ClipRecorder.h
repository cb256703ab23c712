#pragma once
// Turns a pose recipe into a clip: the recipe is asked for the pose at every frame (30 per
// second, phase 0 at the first key and 1 at the last), and every node the recipe touches in
// any frame gets a key at every frame. A looping recipe must give the same pose at phase 0 and 1.
#include <functional>
#include <string>

#include "tools/modelmaker/ModelSpec.h"
#include "tools/modelmaker/Pose.h"

namespace modelmaker {

class ClipRecorder {
 public:
  using Recipe = std::function<void(float phase, Pose& pose)>;

  static ClipSpec Record(const ModelSpec& spec, const std::string& name, int frames, bool loop, float unit,
                         const Recipe& recipe);
};

}  // namespace modelmaker
