// Starting from damaged or half-replaced files: the store always loads, says what happened in
// exactly one log line, and the next save leaves files that load cleanly.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "tests/prefs/PrefsDir.h"
#include "tests/support/LogCapture.h"

namespace {
using engine::Prefs;
using testing_support::LogCapture;

// A store whose key "from" says which file it came from.
std::string Good(const std::string& from, int n = 1) {
  // Good("main", 2) gives {"version":1,"entries":{"from":"main","n":2}} and a newline. `from` is
  // pasted in unescaped, so it must not contain quotes or backslashes.
  return R"({"version":1,"entries":{"from":")" + from + R"(","n":)" + std::to_string(n) + "}}\n";
}

// One row of the table: the three files to plant and what loading them must give. For the files,
// nullopt means absent and an empty string means present with no bytes, which the store reports
// differently.
struct StartCase {
  const char* name;
  std::optional<std::string> main;
  std::optional<std::string> backup;
  std::optional<std::string> temp;
  std::string from;         // what "from" reads after loading ("defaults": nothing loaded)
  std::string logged;       // a part of the one line logged; empty: nothing is logged
};

// The expected source follows one order: main if it is valid, else the backup, else defaults. The
// temp file is never a source, not even when it is complete, as in "died between the renames", and
// a leftover one is not worth a log line. A bad backup goes unmentioned while main is good. The
// garbage row passes its length, 12, because the text starts with a NUL that would otherwise end
// it.
const std::vector<StartCase> kStarts = {
    {"first start", std::nullopt, std::nullopt, std::nullopt, "defaults", ""},
    {"first flush died", std::nullopt, std::nullopt, R"({"version":1,"ent)", "defaults", ""},
    {"empty main, no backup", "", std::nullopt, std::nullopt, "defaults",
     "is corrupt (empty file); no backup; starting from defaults"},
    {"blank main", " \n\t\r\n", Good("backup"), std::nullopt, "backup", "is corrupt (empty file); restored from backup"},
    {"garbage main", std::string("\x00\xff\x13garbage\x89\n", 12), Good("backup"), std::nullopt, "backup",
     "restored from backup"},
    {"array main", "[1,2,3]", Good("backup"), std::nullopt, "backup", "is corrupt (not a JSON object); restored"},
    {"string main", "\"text\"", std::nullopt, std::nullopt, "defaults", "(not a JSON object); no backup"},
    {"null main", "null", Good("backup"), std::nullopt, "backup", "(not a JSON object); restored"},
    {"no entries", R"({"version":1})", Good("backup"), std::nullopt, "backup", "(no \"entries\" object); restored"},
    {"entries not an object", R"({"version":1,"entries":[["from","main"]]})", Good("backup"), std::nullopt,
     "backup", "(no \"entries\" object); restored"},
    {"unknown version", R"({"version":2,"entries":{"from":"main"}})", Good("backup"), std::nullopt, "backup",
     "(no \"version\":1); restored"},
    {"no version", R"({"entries":{"from":"main"}})", Good("backup"), std::nullopt, "backup",
     "(no \"version\":1); restored"},
    {"main not UTF-8", "{\"version\":1,\"entries\":{\"from\":\"m\xff\"}}", Good("backup"), std::nullopt, "backup",
     "restored from backup"},
    {"junk after the object", Good("main") + "}", Good("backup"), std::nullopt, "backup", "restored from backup"},
    {"main missing, good backup", std::nullopt, Good("backup"), std::nullopt, "backup",
     "is missing; restored from backup"},
    {"main missing, bad backup", std::nullopt, "garbage", std::nullopt, "defaults",
     "is missing; backup is corrupt ("},
    {"both bad", "{", "[]", std::nullopt, "defaults",
     "; backup is corrupt (not a JSON object); starting from defaults"},
    {"good main, bad backup", Good("main"), "garbage", std::nullopt, "main", ""},
    // The states a kill leaves during a flush.
    {"died writing the temp file", Good("main"), Good("backup"), R"({"version":1,"entries":{"fr)", "main", ""},
    {"died between the renames", std::nullopt, Good("backup"), Good("temp"), "backup",
     "is missing; restored from backup"},
    {"died before syncing the folder", Good("main"), Good("backup"), std::nullopt, "main", ""},
};

TEST(PrefsRecovery, StartsCleanlyFromEveryFileState) {
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(c.name);
    // A new folder for every row, so files repaired or rotated by one case cannot help the next.
    PrefsDir dir;
    dir.Plant(c.main, c.backup, c.temp);
    {
      // The capture has to exist before the store, since the line is logged while the constructor
      // loads.
      LogCapture logs;
      Prefs prefs(dir.Path());
      EXPECT_EQ(prefs.GetString("from", "defaults"), c.from);
      if (c.logged.empty()) {
        EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
      } else {
        ASSERT_EQ(logs.Lines().size(), 1u);
        // The line names the main file in every case, also when the trouble lies in the backup.
        EXPECT_NE(logs.Lines()[0].find("prefs: " + dir.File("prefs.json").string()), std::string::npos);
        EXPECT_NE(logs.Lines()[0].find(c.logged), std::string::npos) << logs.Lines()[0];
      }
    }  // saves the repaired store
    // The new capture sees only the second load. It must find the same value and log nothing,
    // which shows that the damage is reported once and does not come back on each start.
    LogCapture logs;
    Prefs again(dir.Path());
    EXPECT_EQ(again.GetString("from", "defaults"), c.from);
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
  }
}

TEST(PrefsRecovery, MainTruncatedAtAnyOffsetFallsBackToTheBackup) {
  PrefsDir dir;
  {
    Prefs prefs(dir.Path());
    prefs.SetString("from", "main");
    // The quotes and newlines are escaped in the file, so some of the cuts below fall in the
    // middle of an escape sequence, and others inside the long negative number.
    prefs.SetString("text", "quote \" newline \n end");
    prefs.SetInt("min", INT32_MIN);
  }
  const std::string full = dir.Read("prefs.json");
  // The length that just includes the closing brace. If the file were 80 bytes ending in a
  // newline, this would be 79: lengths 0 to 78 leave the object open and must fall back, while 79
  // lacks only the newline and must load main.
  const size_t complete = full.rfind('}') + 1;
  for (size_t length = 0; length < full.size(); ++length) {
    SCOPED_TRACE("length " + std::to_string(length));
    // Planted again for every length, because the store of the previous round may have rewritten
    // both files when it was destroyed.
    dir.Plant(full.substr(0, length), Good("backup"));
    LogCapture logs;
    Prefs prefs(dir.Path());
    if (length >= complete) {
      EXPECT_EQ(prefs.GetString("from", ""), "main");
      EXPECT_TRUE(logs.Lines().empty());
    } else {
      EXPECT_EQ(prefs.GetString("from", ""), "backup");
      ASSERT_EQ(logs.Lines().size(), 1u);
      EXPECT_NE(logs.Lines()[0].find("restored from backup"), std::string::npos) << logs.Lines()[0];
    }
  }
}

// Nine entries, the number both tests expect in the log line. "big" and "small" lie one beyond the
// int32 limits, "huge" is the largest unsigned 64-bit value, and 1e3 is dropped although it is a
// whole number, because it is written as a float. There is no trailing comma, so this has to come
// last in the object.
const std::string kWrongTypes =
    R"("f":1.5,"e":1e3,"t":true,"z":null,"a":[1],"o":{"x":1},"big":2147483648,"small":-2147483649,)"
    R"("huge":18446744073709551615)";

TEST(PrefsRecovery, WrongTypedEntriesAreDroppedOneByOne) {
  PrefsDir dir;
  // "max" and "min" sit exactly on the int32 limits and must be kept, which pins the range check
  // from both sides.
  dir.Plant(R"({"version":1,"entries":{"max":2147483647,"min":-2147483648,"s":"x",)" + kWrongTypes + "}}",
            std::nullopt);
  {
    LogCapture logs;
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("max", 0), INT32_MAX);
    EXPECT_EQ(prefs.GetInt("min", 0), INT32_MIN);
    EXPECT_EQ(prefs.GetString("s", ""), "x");
    for (const char* dropped : {"f", "e", "t", "z", "a", "o", "big", "small", "huge"})
      EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_NE(logs.Lines()[0].find("has 9 entries of the wrong type"), std::string::npos) << logs.Lines()[0];
  }
  // The first store saved on destruction without the dropped entries, so this load has nothing
  // left to complain about.
  LogCapture logs;
  Prefs again(dir.Path());
  EXPECT_EQ(again.GetString("s", ""), "x");
  EXPECT_TRUE(logs.Lines().empty());
}

TEST(PrefsRecovery, WrongTypedEntriesInTheBackupStillMakeOneLine) {
  PrefsDir dir;
  dir.Plant("garbage", R"({"version":1,"entries":{"from":"backup",)" + kWrongTypes + "}}");
  LogCapture logs;
  Prefs prefs(dir.Path());
  EXPECT_EQ(prefs.GetString("from", ""), "backup");
  // Two things went wrong, a corrupt main and bad entries in the backup, yet both must be told in
  // the same line.
  ASSERT_EQ(logs.Lines().size(), 1u);
  EXPECT_NE(logs.Lines()[0].find("9 entries of the wrong type"), std::string::npos) << logs.Lines()[0];
  EXPECT_NE(logs.Lines()[0].find("restored from backup"), std::string::npos) << logs.Lines()[0];
}

// The backup is the previous snapshot; a corrupt main file must never be rotated into it.
TEST(PrefsRecovery, RepairKeepsTheGoodBackupAndLaterFlushesRotateIt) {
  PrefsDir dir;
  dir.Plant("garbage", Good("backup", 1));
  // With main gone the value can only come from the backup, so this reads what the last rotation
  // left there. The temporary store is destroyed at the end of the return statement.
  const auto loadWithoutMain = [&] {
    std::filesystem::remove(dir.File("prefs.json"));
    return Prefs(dir.Path()).GetInt("n", 0);
  };
  {
    // Loads n = 1 from the backup, as main is garbage. The flush then writes n = 2 to main but
    // leaves the backup at 1; rotating first would have put the garbage there.
    Prefs prefs(dir.Path());
    prefs.SetInt("n", 2);
    prefs.Flush();
  }
  EXPECT_EQ(Prefs(dir.Path()).GetInt("n", 0), 2);
  EXPECT_EQ(loadWithoutMain(), 1);  // also rewrites prefs.json from the backup

  {
    // Main holds 1 again at this point. Flushing 3 moves that 1 into the backup, and the save on
    // destruction writes 4 and moves the 3 there, so the backup ends one snapshot behind main.
    Prefs prefs(dir.Path());
    prefs.SetInt("n", 3);
    prefs.Flush();
    prefs.SetInt("n", 4);
  }
  EXPECT_EQ(Prefs(dir.Path()).GetInt("n", 0), 4);
  EXPECT_EQ(loadWithoutMain(), 3);
}

TEST(PrefsRecovery, DeleteAllAlsoErasesTheBackup) {
  PrefsDir dir;
  {
    Prefs prefs(dir.Path());
    prefs.SetString("secret", "old");
    // Two flushes are needed: the first puts the secret in main, the second rotates that file into
    // the backup. With only one there would be no backup to erase.
    prefs.Flush();
    prefs.SetInt("n", 1);
    prefs.Flush();
    prefs.DeleteAll();
  }
  EXPECT_FALSE(dir.Exists("prefs.json.bak"));
  // A corrupt main sends the next load looking for a backup. Had the old one survived, the deleted
  // secret would come back here.
  dir.Write("prefs.json", "garbage");
  LogCapture logs;
  Prefs prefs(dir.Path());
  EXPECT_FALSE(prefs.HasKey("secret"));
  EXPECT_TRUE(logs.Contains("starting from defaults"));
}

}  // namespace
