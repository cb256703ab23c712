// Erasing all progress from the settings: a confirmation first, then a store of defaults only and
// the game at its first run; cancelling changes nothing; a kill at any instant of the erase
// leaves either the old store or the erased one, never a mix.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/prefs/PrefsDir.h"
#include "tests/settings/SettingsFixture.h"

namespace {

using settings_test::SettingsTest;

// A returning player's progress, every key with a value the fresh start never writes.
const std::map<std::string, int> kProgress = {
    {Global::kGameCount, 4}, {Global::kCurUserLevel, 5}, {Global::kPriceIndex, 7}, {Global::kFirstGarage, 1},
    {"Prop1", 6},            {"UnlockProp1", 1},         {Global::kIsSoundOn, 0},  {Global::kIsAcceptGDPR, 1}};

int ProgressKeysIn(const engine::Prefs& prefs) {
  int found = 0;
  for (const auto& [key, value] : kProgress) found += prefs.HasKey(key) && prefs.GetInt(key, -1) == value;
  return found;
}

testing_support::HarnessOptions ReturningPlayer(const std::filesystem::path& dir = {}) {
  testing_support::HarnessOptions options;
  options.scene = "Game";
  options.storedInts = kProgress;
  options.dataDir = dir;
  return options;
}

TEST_F(SettingsTest, ConfirmingTheEraseLeavesOnlyDefaultsAndStartsTheFirstRun) {
  h = std::make_unique<testing_support::Harness>(ReturningPlayer());
  h->RunFrames(2);
  OpenSettings();
  TapOn(UISetting::UIName, "Panel/Erase");
  engine::GameObject* popup = Screen<UISetting>()->DeletePopup.Get();
  ASSERT_TRUE(popup && popup->ActiveInHierarchy());
  TapOn(UISetting::UIName, "DeletePopup/Box/Keep");
  EXPECT_FALSE(popup->ActiveInHierarchy());
  h->RunFrames(1);
  EXPECT_EQ(ProgressKeysIn(engine::Prefs(h->DataDir())), static_cast<int>(kProgress.size())) << "cancelling keeps all";

  TapOn(UISetting::UIName, "Panel/Erase");
  TapOn(UISetting::UIName, "DeletePopup/Box/Delete");
  EXPECT_EQ(ProgressKeysIn(engine::Prefs(h->DataDir())), 0) << "the erased store is on disk";
  // The start-up scene, then the game scene of a first launch: straight into a run.
  // The game scene is read on a worker while the splash shows for five seconds.
  h->AdvanceGameTime(5);
  for (int frame = 0; frame < 1000 && !MainManager::Instance(); ++frame) {
    h->RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(MainManager::Instance(), nullptr);
  h->RunFrames(2);
  EXPECT_EQ(ProgressKeysIn(h->Prefs()), 0);
  EXPECT_EQ(Session().CurUserLevel, 0);
  EXPECT_EQ(Session().BigTotalMoney(), Global::Instance().TotalMoney());
  EXPECT_TRUE(Global::Instance().IsSoundOn());
  EXPECT_EQ(Global::Instance().GameCount(), 1) << "the first run started";
  EXPECT_NE(Screen<UIRunning>(), nullptr);
}

// The child: boots the game on `dir`, opens the erase confirmation, says so on `ready`, confirms
// and plays on until it is killed.
[[noreturn]] void EraseAndPlayOn(const std::filesystem::path& dir, int ready) {
  testing_support::Harness h(ReturningPlayer(dir));
  h.RunFrames(2);
  auto centre = [&](const std::string& path) {
    engine::GameObject* screen = UIManager::Instance()->GetUIByName(UISetting::UIName);
    const auto r = screen->transform().Find(path)->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return (r.min + r.max) * 0.5f;
  };
  auto tap = [&](glm::vec2 at) {
    h.Press(at);
    h.RunFrames(1);
    h.Release(at);
    h.RunFrames(1);
  };
  UIManager::Instance()->LoadUIByName(UISetting::UIName);
  h.RunFrames(1);
  tap(centre("Panel/Erase"));
  const glm::vec2 confirm = centre("DeletePopup/Box/Delete");
  h.Press(confirm);
  h.RunFrames(1);
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(1);
  h.Release(confirm);
  for (;;) h.RunFrames(1);
}

TEST(EraseAllCrash, AKillDuringTheEraseLeavesTheOldStoreOrTheErasedOneNeverAMix) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> micros(0, 6000);
  int erased = 0;
  for (int kill = 0; kill < 12; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    PrefsDir dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      EraseAndPlayOn(dir.Path(), fds[1]);
    }
    ::close(fds[1]);
    char byte = 0;
    ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "the child never reached the confirmation";
    ::close(fds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(micros(rng)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    testing_support::LogCapture logs;
    const int found = ProgressKeysIn(engine::Prefs(dir.Path()));
    ASSERT_TRUE(found == 0 || found == static_cast<int>(kProgress.size())) << found << " of the old keys survived";
    erased += found == 0;
  }
  std::printf("%d of 12 kills came after the erase reached the disk\n", erased);
  EXPECT_GT(erased, 0) << "no kill came after the erase, so the kills tested only the old store";
}

}  // namespace
