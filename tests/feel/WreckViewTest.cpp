// A wreck as the player sees it in the real game scene, rendered offscreen at the two phone
// sizes the game is shown at: the first run's car, steered once and let go, runs into the
// arena wall, breaks into its chassis and wheels, and burns. With DD_FEEL_SHOTS set to a
// folder, each size's frame is written there as wreck-<w>x<h>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/flow/MainManager.h"
#include "tests/support/OffscreenApp.h"

namespace {

bool Fire(glm::u8vec4 c) { return c.x > 200 && c.y > 70 && c.y < 210 && c.z < 110 && c.x > c.y + 40; }

TEST(WreckView, TheCarBreaksIntoItsPartsAndBurnsOnScreen) {
  for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    const std::string name = "wreck-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
    SCOPED_TRACE(name);
    testing_support::OffscreenApp app("Game", size);
    ASSERT_TRUE(app.Started());
    app.RunFrames(30);
    MainManager* session = MainManager::Instance();
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->GameCar);
    // One drift to the left to start the very first run, then straight on into the wall.
    const glm::vec2 left(size.x * 0.2f, size.y * 0.5f);
    engine::Input::PointerDown(left);
    app.RunFrames(20);
    engine::Input::PointerUp(left);
    for (int i = 0; i < 1200 && !session->IsStopGame; ++i) app.RunFrames(1);
    ASSERT_TRUE(session->IsStopGame) << "the car reached the wall";
    engine::Transform* car = &session->GameCar->transform();
    app.RunFrames(45);
    const engine::Image frame = app.RenderFrame();
    if (const char* dir = std::getenv("DD_FEEL_SHOTS")) frame.WritePng(std::string(dir) + "/" + name);

    engine::Transform* chassis = car->Find("Base/Chasis");
    engine::Transform* wheel = car->Find("Base/WheelFL");
    ASSERT_TRUE(chassis && wheel);
    EXPECT_GT(glm::distance(chassis->Position(), wheel->Position()), 1.2f) << "the wheel flew off the chassis";
    int fire = 0;
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) fire += Fire(frame.Pixel(x, y)) ? 1 : 0;
    EXPECT_GT(fire, size.x * size.y / 2000) << "fire burns on the wreck";
  }
}

}  // namespace
