/*
 * Groups the garage's flat entry list by type and answers lookups by type name and by car name.
 * The constructor fills two parallel lists, where entries of one type need not be adjacent. Each
 * lookup is a linear search over them, so the first match wins when a car name occurs twice.
 */
#include "game/garage/CarCatalog.h"

#include <algorithm>

CarCatalog::CarCatalog(const std::vector<CarType>& entries) {
  for (const CarType& entry : entries) {
    const auto it = std::find(types_.begin(), types_.end(), entry.CarTypeName);
    if (it != types_.end()) {
      variants_[static_cast<size_t>(it - types_.begin())].push_back(entry);
      continue;
    }
    types_.push_back(entry.CarTypeName);
    variants_.push_back({entry});
  }
}

const std::vector<CarType>& CarCatalog::Variants(const std::string& carType) const {
  // A reference is returned, so the empty result has to outlive the call.
  static const std::vector<CarType> kNone;
  const auto it = std::find(types_.begin(), types_.end(), carType);
  return it == types_.end() ? kNone : variants_[static_cast<size_t>(it - types_.begin())];
}

const CarType* CarCatalog::FindCar(const std::string& carName) const {
  for (const auto& variants : variants_) {
    for (const CarType& v : variants) {
      if (v.CarName == carName) return &v;
    }
  }
  return nullptr;
}

int CarCatalog::VariantIndex(const std::string& carName) const {
  const CarType* car = FindCar(carName);
  if (!car) return -1;
  const std::vector<CarType>& variants = Variants(car->CarTypeName);
  // FindCar points into the same vector that Variants returns, so the pointer difference is the
  // index.
  return static_cast<int>(car - variants.data());
}

std::vector<std::string> CarCatalog::LockedTypes(const std::function<bool(const std::string&)>& isUnlocked) const {
  std::vector<std::string> locked;
  for (const std::string& type : types_) {
    if (!isUnlocked(type)) locked.push_back(type);
  }
  return locked;
}
