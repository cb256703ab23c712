#include "game/session/Global.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/session/LinkSettings.h"
#include "game/session/UrlQuery.h"

namespace {
engine::Prefs& Store() { return *engine::Prefs::Current(); }

std::string PropKey(const char* prefix, int propId) { return prefix + std::to_string(propId); }
}  // namespace

Global& Global::Instance() {
  static Global instance;
  return instance;
}

bool Global::Flag(const std::string& key, bool defaultValue) const {
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void Global::SetFlag(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

bool Global::IsSoundOn() const { return Flag(kIsSoundOn, true); }
void Global::SetIsSoundOn(bool on) { SetFlag(kIsSoundOn, on); }
bool Global::IsVibrateOn() const { return Flag(kIsVibrateOn, true); }
void Global::SetIsVibrateOn(bool on) { SetFlag(kIsVibrateOn, on); }
bool Global::IsPersonalizedExcitingAdOn() const { return Flag(kIsPersonalizedExcitingAdOn, true); }
void Global::SetIsPersonalizedExcitingAdOn(bool on) { SetFlag(kIsPersonalizedExcitingAdOn, on); }
bool Global::IsAcceptGDPR() const { return Flag(kIsAcceptGDPR, false); }
void Global::SetIsAcceptGDPR(bool accepted) { SetFlag(kIsAcceptGDPR, accepted); }

bool Global::UnlockProp(int propId) const { return Flag(PropKey("UnlockProp", propId), false); }
void Global::SetUnlockProp(int propId, bool unlocked) { SetFlag(PropKey("UnlockProp", propId), unlocked); }
bool Global::UsedProp(int propId) const { return Flag(PropKey("UsedProp", propId), false); }
void Global::SetUsedProp(int propId, bool used) { SetFlag(PropKey("UsedProp", propId), used); }

int Global::GameCount() const { return Store().GetInt(kGameCount, 0); }
void Global::SetGameCount(int count) { Store().SetInt(kGameCount, count); }
int Global::GameFirst() const { return Store().GetInt(kGameFirst, 0); }
void Global::SetGameFirst(int value) { Store().SetInt(kGameFirst, value); }
int Global::GameInCount() const { return Store().GetInt(kGameInCount, 0); }
void Global::SetGameInCount(int count) { Store().SetInt(kGameInCount, count); }
int Global::CurUserLevel() const { return Store().GetInt(kCurUserLevel, 0); }
void Global::SetCurUserLevel(int level) { Store().SetInt(kCurUserLevel, level); }
int Global::BonusStage() const { return Store().GetInt(kBonusStage, 0); }
void Global::SetBonusStage(int stage) { Store().SetInt(kBonusStage, stage); }
int Global::PriceIndex() const { return Store().GetInt(kPriceIndex, 0); }
void Global::SetPriceIndex(int index) { Store().SetInt(kPriceIndex, index); }
bool Global::FirstGarage() const { return Store().GetInt(kFirstGarage, 0) != 0; }
void Global::SetFirstGarage(bool opened) { SetFlag(kFirstGarage, opened); }

BigInteger Global::TotalMoney() const {
  const std::string fallback = engine::Application::IsDevelopmentBuild() ? "99999" : "0";
  const std::string text = Store().GetString(kTotalMoney, fallback);
  BigIntegerParse parsed = ParseBigInteger(text);
  if (!parsed.exact) {
    // Keep what can be trusted; the next save writes the repaired amount back.
    engine::Log::Warning("stored money '" + text.substr(0, 40) + "' is not a whole number; reading it as " +
                         ToDecimalString(parsed.value).substr(0, 40));
  }
  return std::move(parsed.value);
}
void Global::SetTotalMoney(const BigInteger& money) { Store().SetString(kTotalMoney, ToDecimalString(money)); }

std::string Global::GameCarName() const { return Store().GetString(kCarName, kDefaultCar); }
void Global::SetGameCarName(const std::string& name) { Store().SetString(kCarName, name); }
std::string Global::GameCarTypeName() const { return Store().GetString(kCarTypeName, kDefaultCar); }
void Global::SetGameCarTypeName(const std::string& name) { Store().SetString(kCarTypeName, name); }

int Global::GetPropCount(int propid) const { return Store().GetInt(PropKey("Prop", propid), 0); }
void Global::SetPropCount(int propid, int count) { Store().SetInt(PropKey("Prop", propid), count); }

bool Global::IsUnlockCarType(const std::string& carType) const { return Store().GetInt(carType, 0) != 0; }
void Global::SaveUnlockCarType(const std::string& carType) { Store().SetInt(carType, 1); }
std::string Global::GetUnlockCarName(const std::string& carType) const { return Store().GetString(carType + "Name", ""); }
void Global::SaveUnlockCarName(const std::string& carType, const std::string& carName) {
  Store().SetString(carType + "Name", carName);
}
int Global::GetUnlockCarTypeIndex(const std::string& carType) const { return Store().GetInt(carType + "TypeIndex", 0); }
void Global::SaveUnlockCarTypeIndex(const std::string& carType, int _TypeIndex) {
  Store().SetInt(carType + "TypeIndex", _TypeIndex);
}

void Global::LoadConfig() {
  if (auto text = engine::Resources::LoadText("Config/PropCfg1")) {
    if (auto table = PropCfg1Data::Parse(*text)) data1 = std::make_unique<PropCfg1Data>(std::move(*table));
  }
  if (auto text = engine::Resources::LoadText("Config/PropCfg2")) {
    if (auto table = PropCfg2Data::Parse(*text)) data2 = std::make_unique<PropCfg2Data>(std::move(*table));
  }
}

void Global::ClearData() {
  Store().DeleteAll();
  if (auto* e = engine::Engine::Current()) e->LoadScene(0);
}

std::string Global::PrivacyPolicyAddress() {
  std::string base = LinkSettings::Load().privacyPolicyAddress;
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (base.empty()) return "";
  UrlQuery query;
  query.Add("packageName", engine::Application::PackageId());
  query.Add("countryCode", "ALL");
  query.Add("languageCode", "en_US");
  query.Add("versionCode", "1");
  query.Add("type", "7");
  return base + "/policy/uri?" + query.Text();
}

void Global::PrivacyURL() {
  const std::string url = PrivacyPolicyAddress();
  if (!url.empty()) engine::Application::OpenURL(url);
}

void Global::UserURL() {
  const std::string url = LinkSettings::Load().userAgreementAddress;
  if (!url.empty()) engine::Application::OpenURL(url);
}
