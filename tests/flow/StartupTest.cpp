// The start-up scene and the effect loader: the splash stays at least 5 s while the game scene
// loads behind it, and the loader makes effects and copies in whichever scene is running.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/catalog/ContentNames.h"
#include "game/session/ResMgr.h"
#include "game/flow/SplashScene.h"
#include "tests/flow/FlowFixture.h"

namespace {

using engine::GameObject;
using engine::SceneLoadOperation;
using flow_test::FlowTest;
using testing_support::Harness;
using testing_support::HarnessOptions;

// The game scene's background read, held until the test lets it go.
class HeldSceneRead {
 public:
  explicit HeldSceneRead(Harness& h) {
    h.App().GetEngine().SetScenePreparer([this](const std::string& name) {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return open_; });
      engine::Resources::Load("Scenes/" + name);
    });
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
};

// Waits (in real time, for the worker thread) until the read is done.
bool WaitUntilRead(const SceneLoadOperation& op) {
  for (int i = 0; i < 1000 && op.Progress() < 0.9f; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return op.Progress() >= 0.9f;
}

class SplashTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    splashHarness = std::make_unique<Harness>();  // scene 0 first
    read = std::make_unique<HeldSceneRead>(*splashHarness);
    splash = splashHarness->Scene().FindObjectOfType<SplashScene>();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->ProcessImage.Get(), nullptr);
  }
  // The worker may still be inside the held read: let it finish, and join it with the app,
  // before the read it waits on goes.
  void TearDown() override {
    read->Release();
    splashHarness.reset();
  }

  float Fill() { return splash->ProcessImage->fillAmount; }
  const std::string& SceneName() { return splashHarness->Scene().Name(); }

  std::unique_ptr<Harness> splashHarness;
  std::unique_ptr<HeldSceneRead> read;
  SplashScene* splash = nullptr;
};

TEST_F(SplashTest, AFastLoadStillShowsTheSplashForFiveSeconds) {
  Harness& h = *splashHarness;
  h.AdvanceGameTime(0.15);
  EXPECT_FALSE(splash->operation);  // the read starts after 0.2 s
  h.AdvanceGameTime(0.1);
  ASSERT_TRUE(splash->operation);
  read->Release();
  ASSERT_TRUE(WaitUntilRead(*splash->operation));
  h.AdvanceGameTime(0.75);
  EXPECT_NEAR(Fill(), 0.2f, 0.01f);
  h.AdvanceGameTime(3.9);
  EXPECT_EQ(SceneName(), "Splash");
  EXPECT_NEAR(Fill(), 0.98f, 0.01f);
  h.AdvanceGameTime(0.1);
  EXPECT_EQ(SceneName(), "Game");
  h.RunFrames(1);
  ASSERT_NE(MainManager::Instance(), nullptr);
  EXPECT_NE(MainManager::Instance()->GameScene.Get(), nullptr);
}

TEST_F(SplashTest, ASlowLoadKeepsAFullBarUntilTheGameSceneIsRead) {
  Harness& h = *splashHarness;
  h.AdvanceGameTime(7);
  EXPECT_EQ(SceneName(), "Splash");
  EXPECT_GT(Fill(), 1.0f);  // the image shows values above 1 as full
  ASSERT_TRUE(splash->operation);
  EXPECT_LT(splash->operation->Progress(), 0.9f);
  read->Release();
  ASSERT_TRUE(WaitUntilRead(*splash->operation));
  h.RunFrames(2);
  EXPECT_EQ(SceneName(), "Game");
}

TEST_F(FlowTest, TheLoaderMakesEffectsAndCopiesAndIsMadeAgainAfterASceneChange) {
  HarnessOptions options;
  options.scene = "Game";
  Harness h(options);
  h.RunFrames(1);
  ResMgr* loader = ResMgr::Instance();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->gameObject().Name(), "ResMgr");
  EXPECT_EQ(ResMgr::Instance(), loader);

  GameObject* plain = loader->LoadEffect(ContentNames::Effect::kFireworks);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->ParentObject(), nullptr);
  GameObject* onUi = loader->LoadEffect(ContentNames::Effect::kFireworks, true);
  ASSERT_NE(onUi, nullptr);
  EXPECT_EQ(onUi->ParentObject(), h.Find("UICamera"));

  GameObject* copy = loader->SpawnModel(onUi);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, onUi);
  EXPECT_EQ(copy->Name(), onUi->Name());
  EXPECT_EQ(copy->ParentObject(), nullptr);
  EXPECT_EQ(loader->SpawnModel(nullptr), nullptr);

  engine::Handle<ResMgr> old(loader);
  h.App().GetEngine().LoadScene("Game");
  h.RunFrames(1);
  EXPECT_FALSE(old);
  ResMgr* again = ResMgr::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetScene(), &h.Scene());
  EXPECT_NE(again->LoadEffect(ContentNames::Effect::kFireworks, true)->ParentObject(), nullptr);
}

TEST_F(FlowTest, AnEffectWithoutATemplateIsNone) {
  HarnessOptions options;
  options.scene = "Game";
  options.strictContent = false;  // the missing template is reported, and that is the point here
  Harness h(options);
  EXPECT_EQ(ResMgr::Instance()->LoadEffect("Effect_NoSuchThing"), nullptr);
  EXPECT_EQ(ResMgr::Instance()->LoadEffect("Effect_NoSuchThing", true), nullptr);
  bool reported = false;
  for (const auto& e : engine::Resources::Errors()) reported |= e.Describe().find("Effect_NoSuchThing") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
