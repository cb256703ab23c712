#pragma once
// A mono sound being built: float samples at kSampleRate, nominally within [-1, 1].
// Processing steps change the signal in place and return it, so a recipe reads as a chain:
//   Synth::Noise(0.3f, rng).BandPass(Curve::Glide(400, 3000, 0.3f), 2).Shape(Curve::Perc(0.01f, 0.3f))
// Every processing step that takes a curve samples it at the signal's own time (0 = its start).
#include <cstddef>
#include <utility>
#include <vector>

#include "tools/soundmaker/Curve.h"

namespace soundmaker {

inline constexpr int kSampleRate = 22050;

enum class FilterMode { LowPass, HighPass, BandPass };

class Signal {
 public:
  Signal() = default;
  explicit Signal(float seconds);
  explicit Signal(std::vector<float> samples) : samples_(std::move(samples)) {}

  size_t Size() const { return samples_.size(); }
  float Seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }
  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }
  float Peak() const;

  Signal& Gain(float gain);
  // Multiplies every sample by the curve: envelopes, tremolo.
  Signal& Shape(const Curve& gain);
  // Resonant state-variable filter; `q` 0.707 is flat, higher rings at the cutoff. The band
  // pass keeps unit gain at its centre.
  Signal& Filter(FilterMode mode, const Curve& cutoffHz, float q = 0.707f);
  Signal& LowPass(const Curve& cutoffHz, float q = 0.707f) { return Filter(FilterMode::LowPass, cutoffHz, q); }
  Signal& HighPass(const Curve& cutoffHz, float q = 0.707f) { return Filter(FilterMode::HighPass, cutoffHz, q); }
  Signal& BandPass(const Curve& cutoffHz, float q) { return Filter(FilterMode::BandPass, cutoffHz, q); }
  // Soft saturation (tanh) with `drive` times gain in front, level kept near the input's.
  Signal& Drive(float drive);
  // Coarser amplitude steps and held samples: the gritty edge of crunches and explosions.
  Signal& Crush(int bits, int hold);
  // Multiplies by a sine of the given frequency: metallic, robotic colour.
  Signal& RingMod(const Curve& frequencyHz, float mix);
  // A small room: parallel combs into all-passes, `decay` seconds to -60 dB; grows by `decay`.
  Signal& Room(float decay, float wet);
  // Plays faster (ratio > 1, higher and shorter) or slower.
  Signal& Speed(float ratio);
  // Adds `other` starting `at` seconds in, growing to fit it.
  Signal& Mix(const Signal& other, float at = 0, float gain = 1);

 private:
  std::vector<float> samples_;
};

}  // namespace soundmaker
