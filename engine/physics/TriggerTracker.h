#pragma once
// Trigger-enter events: after each step, the trigger contacts (contact points at negative
// distance between two colliders, one of them a trigger) are read from Bullet's manifolds,
// keyed by the two colliders' instance ids, sorted, and compared with the previous step's; the
// new ones are delivered.
#include <cstdint>
#include <utility>
#include <vector>

class btDispatcher;

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::physics {

class PhysicsObject;

class TriggerTracker {
 public:
  // Reads this step's trigger contacts and finds the ones that started.
  void Collect(btDispatcher& dispatcher);
  // Sends OnTriggerEnter for the contacts that started.
  void Deliver();
  // Drops the remembered contacts of a collider that stopped taking part.
  void Forget(uint64_t colliderId);
  int LastEnterCount() const { return lastEnterCount_; }

 private:
  struct Contact {
    uint64_t lo, hi;  // instance ids, lo < hi
    Collider* a;      // the collider with id lo
    Collider* b;
    const PhysicsObject* objectA;
    const PhysicsObject* objectB;
  };
  void Add(Collider* a, const PhysicsObject* objectA, Collider* b, const PhysicsObject* objectB);

  std::vector<Contact> current_;
  std::vector<Contact> started_;
  std::vector<std::pair<uint64_t, uint64_t>> previous_;  // sorted
  int lastEnterCount_ = 0;
};

}  // namespace engine::physics
