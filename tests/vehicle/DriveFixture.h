#pragma once
// The driving tests' arena: the real engine headless on the fixture scene "DriveTest" (flat
// "Ground", InputManager, AudioManager, EventSystem, the chase camera), one physics step per
// frame, and the fixture car "Cars/TestCar" with the structure of every car template.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/sound/AudioManager.h"
#include "game/vehicle/CarEngine.h"
#include "tests/support/Harness.h"

namespace vehicle_test {

inline testing_support::HarnessOptions OneStepPerFrame() {
  testing_support::HarnessOptions options;
  options.scene = "Game";
  options.frameSeconds = engine::Time::kFixedStep;
  return options;
}

// Degrees of one steering step at a turn rate value of `rate`: rate × step × π/180 × 10.
inline float StepYaw(float rate) { return rate * engine::Time::kFixedStep * glm::pi<float>() / 180.0f * 10.0f; }

// A local or world yaw read back into (-180, 180].
inline float Signed(float degrees) { return engine::math::DeltaAngle(0, degrees); }
inline float Heading(const engine::Transform& t) {
  const glm::vec3 f = t.Forward();
  return glm::degrees(std::atan2(f.x, f.z));  // clockwise from +z seen from above
}
inline float LocalYaw(const engine::Transform* t) { return Signed(t->LocalEulerAngles().y); }
inline float LocalRoll(const engine::Transform* t) { return Signed(t->LocalEulerAngles().z); }
inline glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

class DriveTest : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kScreen{540, 960};

  explicit DriveTest(testing_support::HarnessOptions options = OneStepPerFrame()) : h(std::move(options)) {
    engine::Input::SetScreenSize(kScreen);  // a window opened earlier in the process may have changed it
    auto roots = engine::Resources::Roots();
    roots.emplace_back(std::string(DD_TEST_FIXTURES_DIR) + "/vehicle");
    engine::Resources::SetRoots(roots);
    EXPECT_TRUE(h.App().GetEngine().LoadSceneNow("DriveTest"));
  }

  engine::Scene& scene() { return h.Scene(); }

  // The fixture car parked at `position` facing `heading` degrees; its Start has run.
  CarEngine* SpawnCar(const glm::vec3& position = glm::vec3(0), float heading = 0) {
    auto prototype = engine::Resources::Load("Cars/TestCar");
    if (!prototype) return nullptr;
    engine::GameObject* car = prototype->Instantiate(scene());
    car->transform().SetPositionAndRotation(position, engine::math::Euler(0, heading, 0));
    h.RunFrames(1);
    return car->GetComponent<CarEngine>();
  }

  static engine::Transform* Find(CarEngine* car, const char* path) { return car->transform().Find(path); }
  // The turning pivot: the midpoint of the two front wheels.
  static glm::vec3 Pivot(CarEngine* car) {
    return (Find(car, "Base/WheelFL")->Position() + Find(car, "Base/WheelFR")->Position()) * 0.5f;
  }

  std::set<std::string> PlayingSounds() {
    std::set<std::string> out;
    if (AudioManager* audio = AudioManager::Instance())
      for (const auto& [name, player] : audio->Sound)
        if (player->IsPlaying()) out.insert(name);
    return out;
  }

  testing_support::Harness h;
};

}  // namespace vehicle_test
