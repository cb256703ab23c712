#pragma once
// What the garage's next random car unlock costs: 600, and 50 more for every unlock already
// bought ("PriceIndex"), until that passes 1000; from then on every unlock costs 1500. The home
// screen's money hint and the garage read the same price.
#include <cstdint>

class GaragePrice {
 public:
  static constexpr int64_t kBase = 600;
  static constexpr int64_t kStep = 50;
  static constexpr int64_t kCap = 1000;
  static constexpr int64_t kAboveCap = 1500;

  static int64_t ForPriceIndex(int priceIndex);
};
