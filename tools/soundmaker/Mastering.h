#pragma once
// Turns a recipe's raw sound into a shippable clip: no DC offset, common loudness, peaks held
// under full scale, click-free edges, and for loops a seamless join that starts at a zero
// crossing.
#include "tools/soundmaker/Recipe.h"
#include "tools/soundmaker/Signal.h"

namespace soundmaker {

class Mastering {
 public:
  // Loudest 100 ms stretch of every clip lands here (dB below full scale), plus the recipe's
  // own level.
  static constexpr float kTargetDb = -16.0f;
  // Highest peak of a finished clip.
  static constexpr float kCeiling = 0.89f;  // -1 dBFS

  // Throws std::invalid_argument when a loop's recipe rendered too little audio for its seam.
  static Signal Finish(Signal raw, const Recipe& recipe);

  // RMS of the loudest 100 ms window, in dB below full scale.
  static float LoudnessDb(const Signal& signal);

 private:
  static void RemoveDc(Signal& signal);
  static void TrimSilence(Signal& signal);
  static void FadeEdges(Signal& signal);
  static void Limit(Signal& signal);
  static void JoinLoop(Signal& signal, float loopSeconds, Seam seam);
  static void StartAtZeroCrossing(Signal& signal, Seam seam);
};

}  // namespace soundmaker
