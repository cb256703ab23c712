#pragma once
// The publisher SDK's settings, the JSON resource "HollyfenData" ({"facebookApplicationId":
// "..."}). Instance loads it on first use and keeps it; without the resource, or when it is not
// a JSON object, it is an empty one (every member empty), so callers never check for it.
#include <string>

class HollyfenData {
 public:
  static constexpr const char* MDAssetPath = "Hollyfen/Resources";
  static constexpr const char* MDAssetName = "HollyfenData";
  static constexpr const char* BDAssetExtension = ".asset";

  std::string facebookApplicationId;

  static const HollyfenData& Instance();
  // Forgets the loaded settings, so the next Instance loads them again (a new content root).
  static void Reset();

 private:
  static HollyfenData Load();
};
