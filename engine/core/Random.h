#pragma once
// The game's one seedable random source (PCG32). The static functions use the process-wide
// generator; tests and tools pin it with Seed. Integer ranges exclude the upper bound, float
// ranges include it. The bit stream is the same on every compiler and standard library.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Reseed(seed); }

  void Reseed(uint64_t seed);
  uint32_t NextU32();
  int RangeInt(int minInclusive, int maxExclusive);       // min when the range is empty
  float RangeFloat(float minInclusive, float maxInclusive);
  float Unit();                                            // [0, 1], both ends included

  static Random& Global();
  static void Seed(uint64_t seed) { Global().Reseed(seed); }
  static int Range(int minInclusive, int maxExclusive) { return Global().RangeInt(minInclusive, maxExclusive); }
  static float Range(float minInclusive, float maxInclusive) { return Global().RangeFloat(minInclusive, maxInclusive); }
  static float Value() { return Global().Unit(); }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine
