#include "tools/soundmaker/Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace soundmaker {

namespace {

size_t SamplesFor(float seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5f); }

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// Normalised correlation of two stretches, clamped to [0, 1].
float Correlation(const float* a, const float* b, size_t n) {
  double ab = 0, aa = 1e-12, bb = 1e-12;
  for (size_t i = 0; i < n; ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  return std::clamp(static_cast<float>(ab / std::sqrt(aa * bb)), 0.0f, 1.0f);
}

}  // namespace

Signal Mastering::Finish(Signal raw, const Recipe& recipe) {
  RemoveDc(raw);
  const bool loop = recipe.loopSeconds > 0;
  if (loop) {
    JoinLoop(raw, recipe.loopSeconds, recipe.seam);
  } else {
    TrimSilence(raw);
  }
  raw.Gain(DbToGain(kTargetDb + recipe.levelDb - LoudnessDb(raw)));
  if (loop) {
    // A loop's gain must stay even along it or the seam would show; its level is steady anyway.
    if (raw.Peak() > kCeiling) raw.Gain(kCeiling / raw.Peak());
    StartAtZeroCrossing(raw, recipe.seam);
  } else {
    Limit(raw);
    FadeEdges(raw);
  }
  return raw;
}

float Mastering::LoudnessDb(const Signal& signal) {
  const auto& s = signal.Samples();
  const size_t window = std::min(s.size(), SamplesFor(0.1f));
  const size_t hop = SamplesFor(0.01f);
  double loudest = 1e-12;
  for (size_t start = 0; start + window <= s.size(); start += hop) {
    double sum = 0;
    for (size_t i = start; i < start + window; ++i) sum += static_cast<double>(s[i]) * s[i];
    loudest = std::max(loudest, sum / static_cast<double>(std::max<size_t>(1, window)));
  }
  return static_cast<float>(10.0 * std::log10(loudest));
}

void Mastering::RemoveDc(Signal& signal) {
  // One-pole high pass near 15 Hz: removes offset from lopsided waves and keeps the bass.
  constexpr float kPole = 0.9957f;
  float lastIn = 0, lastOut = 0;
  for (float& s : signal.Samples()) {
    const float out = s - lastIn + kPole * lastOut;
    lastIn = s;
    lastOut = out;
    s = out;
  }
}

void Mastering::TrimSilence(Signal& signal) {
  auto& s = signal.Samples();
  const float floor = signal.Peak() * 0.001f;  // -60 dB under the peak
  const auto audible = [floor](float x) { return std::abs(x) > floor; };
  const auto first = std::find_if(s.begin(), s.end(), audible);
  const auto last = std::find_if(s.rbegin(), s.rend(), audible).base();
  if (first >= last) throw std::invalid_argument("the recipe made silence");
  s = std::vector<float>(first, last);
}

void Mastering::FadeEdges(Signal& signal) {
  auto& s = signal.Samples();
  const size_t in = std::min(s.size() / 4, SamplesFor(0.003f));
  const size_t out = std::min(s.size() / 4, SamplesFor(0.02f));
  const auto rise = [](size_t i, size_t length) {
    return 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(i) / static_cast<float>(length));
  };
  for (size_t i = 0; i < in; ++i) s[i] *= rise(i, in);
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= rise(i, out);
  s.front() = 0;
  s.back() = 0;
}

void Mastering::Limit(Signal& signal) {
  // Look-ahead peak limiter: the gain each sample needs, held over a short window around it
  // (so the gain is already down when a peak arrives), recovering over 60 ms.
  auto& s = signal.Samples();
  const size_t n = s.size();
  const size_t hold = SamplesFor(0.002f);
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) need[i] = std::min(1.0f, kCeiling / std::max(1e-9f, std::abs(s[i])));
  // Sliding minimum over [i - hold, i + hold] with a monotonic queue.
  std::vector<float> held(n);
  std::deque<size_t> window;
  for (size_t j = 0; j < n + hold; ++j) {
    if (j < n) {
      while (!window.empty() && need[window.back()] >= need[j]) window.pop_back();
      window.push_back(j);
    }
    if (j < hold) continue;
    const size_t i = j - hold;
    while (window.front() + 2 * hold < j) window.pop_front();
    held[i] = need[window.front()];
  }
  const float release = 1.0f - std::exp(-1.0f / (0.06f * kSampleRate));
  float gain = 1;
  for (size_t i = 0; i < n; ++i) {
    gain = std::min(held[i], gain + (1 - gain) * release);
    s[i] = std::clamp(s[i] * gain, -kCeiling, kCeiling);
  }
}

void Mastering::JoinLoop(Signal& signal, float loopSeconds, Seam seam) {
  auto& s = signal.Samples();
  const size_t length = SamplesFor(loopSeconds);
  const size_t overlap = SamplesFor(kSeamSeconds);
  if (seam == Seam::Crossfade && s.size() < length + overlap) {
    throw std::invalid_argument("a crossfaded loop needs its recipe to render the seam time past the loop");
  }
  if (s.size() < length) s.resize(length, 0.0f);
  std::vector<float> loop(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(length));
  if (seam == Seam::Crossfade) {
    // The audio right after the loop's end continues its last sample; fading it out over the
    // start while the start fades in makes the end flow into the start. The fade keeps the
    // level even whether the two stretches match (a steady tone) or not (noise).
    const float r = Correlation(s.data(), s.data() + length, overlap);
    for (size_t i = 0; i < overlap; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(overlap);
      const float level = std::sqrt(t * t + (1 - t) * (1 - t) + 2 * r * t * (1 - t));
      loop[i] = (loop[i] * t + s[length + i] * (1 - t)) / level;
    }
  } else {
    for (size_t i = length; i < s.size(); ++i) loop[i % length] += s[i];
  }
  s = std::move(loop);
}

void Mastering::StartAtZeroCrossing(Signal& signal, Seam seam) {
  // Rotating a seamless loop keeps it seamless; starting where it rises through zero also makes
  // the first play start without a click, and the end, just under zero, stop without one. The
  // gentlest crossing is taken: anywhere in a texture, and for music from 20 ms before the
  // start to 5 ms after it, so the first beat stays at the start.
  auto& s = signal.Samples();
  const size_t n = s.size();
  const bool music = seam == Seam::Wrap;
  const size_t before = music ? std::min(n / 2, SamplesFor(0.02f)) : n;
  const size_t after = music ? std::min(n / 2, SamplesFor(0.005f)) : 0;
  size_t best = 0;
  float bestStep = 1e9f;
  for (size_t k = n - before + 1; k < n + after + 1; ++k) {
    const size_t i = k % n;
    const float previous = s[(k - 1) % n];
    if (previous <= 0 && s[i] > 0 && s[i] - previous < bestStep) {
      bestStep = s[i] - previous;
      best = i;
    }
  }
  std::rotate(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(best), s.end());
}

}  // namespace soundmaker
