#pragma once
// The garage's catalogue grouped by car type: the types in the order they first appear among the
// entries, and each type's variants in entry order (variant i is the colour behind swatch i).
// Everything that walks the catalogue (the car list, the unlock checks, the draws) uses this
// order.
#include <functional>
#include <string>
#include <vector>

#include "game/garage/CarType.h"

class CarCatalog {
 public:
  CarCatalog() = default;
  explicit CarCatalog(const std::vector<CarType>& entries);

  const std::vector<std::string>& Types() const { return types_; }
  // The variants of `carType`; empty for a type the catalogue does not hold.
  const std::vector<CarType>& Variants(const std::string& carType) const;
  // The entry whose template is `carName`, or null.
  const CarType* FindCar(const std::string& carName) const;
  // Index of `carName` among its type's variants, or -1.
  int VariantIndex(const std::string& carName) const;
  // The types for which `isUnlocked` is false, in catalogue order.
  std::vector<std::string> LockedTypes(const std::function<bool(const std::string&)>& isUnlocked) const;
  bool Empty() const { return types_.empty(); }

 private:
  std::vector<std::string> types_;
  std::vector<std::vector<CarType>> variants_;  // parallel to types_
};
