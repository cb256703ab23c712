/*
 * Covers the store in ordinary use: typed values in memory, written out by Flush or by the
 * destructor when something changed, and loaded by the next instance on the same folder. Tests of
 * what was saved open a second Prefs, since the first would answer from memory. Several therefore
 * rely on the first one being destroyed before the next is opened, by a block or as a temporary.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "tests/prefs/PrefsDir.h"
#include "tests/support/LogCapture.h"

namespace {
using engine::Prefs;

// Used as keys as well as values, so both sides need correct escaping. The "nul" value passes its
// length, 6 + 1 + 5 = 12; without it the string would stop at "before".
const std::vector<std::pair<std::string, std::string>> kOddStrings = {
    {"", "value of the empty key"},
    {"empty", ""},
    {"quotes", R"(say "hi" \ back\slash {"json":1})"},
    {"lines\nin key", "line one\nline two\r\n\ttabbed"},
    {"ключ", "ünïcödé 日本語 🚗"},
    {"nul", std::string("before\0after", 12)},
    {"control", "\x01\x1f\x7f"},
};

TEST(Prefs, ValuesSurviveAReloadInANewInstance) {
  PrefsDir dir;
  // Neither folder level exists yet, so the store has to create both.
  const auto data = dir.Path() / "nested" / "save";
  {
    Prefs prefs(data);
    prefs.SetInt("min", INT32_MIN);
    prefs.SetInt("max", INT32_MAX);
    prefs.SetInt("zero", 0);
    for (const auto& [key, value] : kOddStrings) prefs.SetString(key, value);
  }  // no Flush: the destructor saves
  ASSERT_TRUE(std::filesystem::exists(data / "prefs.json"));
  testing_support::LogCapture logs;
  // The fallbacks below differ from every stored value, so a lost entry cannot pass for a saved
  // one.
  Prefs prefs(data);
  EXPECT_EQ(prefs.GetInt("min", 1), INT32_MIN);
  EXPECT_EQ(prefs.GetInt("max", 1), INT32_MAX);
  EXPECT_EQ(prefs.GetInt("zero", 1), 0);
  for (const auto& [key, value] : kOddStrings) EXPECT_EQ(prefs.GetString(key, "default"), value) << key;
  EXPECT_TRUE(logs.Lines().empty());
}

TEST(Prefs, KeysHoldOneKindAtATime) {
  PrefsDir dir;
  Prefs prefs(dir.Path());
  EXPECT_FALSE(prefs.HasKey("k"));
  EXPECT_EQ(prefs.GetInt("k", 7), 7);
  EXPECT_EQ(prefs.GetString("k", "d"), "d");

  prefs.SetInt("k", 5);
  EXPECT_TRUE(prefs.HasKey("k"));
  EXPECT_EQ(prefs.GetString("k", "d"), "d");
  // Setting a key replaces its value whatever the kind. Reading it as the other kind gives the
  // fallback and never converts: the text "5" is not the int 5.
  prefs.SetString("k", "5");
  EXPECT_EQ(prefs.GetInt("k", 7), 7);
  EXPECT_EQ(prefs.GetString("k", "d"), "5");
  prefs.SetInt("k", 6);
  EXPECT_EQ(prefs.GetInt("k", 7), 6);
  EXPECT_EQ(prefs.GetString("k", "d"), "d");
  prefs.Flush();

  Prefs reloaded(dir.Path());
  EXPECT_EQ(reloaded.GetInt("k", 7), 6);
  EXPECT_EQ(reloaded.GetString("k", "d"), "d");
}

TEST(Prefs, DeleteKeyAndDeleteAllReachTheDisk) {
  PrefsDir dir;
  {
    Prefs prefs(dir.Path());
    prefs.SetInt("a", 1);
    prefs.SetString("b", "two");
    prefs.SetInt("c", 3);
    // Puts "a" on disk first, so its deletion is a change of its own that the destructor must
    // save.
    prefs.Flush();
    prefs.DeleteKey("a");
    prefs.DeleteKey("never set");
  }
  {
    Prefs prefs(dir.Path());
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetString("b", ""), "two");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
  }
  Prefs prefs(dir.Path());
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
}

// Game code may write the same value every frame; that must not turn into a disk write per frame.
TEST(Prefs, FlushWritesOnlyAfterARealChange) {
  PrefsDir dir;
  Prefs prefs(dir.Path());
  prefs.SetInt("n", 1);
  prefs.SetString("s", "x");
  prefs.Flush();
  ASSERT_TRUE(dir.Exists("prefs.json"));

  // With the file removed, any write shows up as the file coming back. Setting equal values or
  // deleting an absent key must not count as a change.
  std::filesystem::remove(dir.File("prefs.json"));
  prefs.Flush();
  prefs.SetInt("n", 1);
  prefs.SetString("s", "x");
  prefs.DeleteKey("absent");
  prefs.Flush();
  EXPECT_FALSE(dir.Exists("prefs.json"));

  prefs.SetInt("n", 2);
  prefs.Flush();
  EXPECT_TRUE(dir.Exists("prefs.json"));
}

// A save the disk refuses is logged once, kept in memory, and retried by the next flush.
TEST(Prefs, FailedFlushIsRetriedAndLoggedOnce) {
  PrefsDir dir;
  Prefs prefs(dir.Path());
  std::filesystem::create_directory(dir.File("prefs.json.tmp"));  // the temp file cannot be opened
  testing_support::LogCapture logs;
  // The value differs each frame, so all three flushes have something to save and fail, but only
  // one error may be logged.
  for (int frame = 0; frame < 3; ++frame) {
    prefs.SetInt("frame", frame);
    prefs.Flush();
  }
  EXPECT_EQ(logs.Errors().size(), 1u);
  EXPECT_FALSE(dir.Exists("prefs.json"));

  std::filesystem::remove(dir.File("prefs.json.tmp"));
  // Nothing was set since the last failure, so this writes only if the store still counts itself
  // as unsaved. The value found is 2, from the last frame.
  prefs.Flush();
  EXPECT_EQ(Prefs(dir.Path()).GetInt("frame", -1), 2);
  EXPECT_EQ(logs.Lines().size(), 1u);
}

// Bytes that are not UTF-8 cannot go into JSON; they are saved as U+FFFD instead of failing the save.
TEST(Prefs, InvalidUtf8IsSavedWithReplacementCharacters) {
  PrefsDir dir;
  // The temporary is destroyed at the end of the statement, which saves it before the next line
  // loads. The single bad byte comes back as the three bytes EF BF BD, the UTF-8 form of U+FFFD.
  Prefs(dir.Path()).SetString("name", "ok\xff!");
  EXPECT_EQ(Prefs(dir.Path()).GetString("name", ""), "ok\xEF\xBF\xBD!");
}

TEST(Prefs, CurrentIsClearedWhenItsStoreIsDestroyed) {
  PrefsDir dir;
  auto prefs = std::make_unique<Prefs>(dir.Path());
  Prefs::SetCurrent(prefs.get());
  EXPECT_EQ(Prefs::Current(), prefs.get());
  {
    // Destroying a store that is not the current one must leave the pointer alone, so the
    // destructor cannot simply clear it every time.
    Prefs unrelated(dir.Path() / "unrelated");
  }
  EXPECT_EQ(Prefs::Current(), prefs.get());
  prefs.reset();
  EXPECT_EQ(Prefs::Current(), nullptr);
}

}  // namespace
