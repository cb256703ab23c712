/*
 * Runs the prepare callback once, on a worker thread or inside the first Prepared() call, and
 * signals completion through an atomic flag that Progress() reads.
 */
#include "engine/core/SceneLoadOperation.h"

namespace engine {
namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif
}  // namespace

SceneLoadOperation::SceneLoadOperation(std::string scene, std::function<void(const std::string&)> prepare,
                                       bool useThread)
    : scene_(std::move(scene)), prepare_(std::move(prepare)) {
  if (!prepare_) {
    prepared_ = true;
    return;
  }
  if (kHasThreads && useThread) {
    started_ = true;
    worker_ = std::thread([this] {
      prepare_(scene_);
      prepared_ = true;
    });
  }
}

SceneLoadOperation::~SceneLoadOperation() {
  // The worker uses this object's members, and destroying a joinable std::thread would terminate
  // the program.
  if (worker_.joinable()) worker_.join();
}

bool SceneLoadOperation::Prepared() {
  // With a worker, started_ is already set by the constructor, so polling never runs prepare_ a
  // second time.
  if (!started_ && !prepared_) {  // no threads: read everything in this slice
    started_ = true;
    prepare_(scene_);
    prepared_ = true;
  }
  if (prepared_ && worker_.joinable()) worker_.join();
  return prepared_;
}

float SceneLoadOperation::Progress() const {
  if (done_) return 1.0f;
  return prepared_ ? 0.9f : 0.0f;
}

}  // namespace engine
