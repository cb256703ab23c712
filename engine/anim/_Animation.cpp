/*
 * Reads the clip length that CAnimationControl stores when a clip starts.
 */
#include "engine/anim/_Animation.h"

namespace engine {

float _Animation::MaterialLength() const { return animationMaterial ? animationMaterial->GetFloat("_AnimLen") : 0.0f; }

}  // namespace engine
