/*
 * Reads and writes the player's progress, settings and money through the current preferences
 * store, with keys that are either fixed or built from a prop id or a car type. At start-up one
 * Repair pass takes the counters, then the flags, then the money, and ends with its report; the
 * plain getters afterwards rely on the kinds and ranges it leaves. The prop tables are the only
 * state held in the object itself. The remaining code loads those tables, wipes the store and
 * opens the linked pages.
 */
#include "game/session/Global.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/session/LinkSettings.h"
#include "game/session/UrlQuery.h"

namespace {
// Dereferences the current store unchecked, so an accessor may run only while one exists.
// RepairStoredValues asks for the pointer itself because it has to cope with null.
engine::Prefs& Store() { return *engine::Prefs::Current(); }

std::string PropKey(const char* prefix, int propId) { return prefix + std::to_string(propId); }

// The sane range of a stored counter.
struct CounterRange {
  std::string key;
  // Both bounds are inclusive, as std::clamp takes them.
  int min;
  int max;
};

constexpr int kMaxRuns = 1'000'000'000;  // far beyond any player, far below the integer limit
constexpr int kMaxProgress = 1'000'000;  // levels, bonus stages, purchases, prop uses

std::vector<CounterRange> Counters() {
  std::vector<CounterRange> out = {{Global::kGameCount, 0, kMaxRuns},      {Global::kGameFirst, 0, 1},
                                   {Global::kGameInCount, 0, 10},          {Global::kCurUserLevel, 0, kMaxProgress},
                                   {Global::kBonusStage, 0, kMaxProgress}, {Global::kPriceIndex, 0, kMaxProgress},
                                   {Global::kFirstGarage, 0, 1}};
  // Prop ids start at 1, so the loop includes kPropCount and yields "Prop1" to "Prop4".
  for (int id = 1; id <= Global::kPropCount; ++id) out.push_back({PropKey("Prop", id), 0, kMaxProgress});
  return out;
}

// Flags are read as "exactly 1" and keep any integer; only their kind is repaired.
std::vector<std::string> FlagKeys() {
  std::vector<std::string> out = {Global::kIsSoundOn, Global::kIsVibrateOn, Global::kIsPersonalizedExcitingAdOn,
                                  Global::kIsAcceptGDPR};
  for (int id = 1; id <= Global::kPropCount; ++id) {
    out.push_back(PropKey("UnlockProp", id));
    out.push_back(PropKey("UsedProp", id));
  }
  return out;
}

// Renders a stored value for the log: a number bare, text in quotes. Text over 24 characters is
// cut and ends in "...", so money with thousands of digits cannot flood the line.
std::string Shown(const engine::PrefsValue& value) {
  constexpr size_t kShown = 24;
  if (const int32_t* n = std::get_if<int32_t>(&value)) return std::to_string(*n);
  const std::string& text = std::get<std::string>(value);
  return "\"" + text.substr(0, kShown) + (text.size() > kShown ? "...\"" : "\"");
}

// Text that is exactly a 32-bit integer (surrounding spaces allowed).
std::optional<int> WholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character that doesn't fit, so the end check is what rejects
  // "3x" or "12.5". Digits beyond the int range, such as "3000000000", set an error and count as
  // unreadable too; they are not clamped.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// One pass over the store: what it changed, for the one warning line, and whether anything
// lost information (then the loaded file is copied aside first).
class Repair {
 public:
  explicit Repair(engine::Prefs& store) : store_(store) {}

  // Brings one integer key to its kind and range. An absent key stays absent, so the getter's
  // default still applies. With a minimum of 0, a stored "3" becomes the integer 3 without loss,
  // while -2 becomes 0 and counts as a loss.
  void Counter(const CounterRange& range, bool clamp) {
    const auto value = store_.Value(range.key);
    if (!value) return;
    std::optional<int> n;
    if (const int32_t* stored = std::get_if<int32_t>(&*value)) n = *stored;
    else n = WholeNumber(std::get<std::string>(*value));
    if (!n) {
      Lossy();
      // Deleting rather than writing 0 brings back the getter's own default: an unreadable
      // "IsSoundOn" reads as on again, where 0 would mute the game.
      store_.DeleteKey(range.key);
      Note(range.key, *value, "unreadable, reset");
      return;
    }
    const int sane = clamp ? std::clamp(*n, range.min, range.max) : *n;
    if (sane != *n) Lossy();
    // Only a value that is already an integer in range is left alone. Text such as "3" also has
    // sane equal to n, but goes on to be rewritten as an integer.
    if (std::holds_alternative<int32_t>(*value) && sane == *n) return;
    store_.SetInt(range.key, sane);
    Note(range.key, *value, "read as " + std::to_string(sane));
  }

  // Brings the bank to decimal text. An integer converts without loss, so it needs no copy of the
  // file; exact text is left as it stands.
  void Money() {
    const auto value = store_.Value(Global::kTotalMoney);
    if (!value) return;
    if (const int32_t* n = std::get_if<int32_t>(&*value)) {
      store_.SetString(Global::kTotalMoney, std::to_string(*n));
      Note(Global::kTotalMoney, *value, "read as \"" + std::to_string(*n) + "\"");
      return;
    }
    const std::string& text = std::get<std::string>(*value);
    // The length is tested before the parse, so over-long text never reaches ParseBigInteger.
    if (text.size() > Global::kMaxMoneyDigits) return TooLongMoney(*value);
    BigIntegerParse parsed = ParseBigInteger(text);
    if (parsed.exact) return;
    Lossy();
    const std::string trusted = ToDecimalString(parsed.value);
    store_.SetString(Global::kTotalMoney, trusted);
    // Only the note is shortened to 24 characters; the store receives the full amount.
    Note(Global::kTotalMoney, *value, "not a whole number, read as \"" + trusted.substr(0, 24) + "\"");
  }

  // Call it after the last repair, since it logs the notes gathered so far. A pass that changed
  // nothing logs nothing.
  void Report() const {
    if (notes_.empty()) return;
    std::string line = "stored values repaired: " + notes_;
    if (lossy_) line += keptAs_.empty() ? "; could not keep a copy of the file" : "; the file as it was is kept as " + keptAs_;
    engine::Log::Warning(line);
  }

 private:
  // Falls back to the backup's amount only if that is text, within the same digit limit and an
  // exact number; an absent or integer backup leads to the reset. After the reset TotalMoney
  // returns its fallback.
  void TooLongMoney(const engine::PrefsValue& value) {
    Lossy();
    const auto backup = store_.BackupValue(Global::kTotalMoney);
    const std::string* text = backup ? std::get_if<std::string>(&*backup) : nullptr;
    if (text && text->size() <= Global::kMaxMoneyDigits && ParseBigInteger(*text).exact) {
      store_.SetString(Global::kTotalMoney, *text);
      Note(Global::kTotalMoney, value, "longer than " + std::to_string(Global::kMaxMoneyDigits) +
                                           " digits, the backup's amount used");
    } else {
      store_.DeleteKey(Global::kTotalMoney);
      Note(Global::kTotalMoney, value,
           "longer than " + std::to_string(Global::kMaxMoneyDigits) + " digits and no usable backup, reset");
    }
  }

  // Must be called before the store is changed, so that the copy precedes the first loss. Later
  // losses in the same pass share that one copy.
  void Lossy() {
    if (lossy_) return;
    lossy_ = true;
    keptAs_ = store_.KeepDamagedCopy();
  }

  // Appends one comma-separated entry, such as: PriceIndex -2 read as 0. The caller passes the
  // value it fetched before the change.
  void Note(const std::string& key, const engine::PrefsValue& was, const std::string& what) {
    notes_ += (notes_.empty() ? "" : ", ") + key + " " + Shown(was) + " " + what;
  }

  engine::Prefs& store_;
  std::string notes_;
  // Also stays true when the copy failed; keptAs_ is then empty, and Report words its line
  // accordingly.
  bool lossy_ = false;
  std::string keptAs_;
};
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
// Any non-zero number counts as opened here, unlike in Flag, which wants exactly 1.
bool Global::FirstGarage() const { return Store().GetInt(kFirstGarage, 0) != 0; }
void Global::SetFirstGarage(bool opened) { SetFlag(kFirstGarage, opened); }

// Parses the stored text anew on each call, so a caller that needs the amount repeatedly does
// better to hold on to the result.
BigInteger Global::TotalMoney() const {
  const std::string fallback = engine::Application::IsDevelopmentBuild() ? "99999" : "0";
  const std::string text = Store().GetString(kTotalMoney, fallback);
  BigIntegerParse parsed = ParseBigInteger(text);
  if (!parsed.exact) {
    // Keep what can be trusted; the next save writes the repaired amount back.
    engine::Log::Warning("stored money '" + text.substr(0, 40) + "' is not a whole number; reading it as " +
                         ToDecimalString(parsed.value).substr(0, 40));
  }
  // A member of a local is not moved implicitly on return; without std::move the number would be
  // copied.
  return std::move(parsed.value);
}
void Global::SetTotalMoney(const BigInteger& money) { Store().SetString(kTotalMoney, ToDecimalString(money)); }

std::string Global::GameCarName() const { return Store().GetString(kCarName, kDefaultCar); }
void Global::SetGameCarName(const std::string& name) { Store().SetString(kCarName, name); }
std::string Global::GameCarTypeName() const { return Store().GetString(kCarTypeName, kDefaultCar); }
void Global::SetGameCarTypeName(const std::string& name) { Store().SetString(kCarTypeName, name); }

int Global::GetPropCount(int propid) const { return Store().GetInt(PropKey("Prop", propid), 0); }
void Global::SetPropCount(int propid, int count) { Store().SetInt(PropKey("Prop", propid), count); }

// The bare car type is itself a key. For "Car01" the three entries are "Car01" (unlocked),
// "Car01Name" and "Car01TypeIndex".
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

void Global::RepairStoredValues() {
  engine::Prefs* store = engine::Prefs::Current();
  if (!store) {
    engine::Log::Error("stored values cannot be checked: there is no store");
    return;
  }
  Repair repair(*store);
  for (const CounterRange& counter : Counters()) repair.Counter(counter, true);
  // Flags share the counter repair with clamping off, which leaves their 0 to 0 range unused;
  // clamping to it would switch every flag off.
  for (const std::string& flag : FlagKeys()) repair.Counter({flag, 0, 0}, false);
  repair.Money();
  repair.Report();
}

// The two tables load independently. When a text is absent or doesn't parse, its pointer keeps
// what it had, which is null on a first load, so users must check it.
void Global::LoadConfig() {
  if (auto text = engine::Resources::LoadText("Config/PropCfg1")) {
    if (auto table = PropCfg1Data::Parse(*text)) data1 = std::make_unique<PropCfg1Data>(std::move(*table));
  }
  if (auto text = engine::Resources::LoadText("Config/PropCfg2")) {
    if (auto table = PropCfg2Data::Parse(*text)) data2 = std::make_unique<PropCfg2Data>(std::move(*table));
  }
}

void Global::ClearData() {
  // Erased before the scene is requested, so the start-up scene finds defaults. data1 and data2
  // are not stored values and stay loaded.
  Store().DeleteAll();
  if (auto* e = engine::Engine::Current()) e->LoadScene(0);
}

std::string Global::PrivacyPolicyAddress() {
  std::string base = LinkSettings::Load().privacyPolicyAddress;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes are gone by now, so the path below joins with exactly one. A base that was
  // empty or only slashes gives an empty address, which PrivacyURL takes as nothing to open.
  if (base.empty()) return "";
  UrlQuery query;
  // The package id is the only value that varies; the pairs appear in the query in the order added
  // here.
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

// Opens the configured address unchanged, with no query added, and does nothing when it is empty.
void Global::UserURL() {
  const std::string url = LinkSettings::Load().userAgreementAddress;
  if (!url.empty()) engine::Application::OpenURL(url);
}
