/*
 * Filters collision pairs in two stages: needBroadphaseCollision compares the proxies' layer bits,
 * then ShouldTouch looks at the objects themselves. The masks behind MaskOf are a copy taken by
 * Refresh, so a changed layer matrix does not show there until Refresh is called again.
 */
#include "engine/physics/LayerFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/PhysicsObject.h"

namespace engine::physics {

void LayerFilter::Refresh() {
  for (int i = 0; i < PhysicsLayers::kCount; ++i) masks_[static_cast<size_t>(i)] = PhysicsLayers::CollisionMask(i);
}

uint32_t LayerFilter::MaskOf(int layer) const {
  // Layers outside the valid range count as "Default", as in PhysicsLayers.
  return masks_[layer >= 0 && layer < PhysicsLayers::kCount ? static_cast<size_t>(layer) : 0];
}

bool LayerFilter::LayersCollide(int a, int b) const { return (MaskOf(a) & PhysicsLayers::LayerBit(b)) != 0; }

bool LayerFilter::ShouldTouch(const PhysicsObject& a, const PhysicsObject& b) const {
  if (!a.HasParts() || !b.HasParts() || a.OwnerId() == b.OwnerId()) return false;
  if (!LayersCollide(a.Layer(), b.Layer())) return false;
  // Comes before the trigger test, which would otherwise keep a static trigger paired with static
  // ground.
  if (a.Kind() == BodyKind::Static && b.Kind() == BodyKind::Static) return false;
  return a.IsTrigger() || b.IsTrigger() || a.IsDynamicSolid() || b.IsDynamicSolid();
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
  const PhysicsObject* a = PhysicsObject::Of(proxy0);
  const PhysicsObject* b = PhysicsObject::Of(proxy1);
  return a && b && ShouldTouch(*a, *b);
}

}  // namespace engine::physics
