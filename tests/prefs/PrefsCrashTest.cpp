// Kills a process that keeps saving at random instants and checks what the next start finds.
// The default run does a few hundred kills; the soak does thousands:
//   DD_SOAK=1 ctest --test-dir build/debug -R Soak --output-on-failure
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "tests/prefs/PrefsDir.h"
#include "tests/support/LogCapture.h"

namespace {
namespace fs = std::filesystem;
using engine::Prefs;

// The child: counts on from what the store holds, saving one consistent snapshot per step
// (three keys derived from k) and reporting on `report` each k whose Flush returned.
[[noreturn]] void SaveForever(const fs::path& dir, int report) {
  Prefs prefs(dir);
  for (int k = prefs.GetInt("counter", 0) + 1;; ++k) {
    prefs.SetInt("counter", k);
    prefs.SetString("text", "v" + std::to_string(k));
    prefs.SetInt("double", 2 * k);
    prefs.Flush();
    if (::write(report, &k, sizeof k) != sizeof k) ::_exit(1);
  }
}

// The last k the child reported, or `fallback` when it reported none.
int LastReported(int fd, int fallback) {
  int k = fallback;
  for (int next; ::read(fd, &next, sizeof next) == sizeof next;) k = next;
  return k;
}

// Starts the child, lets it run for a random moment and kills it; the k it last reported.
int RunAndKill(const fs::path& dir, std::chrono::microseconds runFor, int flushed) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(fds[0]);
    SaveForever(dir, fds[1]);
  }
  ::close(fds[1]);
  std::this_thread::sleep_for(runFor);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
  const int reported = LastReported(fds[0], flushed);
  ::close(fds[0]);
  return reported;
}

// Every snapshot on disk is one the child flushed. A flush that returned is never lost, and
// the one in progress is there only if its rename onto prefs.json finished, so after each kill
// the store holds the last reported k or the one after it, and never goes back.
void KillRepeatedly(int kills, unsigned seed) {
  PrefsDir dir;
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> runMicros(0, 3000);
  int flushed = 0;
  int restored = 0;
  for (int i = 0; i < kills; ++i) {
    SCOPED_TRACE("kill " + std::to_string(i));
    flushed = RunAndKill(dir.Path(), std::chrono::microseconds(runMicros(rng)), flushed);
    testing_support::LogCapture logs;
    Prefs prefs(dir.Path());
    const int k = prefs.GetInt("counter", 0);
    ASSERT_TRUE(k == flushed || k == flushed + 1) << "loaded " << k << " after k " << flushed << " was flushed";
    ASSERT_EQ(prefs.HasKey("text"), k > 0);
    ASSERT_EQ(prefs.GetString("text", ""), k > 0 ? "v" + std::to_string(k) : "");
    ASSERT_EQ(prefs.GetInt("double", 0), 2 * k);
    ASSERT_LE(logs.Lines().size(), 1u);
    ASSERT_FALSE(logs.Contains("defaults")) << logs.Lines()[0];
    restored += logs.Contains("restored from backup");
    flushed = k;  // the next child goes on from here
  }
  ASSERT_GT(flushed, 0) << "no child ever finished a flush, so the kills tested nothing";
  std::printf("%d kills; %d landed between the renames; %d snapshots flushed\n", kills, restored, flushed);
}

TEST(PrefsCrash, KilledWhileSavingAlwaysLoadsTheLastFlushedSnapshot) {
  ASSERT_NO_FATAL_FAILURE(KillRepeatedly(300, 20240611));
}

TEST(PrefsCrashSoak, ThousandsOfKills) {
  if (!std::getenv("DD_SOAK")) GTEST_SKIP() << "set DD_SOAK=1 to run the soak";
  ASSERT_NO_FATAL_FAILURE(KillRepeatedly(2000, 7));
}

}  // namespace
