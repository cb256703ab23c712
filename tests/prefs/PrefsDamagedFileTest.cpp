// Things other than a good store where prefs.json should be: the game still starts, from the
// backup or from defaults, says so in one line, and keeps what was there for support.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "tests/prefs/PrefsDir.h"
#include "tests/support/LogCapture.h"

namespace {
namespace fs = std::filesystem;
using engine::Prefs;
using testing_support::LogCapture;

// A valid store whose single value names its source, so reading "backup" proves which file was
// loaded.
const std::string kBackup = R"({"version":1,"entries":{"from":"backup"}})";

// The files named prefs.json.corrupt-<time> in the folder.
std::vector<fs::path> KeptAside(const PrefsDir& dir) {
  // Folder order is unspecified, so callers rely on the number of files, or on there being exactly
  // one.
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) out.push_back(entry.path());
  return out;
}

// `plant` puts something unusable at prefs.json, and `problem` is the text that the log line must
// contain for it.
struct Oddity {
  const char* name;
  std::function<void(const PrefsDir&)> plant;
  const char* problem;
};

// The loader has to check what it is opening before it reads. A plain open of a FIFO for reading
// waits for a writer, and /dev/zero never reaches an end, so either could hang the start. The last
// entry is one byte over the size limit.
const std::vector<Oddity> kOddities = {
    {"a folder", [](const PrefsDir& d) { fs::create_directory(d.File("prefs.json")); }, "is not a regular file"},
    {"a FIFO", [](const PrefsDir& d) { ASSERT_EQ(::mkfifo(d.File("prefs.json").c_str(), 0600), 0); },
     "is not a regular file"},
    {"a link to an endless device", [](const PrefsDir& d) { fs::create_symlink("/dev/zero", d.File("prefs.json")); },
     "is not a regular file"},
    {"a file larger than the limit",
     [](const PrefsDir& d) { d.Write("prefs.json", std::string(engine::PrefsFile::kMaxBytes + 1, ' ')); },
     "is larger than"},
};

// The backup is read, the odd thing is moved aside, and a later save and load must then work as if
// nothing had happened. Each case has a folder of its own, so the count of files kept aside starts
// from zero.
TEST(PrefsDamagedFile, OddThingsInPlaceOfTheStoreFallBackToTheBackupAndAreKeptAside) {
  for (const Oddity& odd : kOddities) {
    SCOPED_TRACE(odd.name);
    PrefsDir dir;
    dir.Write("prefs.json.bak", kBackup);
    // An ASSERT inside a planting lambda leaves just that lambda, so after a failed mkfifo the
    // test goes on and reports further failures below.
    odd.plant(dir);
    {
      // Declared before the store, so it is destroyed after it and is still capturing while the
      // store closes.
      LogCapture logs;
      Prefs prefs(dir.Path());
      EXPECT_EQ(prefs.GetString("from", ""), "backup");
      ASSERT_EQ(logs.Lines().size(), 1u);
      EXPECT_NE(logs.Lines()[0].find(odd.problem), std::string::npos) << logs.Lines()[0];
      EXPECT_NE(logs.Lines()[0].find("restored from backup; the damaged file is kept as"), std::string::npos)
          << logs.Lines()[0];
      // There is no Flush here: the change is written when `prefs` goes out of scope at the end of
      // the block. That needs the name prefs.json to be free again.
      prefs.SetInt("n", 1);
    }  // the save must now succeed in its place
    EXPECT_EQ(KeptAside(dir).size(), 1u);
    LogCapture logs;
    // A second start finds a good file, so it must load the new value without a word in the log.
    // The message's front() is evaluated only on failure, when there is a line to show.
    Prefs again(dir.Path());
    EXPECT_EQ(again.GetInt("n", 0), 1);
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front();
  }
}

TEST(PrefsDamagedFile, AStoreThatDoesNotParseIsKeptEvenWithoutABackup) {
  PrefsDir dir;
  // The text breaks off after a comma, so it isn't valid JSON, yet a person could still read the
  // money value in it.
  const std::string damaged = R"({"version":1,"entries":{"TotalMoney":"7128",)";
  dir.Write("prefs.json", damaged);
  {
    LogCapture logs;
    Prefs prefs(dir.Path());
    EXPECT_TRUE(logs.Contains("no backup; starting from defaults; the damaged file is kept as"));
    // Saving a new amount puts a fresh prefs.json in place. The copy must still hold the old
    // bytes, "7128" included, which is why it is compared with the whole original text.
    prefs.SetString("TotalMoney", "0");
  }
  const auto kept = KeptAside(dir);
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);
}

// This file parses, but 1.5 is not a value the store accepts, so that entry is dropped. A partial
// loss must keep a copy just as a file that can't be read does.
TEST(PrefsDamagedFile, DroppedEntriesLeaveACopyOfTheFileTheyCameFrom) {
  PrefsDir dir;
  const std::string withFraction = R"({"version":1,"entries":{"coins":1.5,"s":"x"}})";
  dir.Write("prefs.json", withFraction);
  {
    LogCapture logs;
    Prefs prefs(dir.Path());
    EXPECT_TRUE(logs.Contains("dropped them; the damaged file is kept as")) << logs.Lines().front();
  }
  const auto kept = KeptAside(dir);
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), withFraction);
}

// The copies can be asked for on a healthy store too. Two calls in a row may fall at the same
// moment, so a name made from the time alone could repeat and the second copy would replace the
// first.
TEST(PrefsDamagedFile, KeepDamagedCopyWritesTheLoadedBytesAndNamesNeverClash) {
  PrefsDir dir;
  const std::string text = R"({"version":1,"entries":{"CurUserLevel":"3"}})";
  dir.Write("prefs.json", text);
  Prefs prefs(dir.Path());
  const std::string first = prefs.KeepDamagedCopy();
  const std::string second = prefs.KeepDamagedCopy();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  // The call returns a path, while Read takes a name inside the folder, so the path is cut down to
  // its file name.
  EXPECT_EQ(dir.Read(fs::path(first).filename().string()), text);
  EXPECT_EQ(dir.Read(fs::path(second).filename().string()), text);
}

// An empty folder has no backup to read. The second flush makes the first snapshot the backup, so
// it gives 1 while the store itself holds 2.
TEST(PrefsDamagedFile, BackupValueReadsThePreviousSnapshot) {
  PrefsDir dir;
  Prefs prefs(dir.Path());
  EXPECT_FALSE(prefs.BackupValue("n"));
  prefs.SetInt("n", 1);
  prefs.Flush();
  prefs.SetInt("n", 2);
  prefs.Flush();
  ASSERT_TRUE(prefs.BackupValue("n"));
  // std::get throws if the variant holds another type, so this also checks that the number came
  // back as an integer.
  EXPECT_EQ(std::get<int32_t>(*prefs.BackupValue("n")), 1);
}

}  // namespace
