#pragma once
// Physics layers: the engine's named object layers (engine/core/Layers.h: "Default" is 0, the
// game defines "Car", "Zombie", "Ground" and whatever its content names) plus the layer
// collision matrix. Two colliders whose layers ignore each other never touch, never give
// trigger events, and character sweeps pass through. Queries take their own layer masks.
//
// The matrix is shared by every physics world; worlds pick up a change at their next step or
// query.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Layers.h"

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kCount = Layers::kCount;
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  static int NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
  static const std::string& LayerToName(int layer) { return Layers::LayerToName(layer); }
  static uint32_t LayerBit(int layer);

  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // The layers that `layer` collides with, one bit per layer.
  static uint32_t CollisionMask(int layer);
  // Everything collides with everything again.
  static void ResetCollisionMatrix();
  // Changes whenever the matrix changes.
  static uint64_t Version();
};

}  // namespace engine
