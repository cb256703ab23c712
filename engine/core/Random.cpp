/*
 * Advances a 64-bit linear congruential state and scrambles its previous value into 32 output
 * bits. Integer and float draws are both made from NextU32, so a seed and the same sequence of
 * calls repeat the same results.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::Reseed(uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
  // An empty range draws nothing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without a modulo.
  const uint64_t offset = (static_cast<uint64_t>(NextU32()) * span) >> 32u;
  return static_cast<int>(minInclusive + static_cast<int64_t>(offset));
}

float Random::Unit() { return static_cast<float>(NextU32() / 4294967295.0); }

float Random::RangeFloat(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Unit();
}

Random& Random::Global() {
  static Random global;
  return global;
}

}  // namespace engine
