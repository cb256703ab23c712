#pragma once
// The nine zombie models: two body builds ("Anim_JS_jiangshi01*" slim, "Anim_JS_jiangshi02*"
// stocky) in four outfits each, and the clown "Anim_JS_jiangshi_xiaocou02". Each is one skinned
// mesh "Body" of boxes on the shared skeleton, about 0.9 tall with a big head, at most 256
// vertices so that a baked clip is 256 texels wide, with the zombie clips.
#include <vector>

#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

class ZombieMaker {
 public:
  static std::vector<ModelSpec> MakeAll();
};

}  // namespace modelmaker
