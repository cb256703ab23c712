#pragma once
// The project's physics settings, from the text resource "Config/Physics" (JSON): which pairs
// of layers never touch. The app applies them once at start, before the first scene, so every
// scene, tool and test that runs the game gets the same layer collision matrix.
//
//   {"ignoreLayerCollisions": [["Zombie", "Zombie"], ["Debris", "Car"]]}
//
// A missing file leaves every layer colliding with every other. A malformed file or an unknown
// layer name is a content error (with the file and the JSON pointer); the valid pairs still apply.
#include <string_view>

namespace engine {

class PhysicsSettings {
 public:
  static constexpr const char* kResource = "Config/Physics";

  // Resets the collision matrix, then applies the settings. False when the file had faults.
  static bool Apply(std::string_view resource = kResource);
};

}  // namespace engine
