#include "engine/anim/BakeBones.h"

namespace engine {

REGISTER_COMPONENT(BakeBones);

}  // namespace engine
