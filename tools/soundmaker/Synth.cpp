/*
 * Generates raw sounds sample by sample, from a running phase or from random draws. Chorus, Strike
 * and Voice build on Tone, then sum their layers with Mix into a silent buffer of the final
 * length. Noise and Crackle advance the caller's generator, so an extra draw in a recipe changes
 * the random parts after it.
 */
#include "tools/soundmaker/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace soundmaker {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float TimeOf(size_t index) { return static_cast<float>(index) / kSampleRate; }

// Smooths the step of a wave that jumps at phase 0 (polynomial band-limited step).
float StepCorrection(float phase, float increment) {
  // Runs from -1 at phase 0 up to 0, and from 0 up to 1 just before the wrap, so both ends of the
  // saw meet at 0. A zero increment takes neither branch and so never divides.
  if (phase < increment) {
    const float t = phase / increment;
    return t + t - t * t - 1;
  }
  if (phase > 1 - increment) {
    const float t = (phase - 1) / increment;
    return t * t + t + t + 1;
  }
  return 0;
}

float WaveSample(Wave wave, float phase, float increment, float pulseWidth) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5f);
    case Wave::Saw:
      return 2 * phase - 1 - StepCorrection(phase, increment);
    case Wave::Square: {
      // Moves the falling edge to phase 0 so that the same correction fits it with the opposite
      // sign. With a width of 0.25 the mean is -0.5, so the levels become 1.5 and -0.5, and narrow
      // pulses peak above 1.
      const float shifted = phase + 1 - pulseWidth;
      // Less the wave's mean, so narrow pulses carry no offset.
      return (phase < pulseWidth ? 1.0f : -1.0f) + StepCorrection(phase, increment) -
             StepCorrection(shifted - std::floor(shifted), increment) - (2 * pulseWidth - 1);
    }
  }
  return 0;
}

struct Formant {
  float f1, f2, f3;
};

// Formant centres of five vowels, sung a little higher than speech for a cartoon voice.
constexpr std::array<Formant, 5> kVowels{{
    {800, 1200, 2600},  // a
    {550, 1900, 2600},  // e
    {320, 2400, 3000},  // i
    {500, 900, 2500},   // o
    {350, 700, 2400},   // u
}};

Formant VowelAt(float position) {
  const float clamped = std::clamp(position, 0.0f, static_cast<float>(kVowels.size() - 1));
  // Capped one short of the last vowel so that i + 1 exists: position 4 gives i = 3 and f = 1, and
  // 2.5 lies halfway from i to o, with f1 at 410.
  const auto i = std::min(static_cast<size_t>(clamped), kVowels.size() - 2);
  const float f = clamped - static_cast<float>(i);
  const Formant& a = kVowels[i];
  const Formant& b = kVowels[i + 1];
  return {a.f1 + (b.f1 - a.f1) * f, a.f2 + (b.f2 - a.f2) * f, a.f3 + (b.f3 - a.f3) * f};
}

}  // namespace

Signal Synth::Tone(Wave wave, const Curve& frequencyHz, float seconds, float pulseWidth) {
  Signal out(seconds);
  float phase = 0;
  for (size_t i = 0; i < out.Size(); ++i) {
    // The share of a cycle per sample, about 0.02 at 440 Hz. The cap stays under half a cycle,
    // which also keeps the two ranges of StepCorrection apart.
    const float increment = std::clamp(frequencyHz(TimeOf(i)) / kSampleRate, 0.0f, 0.49f);
    out.Samples()[i] = WaveSample(wave, phase, increment, pulseWidth);
    phase += increment;
    phase -= std::floor(phase);
  }
  return out;
}

Signal Synth::Chorus(Wave wave, const Curve& frequencyHz, float seconds, float cents, int voices) {
  Signal out(seconds);
  for (int v = 0; v < voices; ++v) {
    // Spreads the voices evenly from -1 to 1; a single voice stays in tune and avoids dividing by
    // zero. Three voices at 12 cents get ratios of about 0.993, 1 and 1.007.
    const float spread = voices == 1 ? 0.0f : static_cast<float>(2 * v - (voices - 1)) / static_cast<float>(voices - 1);
    const float ratio = std::exp2(spread * cents / 1200.0f);
    out.Mix(Tone(wave, frequencyHz * Curve(ratio), seconds), 0, 1.0f / static_cast<float>(voices));
  }
  return out;
}

Signal Synth::Strike(float frequencyHz, const std::vector<Partial>& partials, float seconds) {
  Signal out(seconds);
  for (const Partial& p : partials) {
    const float f = frequencyHz * p.ratio;
    // Partials this high are left out, because Tone's cap would otherwise pull the highest ones
    // down to a wrong pitch.
    if (f >= 0.45f * kSampleRate) continue;
    Signal partial = Tone(Wave::Sine, f, seconds);
    partial.Shape(Curve::Perc(0.001f, p.decay));
    out.Mix(partial, 0, p.amplitude);
  }
  return out;
}

Signal Synth::Noise(float seconds, engine::Random& rng) {
  Signal out(seconds);
  for (float& s : out.Samples()) s = rng.RangeFloat(-1, 1);
  return out;
}

Signal Synth::Crackle(const Curve& perSecond, float seconds, engine::Random& rng) {
  Signal out(seconds);
  constexpr size_t kBurst = 40;
  for (size_t i = 0; i < out.Size(); ++i) {
    // The rate becomes a chance per sample: 9000 per second starts a burst on about 41% of them.
    // Bursts overlap and add up, so dense crackle can exceed full scale.
    if (rng.Unit() >= perSecond(TimeOf(i)) / kSampleRate) continue;
    const float size = rng.RangeFloat(0.2f, 1.0f) * (rng.Unit() < 0.5f ? -1.0f : 1.0f);
    // By the last of the 40 samples the decay is down to about 0.0015, so the cut makes no click.
    for (size_t j = 0; j < kBurst && i + j < out.Size(); ++j) {
      out.Samples()[i + j] += size * rng.RangeFloat(-1, 1) * std::exp(-static_cast<float>(j) / 6.0f);
    }
  }
  return out;
}

Signal Synth::Voice(const Curve& pitchHz, const Curve& vowel, float seconds) {
  // The glottal source: a bright saw, softened so the formants shape it rather than its edge.
  Signal source = Tone(Wave::Saw, pitchHz * Curve::Wave(1, 0.012f, 5.5f), seconds);
  source.LowPass(3500);
  Signal out(seconds);
  // Captures the vowel curve by value, so the formant curve does not depend on the caller's
  // object.
  const Curve f1([vowel](float t) { return VowelAt(vowel(t)).f1; });
  const Curve f2([vowel](float t) { return VowelAt(vowel(t)).f2; });
  const Curve f3([vowel](float t) { return VowelAt(vowel(t)).f3; });
  // BandPass works in place, so each formant filters its own copy of the source; the higher ones
  // are mixed in more quietly.
  out.Mix(Signal(source).BandPass(f1, 6), 0, 1.0f);
  out.Mix(Signal(source).BandPass(f2, 8), 0, 0.6f);
  out.Mix(Signal(source).BandPass(f3, 10), 0, 0.3f);
  return out;
}

}  // namespace soundmaker
