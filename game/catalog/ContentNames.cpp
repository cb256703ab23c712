/*
 * Builds car names from a type and variant number, and gathers the name constants of the header
 * into lists that other code can walk. Each list is a function-local static, filled on the first
 * call and then handed out by const reference, so callers share one copy and the reference stays
 * valid until the program exits. The single names are written out by hand: a new constant in the
 * header reaches a list only when it is added here as well.
 */
#include "game/catalog/ContentNames.h"

#include <cstdio>
#include <iterator>

namespace {

// Takes the array by reference so that its length survives; passed by value it would decay to a
// pointer and std::end would not compile.
template <class Array>
void Append(std::vector<std::string>& list, const Array& names) {
  list.insert(list.end(), std::begin(names), std::end(names));
}

}  // namespace

std::string ContentNames::CarTypeName(int typeIndex) {
  // Room for any int: "Car", up to 11 characters of number and the terminator make 15.
  char name[16];
  std::snprintf(name, sizeof name, "Car%02d", typeIndex);
  return name;
}

std::string ContentNames::CarName(int typeIndex, int variant) {
  std::string name = CarTypeName(typeIndex);
  // Zero and negative variants also give the plain type name, so they do not stand out as errors.
  return variant <= 1 ? name : name + "_" + std::to_string(variant);
}

const std::vector<std::string>& ContentNames::CarNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    // Both numbers count from 1, so a name sits at (type - 1) * kCarVariantCount + variant - 1:
    // "Car07_3" is at 6 * 4 + 2 = 26.
    for (int type = 1; type <= kCarTypeCount; ++type)
      for (int variant = 1; variant <= kCarVariantCount; ++variant) list.push_back(CarName(type, variant));
    return list;
  }();
  return names;
}

const std::vector<std::string>& ContentNames::EffectNames() {
  static const std::vector<std::string> names = [] {
    using E = Effect;
    std::vector<std::string> list = {
        E::kChangeCar,         E::kRobotStomp,        E::kFireworks,         E::kCarLandingDust,
        E::kCoinsBurstOut,     E::kMoneyIdle,         E::kMoneyIdleClown,    E::kCoinCollect,
        E::kCoinCollectClown,  E::kCoinCollectBonus,  E::kCoinPickupSparkle, E::kClownAppear,
        E::kClownLogo,         E::kClownLogoArrive,   E::kClownLogoToBigClown, E::kClownTapCoins,
        E::kClownBurstCoins,   E::kLevelWonConfetti,  E::kRewardClaim,       E::kGarageAdMoney,
        E::kCarFire,           E::kPropFit,           E::kLightningBolt,     E::kLightningHit,
        E::kMissileBoom,       E::kMineBoom,          E::kZombieDeath1,      E::kZombieDeath2,
        E::kClownDeath,        E::kZombieAppearSmoke, E::kZombieGroundMark,  E::kExplodeZombie1,
        E::kExplodeZombie2,    E::kExplodeZombieClown, E::kClownIdle,        E::kRobotRing};
    // The std::string is needed because two C string pointers cannot be added.
    for (const char* model : Model::kZombies) list.push_back(kRagdollPrefix + std::string(model));
    return list;
  }();
  return names;
}

const std::vector<std::string>& ContentNames::SoundNames() {
  static const std::vector<std::string> names = [] {
    using S = Sound;
    std::vector<std::string> list = {S::kBtnClick,     S::kFlyCar,        S::kObstacleThrowCar, S::kCarDown,
                                     S::kZombieClownDie, S::kCreateMoney, S::kGetMoney,         S::kGetUIMoney,
                                     S::kCreateClown1, S::kCreateClown2,  S::kFailUI,           S::kTryAgain,
                                     S::kOpenGarage,   S::kLuckDraw,      S::kLuck,             S::kUnlockCar,
                                     S::kObstacleAttack, S::kPropappear,  S::kPropgain,         S::kPropmove,
                                     S::kThunder,      S::kMissileShoot,  S::kMineHit,          S::kMineCountDown,
                                     S::kMineBoom,     S::kClownhead,     S::kClownappear,      S::kClownrun,
                                     S::kClownbomb,    S::kHomeMusic,     S::kRunMusic};
    // Sounds with several takes are arrays, which the braces above cannot hold, so each take is
    // appended as its own name.
    Append(list, S::kZombieDie);
    Append(list, S::kSuccessUI);
    Append(list, S::kCarCrash);
    Append(list, S::kCarDrive);
    Append(list, S::kCarDrift);
    Append(list, S::kObstacleIdle);
    Append(list, S::kObstacleWalk);
    Append(list, S::kMissileBoom);
    Append(list, S::kClownhit);
    Append(list, S::kClownmoney);
    return list;
  }();
  return names;
}

const std::vector<std::string>& ContentNames::SceneNames() {
  // The order matters: an entry's position is its scene number, Splash 0 and Game 1.
  static const std::vector<std::string> names = {Scene::kSplash, Scene::kGame};
  return names;
}

const std::vector<std::string>& ContentNames::TemplatePaths() {
  // These paths are complete, with no folder to prefix, unlike the effect and sound names.
  static const std::vector<std::string> paths = {
      Template::kLightning, Template::kMissileLauncher, Template::kMissile,  Template::kMine,
      Template::kChainsaw,  Template::kFittingRig,      Template::kMoney,    Template::kRobot,
      Template::kZombieClown, Template::kBigClown,      Template::kPedestal};
  return paths;
}

const std::vector<std::string>& ContentNames::TextPaths() {
  static const std::vector<std::string> paths = {Text::kPropCfg1, Text::kPropCfg2, Text::kSdkConfig};
  return paths;
}
