// The display flags, and how the app picks its backend from them.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlBackend.h"
#include "engine/prefs/Prefs.h"

using namespace engine;

namespace {

// Puts a program name in front, as in a real argv, and registers two extra flags for the parser:
// one that stands alone and one that takes a value. A failed parse comes back empty, with the
// reason in the error string.
std::optional<AppOptions> Parse(std::vector<const char*> args, std::string& error) {
  args.insert(args.begin(), "deaddrift");
  return AppOptions::Parse(static_cast<int>(args.size()), args.data(), {{"--later-flag", false}, {"--later-value", true}}, error);
}

TEST(AppOptions, ReadsTheDisplayFlags) {
  std::string error;
  auto o = Parse({"--offscreen", "--window", "360x640", "--screenshot", "/tmp/out.png", "--frames", "60"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->offscreen);
  EXPECT_FALSE(o->headless);
  EXPECT_EQ(o->windowWidth, 360);
  EXPECT_EQ(o->windowHeight, 640);
  EXPECT_EQ(o->screenshot, "/tmp/out.png");
  auto defaults = Parse({}, error);
  EXPECT_EQ(defaults->windowWidth, 540);
  EXPECT_EQ(defaults->windowHeight, 960);
  // Covers a missing height, an empty side, zero, a negative, an oversized width, a third part and
  // no number at all. The error is cleared each time, so a message left by the previous value
  // cannot pass for a new one.
  for (const char* bad : {"360", "360x", "x640", "0x640", "360x-1", "99999x640", "360x640x2", "wide"}) {
    error.clear();
    EXPECT_FALSE(Parse({"--window", bad}, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_FALSE(Parse({"--screenshot"}, error));
}

// Boots the app on the Demo scene with these flags and a scratch data folder.
class AppBoot : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  AppBoot() : dataDir_(std::filesystem::temp_directory_path() / ("dd-boot-" + std::to_string(getpid()))) {}
  ~AppBoot() override {
    // The app goes first because shutting down saves to the data folder; removing the folder
    // earlier could let that save write to it again.
    app.reset();
    Input::Reset();
    std::filesystem::remove_all(dataDir_);
  }
  // Overwrites the data folder, scene, network and seed in the options, so a test sets only what
  // it is about. Returns what Init returns.
  bool Boot(AppOptions o) {
    o.dataDir = dataDir_.string();
    o.scene = "Demo";
    o.network = false;
    o.seed = 1;
    AppConfig config;
    config.scenes = {"Demo"};
    app = std::make_unique<App>();
    return app->Init(config, o);
  }
  std::filesystem::path dataDir_;
  std::unique_ptr<App> app;
};

TEST_F(AppBoot, WithoutADisplayTheAppSaysSoAndRunsHeadless) {
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    // The value is copied into a string before unsetenv, which may invalidate the pointer from
    // getenv. A variable that was not set is not saved and so stays unset.
    if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
    unsetenv(name);
  }
  testing::internal::CaptureStderr();
  AppOptions o;
  o.windowWidth = 360;
  o.windowHeight = 640;
  const bool started = Boot(o);
  const std::string said = testing::internal::GetCapturedStderr();
  // Restored before the first ASSERT, since a failing ASSERT returns at once and would leave later
  // tests without a display.
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  ASSERT_TRUE(started);
  EXPECT_NE(said.find("No display"), std::string::npos) << said;
  EXPECT_TRUE(dynamic_cast<HeadlessBackend*>(&app->Backend()));
  EXPECT_EQ(app->Audio(), nullptr);
  EXPECT_EQ(Input::ScreenSize(), glm::ivec2(360, 640)) << "headless still has the screen size asked for";
  app->Frame();
}

TEST_F(AppBoot, OffscreenWritesTheLastFrameAsAPicture) {
  const std::string shot = (dataDir_ / "shot.png").string();
  AppOptions o;
  o.offscreen = true;
  o.windowWidth = 90;
  o.windowHeight = 160;
  o.frames = 3;
  o.screenshot = shot;
  ASSERT_TRUE(Boot(o));
  EXPECT_TRUE(dynamic_cast<SdlBackend*>(&app->Backend()));
  // The check runs before each of the three frames, the last included, so the picture can only
  // come from the third.
  while (!app->ShouldQuit()) {
    EXPECT_FALSE(std::filesystem::exists(shot)) << "only the last frame is written";
    app->Frame();
  }
  EXPECT_EQ(app->FramesRun(), 3u);
  int w = 0, h = 0, channels = 0;
  ASSERT_TRUE(stbi_info(shot.c_str(), &w, &h, &channels)) << shot;
  EXPECT_EQ(w, 90);
  EXPECT_EQ(h, 160);
}

// Paused (background, minimised) and unfocused both suspend the game: no frame logic runs and
// no game time passes until the app is back.
TEST_F(AppBoot, ASuspendedAppRunsNoFramesAndNoGameTimeUntilItIsBack) {
  const std::vector<std::pair<const char*, std::function<void(App&, bool)>>> suspensions = {
      {"paused", [](App& a, bool on) { a.OnPauseChanged(on); }},
      {"unfocused", [](App& a, bool on) { a.OnFocusChanged(!on); }},
  };
  for (const auto& [name, suspend] : suspensions) {
    SCOPED_TRACE(name);
    // The old app is destroyed before Boot makes a new one. Assigning over it would construct the
    // second while the first still lives.
    app.reset();
    AppOptions o;
    o.headless = true;
    ASSERT_TRUE(Boot(o));
    app->Frame();
    const double gameTime = Time::Now();
    suspend(*app, true);
    app->Frame();
    app->Frame();
    // The frame before the suspension is the only one counted; the two calls during it add
    // nothing.
    EXPECT_EQ(app->FramesRun(), 1u);
    EXPECT_EQ(Time::Now(), gameTime);
    suspend(*app, false);
    app->Frame();
    EXPECT_EQ(app->FramesRun(), 2u);
    EXPECT_GT(Time::Now(), gameTime);
  }
}

}  // namespace

namespace {

// Closing the terminal, Ctrl+C and a service stop end the app the way the close button does:
// it stops at the next frame and shutting down saves; the handlers go when the app does.
TEST_F(AppBoot, TerminationSignalsAreAQuitThatSaves) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    app.reset();
    AppOptions o;
    o.headless = true;
    ASSERT_TRUE(Boot(o));
    app->Frame();
    ASSERT_FALSE(app->ShouldQuit());
    // Stores the signal's own number, so a value saved in an earlier round cannot satisfy the
    // check.
    app->GetPrefs().SetInt("saved", signal);
    // raise returns only after the handler has run, so ShouldQuit can be asked straight away. With
    // no handler installed, the default action would end the test process.
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(app->ShouldQuit());
    app->Shutdown();
    // A fresh Prefs on the same folder shows that the value was really saved, not just held by the
    // app.
    EXPECT_EQ(Prefs(dataDir_).GetInt("saved", 0), signal);
    struct sigaction now {};
    // A null new action makes this a query that changes nothing.
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the app's handler outlived it";
  }
}

TEST_F(AppBoot, TheStoreHookRunsOnTheLoadedStoreBeforeTheFirstScene) {
  {
    // The inner block closes this store before the app loads the same folder.
    Prefs before(dataDir_);
    before.SetInt("level", 3);
  }
  AppOptions o;
  o.headless = true;
  o.dataDir = dataDir_.string();
  o.scene = "Demo";
  AppConfig config;
  config.scenes = {"Demo"};
  // Both start values are ones the checks reject, so a hook that is not called fails the test.
  int seen = -1;
  bool sceneOpen = true;
  config.storeLoaded = [&] {
    seen = Prefs::Current() ? Prefs::Current()->GetInt("level", 0) : -1;
    sceneOpen = app->GetEngine().GetActiveScene() != nullptr;
  };
  // Assigned before Init runs, because the hook reaches the engine through app.
  app = std::make_unique<App>();
  ASSERT_TRUE(app->Init(config, o));
  EXPECT_EQ(seen, 3);
  EXPECT_FALSE(sceneOpen);
}

}  // namespace
