#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t NextId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : anchor_(std::make_shared<ObjectAnchor>()), id_(NextId()) { anchor_->object = this; }

Object::~Object() { anchor_->object = nullptr; }

}  // namespace engine
