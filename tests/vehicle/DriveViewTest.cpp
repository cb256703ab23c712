// What the player sees, rendered offscreen at 360 x 640 with the game's chase framing: a real car
// type drifting stays in the middle of the view, and a wall wrecks it into pieces with fire.
// With DD_DRIVE_SHOTS set to a folder, the two frames are written there as PNG files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/MainManager.h"
#include "game/vehicle/CarCameraFollow.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/CarUserControl.h"
#include "game/vehicle/InputManager.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr glm::ivec2 kScreen{360, 640};

// Runs a complete offscreen app instead of the headless harness, because the test judges rendered
// pixels. The constructor changes process-wide state (strict content loading, input, screen size)
// and the destructor puts it back for later tests.
class DriveView : public ::testing::Test {
 protected:
  // The screen size is saved in the initializer list, before the app is initialized with its own
  // window size.
  DriveView() : screenBefore(engine::Input::ScreenSize()) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's data.
    dataDir = std::filesystem::temp_directory_path() / ("dd-drive-view-" + std::to_string(getpid()));
    // Strict mode is on and old errors are cleared before Init, so what the destructor reports
    // arose during this test.
    engine::Resources::SetStrict(true);
    engine::Resources::ClearErrors();
    engine::Input::Reset();
    engine::AppOptions options;
    options.offscreen = true;
    options.windowWidth = kScreen.x;
    options.windowHeight = kScreen.y;
    // A fixed seed keeps random effects the same from run to run, which the pixel counts rely on.
    options.seed = 1;
    options.network = false;
    options.dataDir = dataDir.string();
    options.scene = "Game";
    engine::AppConfig config;
    config.scenes = {"Game"};
    started = app.Init(config, options);
    auto roots = engine::Resources::Roots();
    // Appended to the existing roots, so the game's own content can still be loaded; this has to
    // happen before the fixture scene is requested.
    roots.emplace_back(std::string(DD_TEST_FIXTURES_DIR) + "/vehicle");
    engine::Resources::SetRoots(roots);
    if (started) started = app.GetEngine().LoadSceneNow("DriveView");
  }
  // The order matters: the app shuts down while its resources still exist, errors are reported
  // before they are cleared, and the data folder is removed once the app no longer uses it.
  ~DriveView() override {
    app.Shutdown();
    engine::Input::Reset();
    engine::Input::SetScreenSize(screenBefore);
    for (const auto& e : engine::Resources::Errors()) ADD_FAILURE() << e.Describe();
    engine::Resources::SetStrict(false);
    engine::Resources::ClearErrors();
    engine::Resources::ClearCache();
    std::filesystem::remove_all(dataDir);
  }

  engine::Scene& Scene() { return *app.GetEngine().GetActiveScene(); }
  // The capture has to be requested before the frame it should record. Each call therefore also
  // advances the game by one frame.
  engine::Image Render() {
    app.Backend().RequestCapture();
    app.Frame();
    return app.Backend().TakeCapture();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Frame();
  }
  static void Keep(const engine::Image& image, const char* name) {
    if (const char* dir = std::getenv("DD_DRIVE_SHOTS")) image.WritePng(std::string(dir) + "/" + name);
  }
  // Pixels within `radius` of the image centre for which `match` holds.
  template <class F>
  static int CountNearCentre(const engine::Image& image, int radius, F match) {
    // The area is a square of 2 x radius per side: radius 20 looks at 40 x 40 = 1600 pixels.
    // Nothing clips it to the image, so the radius must not exceed half the width, 180.
    int n = 0;
    for (int y = kScreen.y / 2 - radius; y < kScreen.y / 2 + radius; ++y)
      for (int x = kScreen.x / 2 - radius; x < kScreen.x / 2 + radius; ++x)
        if (match(image.Pixel(x, y))) ++n;
    return n;
  }

  glm::ivec2 screenBefore;
  std::filesystem::path dataDir;
  engine::App app;
  bool started = false;
};

bool Red(glm::u8vec4 c) { return c.x > 140 && c.y < 90 && c.z < 90; }
// Orange passes, for example (230, 120, 40); a plain red such as (230, 60, 40) fails on its green
// value, and near-white fails on blue.
bool Fire(glm::u8vec4 c) { return c.x > 200 && c.y > 70 && c.y < 210 && c.z < 110 && c.x > c.y + 40; }

TEST_F(DriveView, ADriftingCarStaysInTheMiddleOfTheViewAndAWallBurstsItIntoBurningPieces) {
  ASSERT_TRUE(started);
  auto prototype = engine::Resources::Load(ContentNames::kCarFolder + std::string(ContentNames::kDefaultCar));
  ASSERT_NE(prototype, nullptr);
  engine::GameObject* root = prototype->Instantiate(Scene());
  auto* car = root->AddComponent<CarEngine>();
  car->chassis = root->transform().Find("Base/Chasis");
  for (const char* path : {"Base/WheelFL", "Base/WheelFR", "Base/WheelRL", "Base/WheelRR"})
    car->wheels.emplace_back(root->transform().Find(path));
  // The sports car's tuning.
  car->speed = 8.5f;
  car->rotateSpeed = car->rotateMinSpeed = 500;
  car->rotateSpeedDec = 1000;
  car->driftAngle = 55;
  car->leanAngle = 8;
  root->AddComponent<CarUserControl>();
  MainManager* session = MainManager::Instance();
  ASSERT_NE(session, nullptr);
  // The session is told by hand which car is being driven, as the car is built here directly from
  // its template.
  session->GameCar = root;
  session->mCarEngine = car;
  auto* camera = Scene().FindObjectOfType<CarCameraFollow>();
  ASSERT_NE(camera, nullptr);
  camera->SetTarget(&root->transform());
  InputManager* input = InputManager::Instance();
  ASSERT_NE(input, nullptr);
  input->SetCanDrift(true);
  Frames(30);

  // Hold the left side: a drift to the left, then straight on toward the wall.
  engine::Input::PointerDown({60, 500});
  Frames(30);
  const engine::Image drifting = Render();
  Keep(drifting, "drifting.png");
  EXPECT_GT(CountNearCentre(drifting, 20, Red), 40) << "the red car is in the middle of the view";
  // Euler angles are read here as 0 to 360, so a yaw of -30 appears as 330 and anything above 180
  // means left.
  EXPECT_GT(car->BaseTrans->LocalEulerAngles().y, 180) << "the body is yawed out to the left";
  engine::Input::PointerUp({60, 500});

  // Stops at the frame in which the session ends; the limit of 600 turns a car that misses the
  // wall into a failed assertion instead of an endless loop.
  for (int i = 0; i < 600 && !session->IsStopGame; ++i) Frames(1);
  ASSERT_TRUE(session->IsStopGame) << "the car reached the wall";
  car->SetCanDrive(false);  // what the session's stop does to the car
  // Gives the pieces time to scatter and the fire time to build up before the picture is taken.
  Frames(40);
  const engine::Image wrecked = Render();
  Keep(wrecked, "wrecked.png");
  EXPECT_GT(CountNearCentre(wrecked, 60, Fire), 30) << "fire burns on the wreck";
  EXPECT_EQ(root->GetComponent<engine::Rigidbody>(), nullptr);
}

}  // namespace
