/*
 * Holds string constants only, each spelled exactly like its identifier, so a misspelt name used
 * through AnimName fails to compile instead of travelling on as a wrong string at run time.
 */
#pragma once
// The clip names the game plays on zombies and robots.
namespace engine {

struct AnimName {
  static constexpr const char* idle1 = "idle1";
  static constexpr const char* idle2 = "idle2";
  static constexpr const char* idle3 = "idle3";
  static constexpr const char* idle4 = "idle4";
  static constexpr const char* idle5 = "idle5";
  static constexpr const char* idle6 = "idle6";
  static constexpr const char* idle7 = "idle7";
  static constexpr const char* idle8 = "idle8";
  static constexpr const char* idle9 = "idle9";
  static constexpr const char* run1 = "run1";
  static constexpr const char* run2 = "run2";
  static constexpr const char* run3 = "run3";
  static constexpr const char* jump1 = "jump1";
};

}  // namespace engine
