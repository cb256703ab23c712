#pragma once
// A value that changes over time (seconds from the start of the sound that uses it): pitches,
// cutoffs, envelopes. A plain number converts to a constant curve, so recipes can pass 440.0f
// where a curve is expected. Curves are sampled once per output sample.
#include <functional>
#include <initializer_list>
#include <utility>

namespace engine {
class Random;
}

namespace soundmaker {

class Curve {
 public:
  Curve(float constant);  // implicit on purpose: numbers stand in for curves
  explicit Curve(std::function<float(float)> f) : f_(std::move(f)) {}

  float operator()(float seconds) const { return f_(seconds); }

  // Straight line from `from` to `to` over `seconds`, then holds `to`.
  static Curve Line(float from, float to, float seconds);
  // Geometric glide (even steps in pitch) from `from` to `to` over `seconds`, then holds `to`.
  static Curve Glide(float from, float to, float seconds);
  // Straight lines through (seconds, value) points; holds the first and last values outside.
  static Curve Points(std::initializer_list<std::pair<float, float>> points);
  // Percussive envelope: linear rise over `attack`, then an exponential fall that reaches
  // -60 dB `decay` seconds after the peak.
  static Curve Perc(float attack, float decay);
  // Attack, decay to `sustain`, hold until `release` starts at `releaseAt`, fall to zero.
  static Curve Adsr(float attack, float decay, float sustain, float releaseAt, float release);
  // centre + depth * sin(2 pi rate t): vibrato, tremolo, wobble.
  static Curve Wave(float centre, float depth, float rate);
  // A smooth random wander around `centre` by up to +-depth, changing `rate` times a second,
  // drawn up front from `rng` over `seconds` so the result is fixed by the seed.
  static Curve Wander(float centre, float depth, float rate, float seconds, engine::Random& rng);

  friend Curve operator*(Curve a, Curve b);
  friend Curve operator+(Curve a, Curve b);

 private:
  std::function<float(float)> f_;
};

}  // namespace soundmaker
