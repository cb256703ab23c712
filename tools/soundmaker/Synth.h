#pragma once
// Sound sources: oscillators, noise, bells, crackle and a small formant voice. Each returns a
// new Signal of the given length; shaping and filtering is done on the result.
#include <vector>

#include "tools/soundmaker/Curve.h"
#include "tools/soundmaker/Signal.h"

namespace engine {
class Random;
}

namespace soundmaker {

enum class Wave { Sine, Triangle, Saw, Square };

// One inharmonic partial of a bell or struck metal: frequency ratio to the fundamental,
// amplitude and seconds to -60 dB.
struct Partial {
  float ratio;
  float amplitude;
  float decay;
};

class Synth {
 public:
  // Band-limited oscillator (saw and square are corrected at their jumps so high notes stay
  // clean). `pulseWidth` is the square's high fraction.
  static Signal Tone(Wave wave, const Curve& frequencyHz, float seconds, float pulseWidth = 0.5f);
  // Sum of tones detuned by +-`cents`: a fatter, chorused version of Tone.
  static Signal Chorus(Wave wave, const Curve& frequencyHz, float seconds, float cents, int voices);
  // Struck object: decaying sines at the partials' ratios of `frequencyHz`.
  static Signal Strike(float frequencyHz, const std::vector<Partial>& partials, float seconds);
  // White noise in [-1, 1].
  static Signal Noise(float seconds, engine::Random& rng);
  // Random clicks, `perSecond` on average (density may change over time), each a short
  // decaying burst of random sign and size: sizzle, crunch, gravel.
  static Signal Crackle(const Curve& perSecond, float seconds, engine::Random& rng);
  // A sung or grunted vowel: a glottal pulse at `pitchHz` through three formant filters. `vowel`
  // moves through the table a, e, i, o, u (0 ... 4, fractions blend neighbours).
  static Signal Voice(const Curve& pitchHz, const Curve& vowel, float seconds);
};

}  // namespace soundmaker
