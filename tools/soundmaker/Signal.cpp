/*
 * Runs effects over a buffer of floats, one sample at a time from the front. The filter, ring
 * modulator and room carry state from sample to sample in locals that start afresh on each call,
 * so nothing rings over from one call to the next. Seconds become sample counts through
 * SamplesFor, and curves are read at the TimeOf of each index. Levels are not clamped here, so a
 * chain or a Mix can go past full scale.
 */
#include "tools/soundmaker/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundmaker {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Rounds to the nearest sample and turns negative times into zero: 0.0297 s is 654.9 samples, so
// 655.
size_t SamplesFor(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate + 0.5f); }

float TimeOf(size_t index) { return static_cast<float>(index) / kSampleRate; }

// One feedback comb with a low-pass in its loop (highs die first, as in a real room).
class Comb {
 public:
  // Needs a length of at least one, since Process takes the position modulo the buffer's size.
  Comb(size_t length, float feedback) : buffer_(length, 0.0f), feedback_(feedback) {}
  float Process(float in) {
    const float out = buffer_[pos_];
    // The weights sum to one, so a steady input passes the damping unchanged and feedback_ alone
    // sets how slowly the lows fade.
    damped_ = out * 0.7f + damped_ * 0.3f;
    buffer_[pos_] = in + damped_ * feedback_;
    pos_ = (pos_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  float feedback_;
  float damped_ = 0;
  size_t pos_ = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
  float Process(float in) {
    const float delayed = buffer_[pos_];
    const float out = delayed - 0.5f * in;
    buffer_[pos_] = in + 0.5f * delayed;
    pos_ = (pos_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  size_t pos_ = 0;
};

}  // namespace

Signal::Signal(float seconds) : samples_(SamplesFor(seconds), 0.0f) {}

float Signal::Peak() const {
  float peak = 0;
  for (float s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

Signal& Signal::Gain(float gain) {
  for (float& s : samples_) s *= gain;
  return *this;
}

Signal& Signal::Shape(const Curve& gain) {
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(TimeOf(i));
  return *this;
}

Signal& Signal::Filter(FilterMode mode, const Curve& cutoffHz, float q) {
  // Trapezoidal state-variable filter: stays stable while the cutoff moves every sample.
  const float k = 1.0f / q;
  float ic1 = 0, ic2 = 0;
  for (size_t i = 0; i < samples_.size(); ++i) {
    // Stays below half the sample rate, where the tangent would run off to infinity; the top is
    // 9922.5 Hz.
    const float cutoff = std::clamp(cutoffHz(TimeOf(i)), 10.0f, 0.45f * kSampleRate);
    const float g = std::tan(kPi * cutoff / kSampleRate);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v0 = samples_[i];
    const float v3 = v0 - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    // Both integrator states move on only after v1 (band) and v2 (low) have been computed from the
    // old ones.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (mode) {
      case FilterMode::LowPass:
        samples_[i] = v2;
        break;
      case FilterMode::HighPass:
        samples_[i] = v0 - k * v1 - v2;
        break;
      case FilterMode::BandPass:
        samples_[i] = k * v1;
        break;
    }
  }
  return *this;
}

Signal& Signal::Drive(float drive) {
  // Brings a full-scale input back to full scale while quieter ones rise: with drive 4, 1 stays 1
  // and 0.25 becomes about 0.76. Drive must not be zero, or this divides by zero.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : samples_) s = std::tanh(s * drive) * norm;
  return *this;
}

Signal& Signal::Crush(int bits, int hold) {
  // 6 bits give 32 steps per unit, so 0.4 rounds to 13/32, about 0.406.
  const float steps = std::exp2(static_cast<float>(bits - 1));
  float held = 0;
  for (size_t i = 0; i < samples_.size(); ++i) {
    if (i % static_cast<size_t>(std::max(1, hold)) == 0) held = std::round(samples_[i] * steps) / steps;
    samples_[i] = held;
  }
  return *this;
}

Signal& Signal::RingMod(const Curve& frequencyHz, float mix) {
  float phase = 0;
  for (size_t i = 0; i < samples_.size(); ++i) {
    // The factor swings between 1 - 2 * mix and 1: a mix of 0.3 gives 0.4 to 1, a mix of 1 the
    // bare sine.
    samples_[i] *= 1 - mix + mix * std::sin(2 * kPi * phase);
    // Summing the phase, rather than multiplying time by frequency, keeps the sine continuous
    // while the frequency moves.
    phase += frequencyHz(TimeOf(i)) / kSampleRate;
    phase -= std::floor(phase);
  }
  return *this;
}

Signal& Signal::Room(float decay, float wet) {
  constexpr std::array<float, 4> kCombSeconds{0.0297f, 0.0371f, 0.0411f, 0.0437f};
  constexpr std::array<float, 2> kAllPassSeconds{0.0050f, 0.0017f};
  std::vector<Comb> combs;
  // Each trip round a comb loses its share of the 60 dB: with a decay of 0.4 s the 0.0297 s comb
  // feeds back about 0.6, and some 13.5 trips multiply to 0.001. Decay must be above zero.
  for (float seconds : kCombSeconds) combs.emplace_back(SamplesFor(seconds), std::pow(0.001f, seconds / decay));
  std::vector<AllPass> allPasses;
  for (float seconds : kAllPassSeconds) allPasses.emplace_back(SamplesFor(seconds));
  // Taken before the buffer grows; past this index the combs are fed silence and just ring out.
  const size_t dry = samples_.size();
  samples_.resize(dry + SamplesFor(decay), 0.0f);
  for (size_t i = 0; i < samples_.size(); ++i) {
    const float in = i < dry ? samples_[i] : 0.0f;
    float tail = 0;
    for (Comb& comb : combs) tail += comb.Process(in);
    for (AllPass& allPass : allPasses) tail = allPass.Process(tail);
    samples_[i] = in + wet * 0.25f * tail;
  }
  return *this;
}

Signal& Signal::Speed(float ratio) {
  const auto length = static_cast<size_t>(static_cast<float>(samples_.size()) / ratio);
  std::vector<float> out(length, 0.0f);
  for (size_t i = 0; i < length; ++i) {
    const float x = static_cast<float>(i) * ratio;
    // Float rounding could carry x past the last sample, hence the cap. An empty signal has no
    // output samples, so size() - 1 is not reached with a size of zero.
    const auto j = std::min(static_cast<size_t>(x), samples_.size() - 1);
    const float f = x - static_cast<float>(j);
    const float next = j + 1 < samples_.size() ? samples_[j + 1] : 0.0f;
    out[i] = samples_[j] + (next - samples_[j]) * f;
  }
  samples_ = std::move(out);
  return *this;
}

Signal& Signal::Mix(const Signal& other, float at, float gain) {
  const size_t offset = SamplesFor(at);
  // Grows but never shortens, so a short sound mixed in early keeps the rest of this one.
  if (samples_.size() < offset + other.Size()) samples_.resize(offset + other.Size(), 0.0f);
  for (size_t i = 0; i < other.Size(); ++i) samples_[offset + i] += other.samples_[i] * gain;
  return *this;
}

}  // namespace soundmaker
