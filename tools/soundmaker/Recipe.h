#pragma once
// How one clip is made: a synthesis function plus how the mastering stage treats its result.
#include <functional>

#include "tools/soundmaker/Signal.h"

namespace engine {
class Random;
}

namespace soundmaker {

// How a loop's end is joined to its start.
enum class Seam {
  // Continuous textures (engines, squeals): the audio past the loop length is faded into the
  // start, so any noise or wander joins without a step. Render at least kSeamSeconds extra.
  Crossfade,
  // Event-based loops (music): notes that ring past the end are added onto the start, exactly
  // as when the loop repeats.
  Wrap,
};

inline constexpr float kSeamSeconds = 0.25f;

struct Recipe {
  // Builds the raw sound from a generator seeded by the clip's name.
  std::function<Signal(engine::Random&)> make;
  // Loudness relative to the common level, in dB: soft clicks sit below it.
  float levelDb = 0;
  // Above zero the clip is a seamless loop of exactly this length.
  float loopSeconds = 0;
  Seam seam = Seam::Crossfade;
};

}  // namespace soundmaker
