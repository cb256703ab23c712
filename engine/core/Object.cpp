#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
// Templates may be built on a scene-loading thread, so ids are handed out atomically.
uint64_t NextId() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : anchor_(std::allocate_shared<ObjectAnchor>(SlabAllocator<ObjectAnchor>())), id_(NextId()) {
  anchor_->object = this;
}

Object::~Object() { anchor_->object = nullptr; }

}  // namespace engine
