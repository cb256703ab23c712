#pragma once
// Decides which pairs of Bullet objects Bullet looks at closely. A pair is kept when the two
// objects belong to different rigid bodies, their layers collide, and the contact would matter:
// one side is a trigger (an event is possible; two static objects are dropped) or one side is
// a dynamic solid body (it gets pushed). Solid static, kinematic and character objects
// ignore each other: nothing would move, and solid contacts give no events.
// Bullet's proxies carry each object's layer bit as their group and MaskOf its layer as their
// mask, so pairs of layers that never meet (a crowd's zombies among themselves) are dropped
// from the proxies alone, before the objects are read.
#include <array>
#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/PhysicsLayers.h"

namespace engine::physics {

class PhysicsObject;

class LayerFilter : public btOverlapFilterCallback {
 public:
  LayerFilter() { Refresh(); }
  // Takes up the current layer collision matrix.
  void Refresh();
  bool LayersCollide(int a, int b) const;
  // The layers `layer` collides with, one bit each (PhysicsLayers::LayerBit).
  uint32_t MaskOf(int layer) const;
  bool ShouldTouch(const PhysicsObject& a, const PhysicsObject& b) const;

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  std::array<uint32_t, PhysicsLayers::kCount> masks_{};
};

}  // namespace engine::physics
