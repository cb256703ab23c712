/*
 * Prices an unlock in 64-bit arithmetic: index 8 costs 1000, index 9 computes 1050 and so costs
 * 1500.
 */
#include "game/session/GaragePrice.h"

int64_t GaragePrice::ForPriceIndex(int priceIndex) {
  const int64_t price = static_cast<int64_t>(priceIndex) * kStep + kBase;
  return price > kCap ? kAboveCap : price;
}
