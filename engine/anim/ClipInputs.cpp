/*
 * Writes the held clip times into a material copy and remembers the index of each input, so
 * repeated writes skip the lookup by name.
 */
#include "engine/anim/ClipInputs.h"

#include "engine/render/Material.h"

namespace engine {

namespace {

constexpr const char* kTM = "_TM";
constexpr const char* kCrossFadeLerp = "_CrossFadeLerp";
constexpr const char* kCrossFadeTM = "_CrossFadeTM";

}  // namespace

void ClipInputs::WriteInto(Material& copy) {
  if (fadeHeld_) {
    copy.SetFloatAt(Index(copy, lerpIndex_, kCrossFadeLerp), lerp_);
    copy.SetFloatAt(Index(copy, fadeTMIndex_, kCrossFadeTM), fadeTM_);
  }
  if (tmHeld_) copy.SetFloatAt(Index(copy, tmIndex_, kTM), tm_);
  Drop();
}

int ClipInputs::Index(Material& copy, int& index, const char* name) {
  if (material_ != &copy || layout_ != copy.Layout()) {
    material_ = &copy;
    layout_ = copy.Layout();
    tmIndex_ = lerpIndex_ = fadeTMIndex_ = -1;
  }
  if (index < 0) {
    index = copy.FloatIndex(name);
    // Read again, so that a layout change made by the lookup itself does not throw the found
    // indices away.
    layout_ = copy.Layout();
  }
  return index;
}

}  // namespace engine
