// Stored values of the wrong kind or out of their range, as an old build, a hand edit or a bad
// disk leaves them: the progress that can be trusted is read, the rest is reset, one warning
// says what happened and the file as it was is kept whenever something was lost.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/session/Global.h"
#include "tests/prefs/PrefsDir.h"
#include "tests/support/LogCapture.h"

namespace {
namespace fs = std::filesystem;
using testing_support::LogCapture;

// A store loaded from `entries` (the inside of the JSON "entries" object), made current.
class PlantedStore {
 public:
  // Both files are written before the Prefs is constructed on the folder. An empty `backupEntries`
  // means no .bak file at all, so a backup with no entries cannot be planted this way.
  explicit PlantedStore(const std::string& entries, const std::string& backupEntries = "") {
    dir_.Write("prefs.json", R"({"version":1,"entries":{)" + entries + "}}");
    if (!backupEntries.empty()) dir_.Write("prefs.json.bak", R"({"version":1,"entries":{)" + backupEntries + "}}");
    prefs_ = std::make_unique<engine::Prefs>(dir_.Path());
    // The current store is a borrowed pointer and `prefs_` keeps ownership, so Global is to be
    // used only while this object lives.
    engine::Prefs::SetCurrent(prefs_.get());
  }
  engine::Prefs& Prefs() { return *prefs_; }
  int KeptCopies() const {
    int n = 0;
    // `rfind(prefix, 0) == 0` looks at position 0 only, which makes it a starts-with test; each
    // match adds 1.
    for (const auto& e : fs::directory_iterator(dir_.Path()))
      n += e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    return n;
  }

 private:
  // Members are destroyed in reverse order, so the Prefs goes before the folder object it was
  // built on.
  PrefsDir dir_;
  std::unique_ptr<engine::Prefs> prefs_;
};

struct IntCase {
  const char* entries;
  const char* key;
  int expected;
  bool lossy;  // a copy of the file is kept
};

TEST(StoredValueRepair, CountersGetTheirKindAndSaneRange) {
  const std::string intMax = std::to_string(INT_MAX), intMin = std::to_string(INT_MIN);
  // Text that holds a whole number is converted without loss ("3" gives 3), while a number out of
  // range is pulled to the nearest limit and counts as lossy (-1 gives 0, 11 games gives 10). Text
  // that is no number, or too long for an int, reads as 0 instead of a limit.
  const std::vector<IntCase> cases = {
      {R"("CurUserLevel":"3")", Global::kCurUserLevel, 3, false},
      {R"("CurUserLevel":" 12 ")", Global::kCurUserLevel, 12, false},
      {R"("CurUserLevel":-1)", Global::kCurUserLevel, 0, true},
      {R"("CurUserLevel":2147483647)", Global::kCurUserLevel, 1'000'000, true},
      {R"("BonusStage":-2147483648)", Global::kBonusStage, 0, true},
      {R"("GameCount":2147483647)", Global::kGameCount, 1'000'000'000, true},
      {R"("GameInCount":11)", Global::kGameInCount, 10, true},
      {R"("PriceIndex":"abc")", Global::kPriceIndex, 0, true},
      {R"("Prop3":"99999999999")", "Prop3", 0, true},
      {R"("IsSoundOn":"0")", Global::kIsSoundOn, 0, false},
      {R"("UnlockProp2":2)", "UnlockProp2", 2, false},  // flags keep any integer: 2 still reads false
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.entries);
    PlantedStore store(c.entries);
    // Capturing starts once the store is loaded, so the count below is about the repair.
    LogCapture logs;
    Global::Instance().RepairStoredValues();
    // The fallback is 0, so a removed key and a stored 0 look the same here.
    EXPECT_EQ(store.Prefs().GetInt(c.key, 0), c.expected);
    // Rebuilds the entry as a plain JSON number and compares the text: "CurUserLevel":"3" differs
    // from "CurUserLevel":3 and needs a warning, "UnlockProp2":2 is identical and needs none.
    // Entries must therefore be written without spaces around the colon.
    const bool changed = std::string(c.entries) != std::string("\"") + c.key + "\":" + std::to_string(c.expected);
    EXPECT_EQ(logs.Lines().size(), changed ? 1u : 0u);
    EXPECT_EQ(store.KeptCopies(), c.lossy ? 1 : 0);
  }
}

// The entries are std::string because the longest amounts are built at run time; an empty `backup`
// plants no backup file.
struct MoneyCase {
  std::string entries;
  std::string backup;
  BigInteger expected;
  bool lossy;
};

TEST(StoredValueRepair, MoneyKeepsWhatCanBeTrusted) {
  // `huge` is one digit over the limit and `longest` exactly on it, so the pair pins the boundary.
  const std::string huge(Global::kMaxMoneyDigits + 1, '7');
  const std::string longest(Global::kMaxMoneyDigits, '9');
  // The leading digits of damaged text are kept ("12a" gives 12). An amount that is too long is
  // not cut short: the backup's 500 replaces it, and if the backup is just as bad the default
  // does.
  const std::vector<MoneyCase> cases = {
      {R"("TotalMoney":7128)", "", 7128, false},
      {R"("TotalMoney":"7128")", "", 7128, false},
      {R"("TotalMoney":"12a")", "", 12, true},
      {R"("TotalMoney":")" + longest + "\"", "", BigInteger(longest), false},
      {R"("TotalMoney":")" + huge + "\"", R"("TotalMoney":"500")", 500, true},
      {R"("TotalMoney":")" + huge + "\"", R"("TotalMoney":")" + huge + "\"", 99999, true},  // the default
  };
  for (const MoneyCase& c : cases) {
    SCOPED_TRACE(c.entries.substr(0, 40) + " / " + c.backup.substr(0, 40));
    PlantedStore store(c.entries, c.backup);
    LogCapture logs;
    Global::Instance().RepairStoredValues();
    EXPECT_EQ(Global::Instance().TotalMoney(), c.expected);
    // Money has to end up as text even when it was planted as the number 7128.
    EXPECT_TRUE(std::holds_alternative<std::string>(store.Prefs().Value(Global::kTotalMoney).value_or("")));
    // Only an upper bound, because the table records loss and not whether a row changes.
    EXPECT_LE(logs.Lines().size(), 1u);
    EXPECT_EQ(store.KeptCopies(), c.lossy ? 1 : 0);
  }
}

TEST(StoredValueRepair, ManyRepairsMakeOneWarningAndOneCopy) {
  PlantedStore store(R"("CurUserLevel":-5,"TotalMoney":"1x","GameCount":"4","BonusStage":"?")");
  LogCapture logs;
  Global::Instance().RepairStoredValues();
  // An ASSERT, since the lines below index the first log line.
  ASSERT_EQ(logs.Lines().size(), 1u);
  // The warning quotes each old value as it was stored: numbers bare, text in quotes. "GameCount"
  // is listed although its repair to 4 loses nothing.
  for (const char* key : {"CurUserLevel -5", "TotalMoney \"1x\"", "GameCount \"4\"", "BonusStage \"?\""})
    EXPECT_NE(logs.Lines()[0].find(key), std::string::npos) << key << " in " << logs.Lines()[0];
  EXPECT_NE(logs.Lines()[0].find("the file as it was is kept as"), std::string::npos);
  EXPECT_EQ(store.KeptCopies(), 1);
  EXPECT_EQ(store.Prefs().GetInt(Global::kGameCount, 0), 4);
  // Unreadable text removes the key instead of storing a 0.
  EXPECT_FALSE(store.Prefs().HasKey(Global::kBonusStage));
}

TEST(StoredValueRepair, AStoreInGoodOrderIsLeftAlone) {
  // A negative amount is valid money, unlike a negative level, so -20 must survive.
  PlantedStore store(R"("CurUserLevel":4,"TotalMoney":"-20","IsSoundOn":0,"CarName":"Car02")");
  LogCapture logs;
  Global::Instance().RepairStoredValues();
  // The streamed message is evaluated only on failure, when there is a line for front() to return.
  EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
  EXPECT_EQ(store.KeptCopies(), 0);
  EXPECT_EQ(Global::Instance().TotalMoney(), -20);
}

}  // namespace
