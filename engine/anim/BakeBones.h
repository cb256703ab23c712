#pragma once
// Marks the object whose bones a baked model was made from; it does nothing at run time.
#include "engine/core/Component.h"

namespace engine {

class BakeBones : public Component {};

}  // namespace engine
