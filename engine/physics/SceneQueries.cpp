/*
 * Answers ray and sphere queries in two stages. A query builds a collector on the stack and passes
 * it to the broadphase, which calls its process for each candidate object. The collector walks
 * that object's parts, filters them by layer and trigger flag, and measures the rest in the part's
 * own space. The gathered results are then ordered by distance or instance id, so the broadphase's
 * visiting order does not reach the caller. No state is kept between queries.
 */
#include "engine/physics/SceneQueries.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsObject.h"

namespace engine::physics {
namespace {

// A zero layerMask accepts nothing, since the collider's layer bit must be set in it.
bool Accepts(const ColliderPart& part, uint32_t layerMask, bool hitTriggers) {
  if (!hitTriggers && part.collider->IsTrigger()) return false;
  return (layerMask & PhysicsLayers::LayerBit(part.collider->gameObject().Layer())) != 0;
}

// Equal distances fall back to the lower instance id, which keeps both the sorted list and the
// single nearest hit independent of visiting order.
bool NearerThan(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->InstanceId() < b.collider->InstanceId();
}

struct RayCollector : btBroadphaseRayCallback {
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  uint32_t layerMask;
  bool hitTriggers;
  bool nearestOnly;
  std::vector<RaycastHit> hits;

  RayCollector(const glm::vec3& o, const glm::vec3& d, float max, uint32_t mask, bool triggers, bool nearest)
      : origin(o), direction(d), maxDistance(max), layerMask(mask), hitTriggers(triggers), nearestOnly(nearest) {
    for (int i = 0; i < 3; ++i) {
      // A zero component has no inverse, so a huge value stands in for infinity. Direction (0, 0,
      // -1) gives inverses (large, large, -1) and signs 0, 0, 1. The broadphase reads these in its
      // box test, so they must be set before rayTest.
      m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    // The direction has unit length, so the ray parameter is a distance and maxDistance can serve
    // as its limit directly.
    m_lambda_max = max;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    const PhysicsObject* object = PhysicsObject::Of(proxy);
    if (!object) return true;
    for (const ColliderPart& part : object->Parts()) {
      if (!Accepts(part, layerMask, hitTriggers)) continue;
      const btTransform world = object->PartWorld(part);
      // The ray is brought into the part's space: the origin by the full inverse transform, the
      // direction by the rotation alone, whose transpose is its inverse. Neither changes lengths,
      // so the distance found locally also holds on the world ray below.
      const glm::vec3 localOrigin = ToGlm(world.invXform(ToBt(origin)));
      const glm::vec3 localDirection = ToGlm(world.getBasis().transpose() * ToBt(direction));
      RaycastHit hit;
      glm::vec3 normal;
      if (!part.primitive.Raycast(localOrigin, localDirection, maxDistance, hit.distance, normal)) continue;
      hit.collider = part.collider;
      hit.point = origin + direction * hit.distance;
      hit.normal = glm::normalize(ToGlm(world.getBasis() * ToBt(normal)));
      // Candidates do not arrive nearest first, so a later hit may still replace the one kept; in
      // this mode hits never holds more than one entry.
      if (!nearestOnly) hits.push_back(hit);
      else if (hits.empty()) hits.push_back(hit);
      else if (NearerThan(hit, hits[0])) hits[0] = hit;
    }
    return true;
  }
};

struct SphereCollector : btBroadphaseAabbCallback {
  glm::vec3 center;
  float radius;
  uint32_t layerMask;
  bool hitTriggers;
  std::vector<Collider*> found;

  SphereCollector(const glm::vec3& c, float r, uint32_t mask, bool triggers)
      : center(c), radius(r), layerMask(mask), hitTriggers(triggers) {}

  bool process(const btBroadphaseProxy* proxy) override {
    const PhysicsObject* object = PhysicsObject::Of(proxy);
    if (!object) return true;
    for (const ColliderPart& part : object->Parts()) {
      if (!Accepts(part, layerMask, hitTriggers)) continue;
      const glm::vec3 local = ToGlm(object->PartWorld(part).invXform(ToBt(center)));
      // The test is inclusive and compares squares to avoid a root: with radius 2 and an offset of
      // (0, 2, 0), 4 <= 4 counts as touching.
      const glm::vec3 away = part.primitive.ClosestPoint(local) - local;
      // A collider with several parts can be added more than once here; OverlapSphere removes the
      // repeats.
      if (glm::dot(away, away) <= radius * radius) found.push_back(part.collider);
    }
    return true;
  }
};

}  // namespace

std::vector<RaycastHit> SceneQueries::Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, bool hitTriggers, bool nearestOnly) const {
  RayCollector collector(origin, direction, maxDistance, layerMask, hitTriggers, nearestOnly);
  broadphase_.rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), collector);
  // A member of a local is not moved implicitly on return; without the move the vector would be
  // copied.
  return std::move(collector.hits);
}

// On a miss `hit` is left as the caller passed it.
bool SceneQueries::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                           bool hitTriggers, RaycastHit& hit) const {
  std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, hitTriggers, true);
  if (hits.empty()) return false;
  hit = hits[0];
  return true;
}

std::vector<RaycastHit> SceneQueries::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask, bool hitTriggers) const {
  std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, hitTriggers, false);
  std::sort(hits.begin(), hits.end(), NearerThan);
  return hits;
}

std::vector<Collider*> SceneQueries::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   bool hitTriggers) const {
  SphereCollector collector(center, radius, layerMask, hitTriggers);
  const btVector3 extent(radius, radius, radius);
  // The box only preselects. With radius 1, a point offset by (0.9, 0.9, 0.9) lies inside the box
  // but about 1.56 away, so the collector's exact test rejects it.
  broadphase_.aabbTest(ToBt(center) - extent, ToBt(center) + extent, collector);
  std::vector<Collider*>& found = collector.found;
  std::sort(found.begin(), found.end(), [](Collider* a, Collider* b) { return a->InstanceId() < b->InstanceId(); });
  // unique drops only adjacent repeats, so it relies on the sort by id just before.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return std::move(found);
}

}  // namespace engine::physics
