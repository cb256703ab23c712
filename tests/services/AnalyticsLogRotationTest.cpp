/*
 * Drives a LocalSdkSink past a small size limit and checks that its log moves aside to one old
 * part while the current file goes on taking events. The fixture points the data path at an empty
 * temporary folder and lowers the static limit before the sink writes, then puts both back,
 * because they outlive a single test. Events carry a running number, so a file's last line tells
 * how far it got.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Application.h"
#include "game/services/sdk/LocalSdkSink.h"

namespace {

namespace fs = std::filesystem;

class AnalyticsLogRotation : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("dd-log-rotation-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A folder left by a run that never reached TearDown could still hold an old part, and the
    // check that none exists yet would fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
    previousDataPath = engine::Application::DataPath();
    engine::Application::SetDataPath(dir.string());
    LocalSdkSink::SetLogLimitBytes(kLimit);
  }
  void TearDown() override {
    LocalSdkSink::SetLogLimitBytes(LocalSdkSink::kDefaultLogLimitBytes);
    engine::Application::SetDataPath(previousDataPath);
    fs::remove_all(dir);
  }
  void Send(int n) {
    SdkCall call;
    call.method = "logClick";
    call.args = {std::string("00004 Main Page Show #") + std::to_string(n)};
    sink.Send(call);
  }
  static std::string LastLine(const fs::path& path) {
    std::ifstream in(path);
    // An empty or missing file gives an empty string, so the searches in the test then fail
    // instead of passing by accident.
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
  }

  static constexpr std::uintmax_t kLimit = 2000;
  fs::path dir;
  std::string previousDataPath;
  LocalSdkSink sink;
};

// An idle home screen reports every few seconds for as long as the game stays open: the log keeps
// the newest events in two files of about its limit, never more.
TEST_F(AnalyticsLogRotation, TheLogStartsOverPastItsLimitKeepingOneOldPart) {
  const fs::path current = dir / LocalSdkSink::kLogFileName;
  const fs::path old = dir / LocalSdkSink::kOldLogFileName;
  // For the next check these lines must fit in 2000 bytes together, about 100 bytes each; a longer
  // call text or a lower limit would rotate the log too early.
  for (int i = 0; i < 20; ++i) Send(i);
  EXPECT_FALSE(fs::exists(old)) << "under the limit nothing moves";
  for (int i = 20; i < 400; ++i) {
    Send(i);
    ASSERT_LT(fs::file_size(current), kLimit + 200) << "at most one line past the limit";
  }
  ASSERT_TRUE(fs::exists(old));
  EXPECT_LT(fs::file_size(old), kLimit + 200);
  EXPECT_NE(LastLine(current).find("#399"), std::string::npos) << "the newest event is in the current log";
  EXPECT_NE(LastLine(old).find("00004 Main Page Show #"), std::string::npos) << "the old part holds whole lines";
}

}  // namespace
