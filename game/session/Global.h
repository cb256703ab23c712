#pragma once
// The typed front of the stored preferences, and the one table of every stored key.
//
// Global keeps no copy of any stored value: every read goes to the store and every write goes
// straight to it. A flag is an integer written as 1 or 0 and read as true only when it is
// exactly 1 (a car type's unlock flag reads any non-zero value as unlocked). Money is stored as
// its plain decimal text.
#include <cstddef>
#include <memory>
#include <string>

#include "game/session/BigInteger.h"
#include "game/session/PropCfg1Data.h"
#include "game/session/PropCfg2Data.h"

class Global {
 public:
  // Keys that their owners read and write directly.
  static constexpr const char* kIsSoundOn = "IsSoundOn";
  static constexpr const char* kIsVibrateOn = "IsVibrateOn";
  static constexpr const char* kIsPersonalizedExcitingAdOn = "IsPersonalizedExcitingAdOn";
  static constexpr const char* kIsAcceptGDPR = "IsAcceptGDPR";
  static constexpr const char* kGameCount = "GameCount";
  static constexpr const char* kGameFirst = "GameFirst";
  static constexpr const char* kGameInCount = "GameInCount";
  static constexpr const char* kTotalMoney = "TotalMoney";
  static constexpr const char* kCarName = "CarName";
  static constexpr const char* kCarTypeName = "CarTypeName";
  static constexpr const char* kCurUserLevel = "CurUserLevel";
  static constexpr const char* kBonusStage = "BonusStage";
  static constexpr const char* kPriceIndex = "PriceIndex";
  static constexpr const char* kFirstGarage = "FirstGarage";
  static constexpr const char* kRegTime = "reg_time";
  static constexpr const char* kRegVersion = "reg_version";
  static constexpr const char* kDefaultCar = "Car01";
  static constexpr int kPropCount = 4;  // prop ids are 1 to 4
  // Money text longer than this is refused at load: no play earns it, and parsing it would
  // take seconds for every launch.
  static constexpr size_t kMaxMoneyDigits = 10'000;

  static Global& Instance();

  std::unique_ptr<PropCfg1Data> data1;  // null until LoadConfig
  std::unique_ptr<PropCfg2Data> data2;

  bool IsSoundOn() const;
  void SetIsSoundOn(bool on);
  bool IsVibrateOn() const;
  void SetIsVibrateOn(bool on);
  bool IsPersonalizedExcitingAdOn() const;
  void SetIsPersonalizedExcitingAdOn(bool on);
  bool IsAcceptGDPR() const;
  void SetIsAcceptGDPR(bool accepted);
  // "UnlockProp1" ... "UnlockProp4" and "UsedProp1" ... "UsedProp4"; other ids read false.
  bool UnlockProp(int propId) const;
  void SetUnlockProp(int propId, bool unlocked);
  bool UsedProp(int propId) const;
  void SetUsedProp(int propId, bool used);

  int GameCount() const;
  void SetGameCount(int count);
  int GameFirst() const;
  void SetGameFirst(int value);
  int GameInCount() const;
  void SetGameInCount(int count);
  // Levels won ("CurUserLevel") and bonus stages won ("BonusStage"), 0 when none is stored.
  int CurUserLevel() const;
  void SetCurUserLevel(int level);
  int BonusStage() const;
  void SetBonusStage(int stage);
  // Random car unlocks bought ("PriceIndex"), and whether the garage was ever opened.
  int PriceIndex() const;
  void SetPriceIndex(int index);
  bool FirstGarage() const;
  void SetFirstGarage(bool opened);

  // "99999" when the store has none in a development build, "0" otherwise.
  BigInteger TotalMoney() const;
  // The session stores the bank whenever it changes, so the end-of-frame save keeps every coin
  // even when the process is killed.
  void SetTotalMoney(const BigInteger& money);

  std::string GameCarName() const;
  void SetGameCarName(const std::string& name);
  std::string GameCarTypeName() const;
  void SetGameCarTypeName(const std::string& name);

  int GetPropCount(int propid) const;
  void SetPropCount(int propid, int count);

  bool IsUnlockCarType(const std::string& carType) const;
  void SaveUnlockCarType(const std::string& carType);
  std::string GetUnlockCarName(const std::string& carType) const;
  void SaveUnlockCarName(const std::string& carType, const std::string& carName);
  int GetUnlockCarTypeIndex(const std::string& carType) const;
  void SaveUnlockCarTypeIndex(const std::string& carType, int _TypeIndex);

  // Once, right after the store is loaded and before anything reads it: gives every key of
  // the table above its own kind and a sane range, so that no reader loses progress to a value
  // it cannot read. A number stored as text ("3") and money stored as a number (7128) are read
  // as what they say; counters out of their range are clamped (a negative level, one near the
  // integer limit); money text that is not a whole number keeps its leading digits, and money
  // longer than kMaxMoneyDigits is replaced by the backup's (or the default). Before the first
  // change that loses information the loaded file is copied aside; all changes make one
  // warning line.
  void RepairStoredValues();
  // Reads "Config/PropCfg1" and "Config/PropCfg2" into data1 and data2.
  void LoadConfig();
  // Erases every stored key, then restarts from the start-up scene.
  void ClearData();
  void UserURL();
  void PrivacyURL();
  // The privacy-policy page for this application, with its query.
  static std::string PrivacyPolicyAddress();

 private:
  Global() = default;
  bool Flag(const std::string& key, bool defaultValue) const;
  void SetFlag(const std::string& key, bool value);
};
