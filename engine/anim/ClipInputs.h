#pragma once
// The shader inputs of a zombie's clip that change every frame ("_TM", and while a cross-fade
// runs "_CrossFadeLerp" and "_CrossFadeTM"), as its player (CAnimationControl) last set them,
// held beside the player's own state until someone reads the renderer's material copy
// (ClipMaterialSlot), which then gets them: a crowd's frame writes no material, and whoever
// reads the copy finds the values the last frame gave it.
#include <cstdint>

namespace engine {

class Material;

class ClipInputs {
 public:
  void SetTM(float tm) {
    tm_ = tm;
    tmHeld_ = true;
  }
  void SetFade(float lerp, float fadeTM) {
    lerp_ = lerp;
    fadeTM_ = fadeTM;
    fadeHeld_ = true;
  }
  // Writes the held inputs into `copy`, in the order a frame sets them; then none is held.
  void WriteInto(Material& copy);
  // For a copy that is made again from another material: what was held is gone with the old.
  void Drop() { tmHeld_ = fadeHeld_ = false; }

  // Whether the renderer's material slot has its own copy (kept so by the slot).
  bool hasCopy = false;

 private:
  // Where the inputs live in the copy, for its layout.
  int Index(Material& copy, int& index, const char* name);

  // What a frame sets first (a crowd's players each hold theirs: the fewer cache lines the better).
  bool tmHeld_ = false;
  bool fadeHeld_ = false;
  float tm_ = 0;
  float lerp_ = 0;
  float fadeTM_ = 0;
  const Material* material_ = nullptr;
  uint64_t layout_ = 0;
  int tmIndex_ = -1;
  int lerpIndex_ = -1;
  int fadeTMIndex_ = -1;
};

}  // namespace engine
