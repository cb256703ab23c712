#pragma once
// Bakes every clip of a skinned model into one texture per clip, for the baked-texture
// animation player: RGBA16F, no mipmaps; width = the next power of two at or above the vertex
// count, height = the power of two closest to (frame rate x length) truncated to an integer
// (halfway rounds up; at least 1); row r is the pose at clip time r x length / height and
// column j holds vertex j's position in the model's space as (x, y, z, 1); columns at or beyond
// the vertex count stay zero. Errors are reported as single lines through the error sink.
#include <optional>
#include <string>
#include <vector>

#include "tools/animbaker/AnimData.h"
#include "tools/animbaker/BakedData.h"
#include "tools/animbaker/ModelObject.h"

namespace animbaker {

class AnimMapBaker {
 public:
  explicit AnimMapBaker(AnimData::ErrorSink error);

  // Records the model ("go is null!!" without one, "anim or smr is null!!" when it lacks its
  // animation or its skinned mesh; the previous record is dropped either way).
  void SetAnimData(const ModelObject* go);
  // Bakes every legacy clip ("{clip} is not legacy!!" for the others; "bake data is null!!"
  // when no model was recorded) and returns the textures baked by this call.
  std::vector<BakedData> Bake();
  void BakePerAnimClip(AnimClipState& curAnim);

  static int NextPowerOfTwo(int n);
  static int ClosestPowerOfTwo(int n);

 private:
  AnimData::ErrorSink error_;
  std::optional<AnimData> data_;
  std::vector<BakedData> baked_;
};

}  // namespace animbaker
