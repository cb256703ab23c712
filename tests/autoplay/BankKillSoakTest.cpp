// Kills the game at random instants while the autopilot plays levels, and checks that the bank
// the next launch finds holds every coin the game had banked before the kill. Part of the kill
// soak only:
//   DD_SOAK=1 ctest --test-dir build/debug -R Soak --output-on-failure
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/flow/MainManager.h"
#include "game/session/Global.h"
#include "tests/prefs/PrefsDir.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {
namespace fs = std::filesystem;

// The child: launches on `dir` and lets the autopilot play, reporting the bank's text on
// `report` after every frame that changed it. A frame's end saves the store, so what is
// reported was on the disk before the report went out.
[[noreturn]] void PlayForever(const fs::path& dir, unsigned seed, int report) {
  testing_support::HarnessOptions options;
  options.scene = "Game";
  options.dataDir = dir;
  options.seed = seed;
  options.strictContent = false;
  testing_support::Harness h(options);
  AutoplayRunOptions runOptions;
  runOptions.pilot.visitGarage = false;  // the garage would spend the bank the check follows
  AutoplayRun run(h.App(), runOptions, [](const std::string&) {});
  std::optional<std::string> shown;  // the bank at launch is only reported once it changes
  while (run.Frame()) {
    const MainManager* session = MainManager::Instance();
    if (!session) continue;
    std::string bank = ToDecimalString(session->BigTotalMoney());
    if (!shown) shown = bank;
    if (bank == *shown) continue;
    shown = std::move(bank);
    const uint32_t size = static_cast<uint32_t>(shown->size());
    if (::write(report, &size, sizeof size) != sizeof size || ::write(report, shown->data(), size) != size) ::_exit(1);
  }
  ::_exit(0);
}

// The last bank the child reported; empty when it reported none.
std::string LastReported(int fd) {
  std::string last;
  for (uint32_t size; ::read(fd, &size, sizeof size) == sizeof size;) {
    std::string text(size, '\0');
    if (::read(fd, text.data(), size) != static_cast<ssize_t>(size)) break;
    last = std::move(text);
  }
  return last;
}

TEST(BankKillSoak, KillsDuringPlayedLevelsNeverLoseABankedCoin) {
  if (!std::getenv("DD_SOAK")) GTEST_SKIP() << "set DD_SOAK=1 to run the soak";
  PrefsDir dir;
  std::mt19937 rng(20270103);
  std::uniform_int_distribution<int> runMillis(1500, 6000);  // launching takes the first second or so
  int checked = 0;
  for (int kill = 0; kill < 60; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      PlayForever(dir.Path(), static_cast<unsigned>(kill + 1), fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(runMillis(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    const std::string shown = LastReported(fds[0]);
    ::close(fds[0]);
    if (shown.empty()) continue;
    testing_support::LogCapture logs;
    const engine::Prefs prefs(dir.Path());
    const BigIntegerParse stored = ParseBigInteger(prefs.GetString(Global::kTotalMoney, ""));
    ASSERT_TRUE(stored.exact) << prefs.GetString(Global::kTotalMoney, "");
    // The autopilot declines every offer that costs coins, so the bank only grows.
    ASSERT_GE(stored.value, ParseBigInteger(shown).value) << "the bank on disk lost coins shown before the kill";
    ++checked;
  }
  EXPECT_GT(checked, 30) << "too few kills came after a bank change to test anything";
  std::printf("60 kills during play; %d came after the bank had changed and were checked\n", checked);
}

}  // namespace
