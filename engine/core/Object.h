#pragma once
// Base of everything a weak Handle can point at (scene objects and components).
//
// Every object owns a small shared anchor. Handles keep the anchor, never the object; when the
// object is deleted the anchor is cleared, so every handle to it reads as absent from then on.
#include <cstdint>
#include <memory>

#include "engine/core/SlabPool.h"

namespace engine {

class Object;

struct ObjectAnchor {
  Object* object = nullptr;
};

// Scene objects and components come from the slab pool: each kind side by side with the
// others of its size, in the order they were made.
class Object : public SlabPooled {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectAnchor>& Anchor() const { return anchor_; }
  // Unique for the life of the process, in creation order.
  uint64_t InstanceId() const { return id_; }
  // True once Destroy was asked for; the object stays readable until the frame ends.
  bool IsDestroying() const { return destroying_; }

 protected:
  friend class Scene;
  friend class RoutineScheduler;
  bool destroying_ = false;

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
  uint64_t id_;
};

}  // namespace engine
