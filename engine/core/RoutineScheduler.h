#pragma once
// Runs the timed routines of one scene in start order. The list is kept in start order, which
// is id order; finished routines are taken out at once where that is safe (not while one runs),
// else by the next pass.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SlabPool.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  using Id = uint64_t;

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait; returns 0 when it finished at once.
  Id Start(Component* owner, Routine routine);
  void Stop(Id id);
  void StopAll(const Component* owner);

  // Resumes every routine whose time, frame or condition wait is due.
  void RunDue();
  // Resumes every routine waiting for the end of this frame.
  void RunEndOfFrame();
  size_t Count() const;

 private:
  struct Entry {
    Id id;
    Component* owner;
    Routine::HandleType handle;
    uint64_t frameParked;
    bool dead = false;
    static void* operator new(size_t size) { return SlabPool::Allocate(size); }
    static void operator delete(void* entry, size_t size) { SlabPool::Release(entry, size); }
  };
  bool IsDue(const Entry& e, bool endOfFrame) const;
  void Resume(size_t index);
  void Finish(Entry& e);
  // Destroys and removes entry `index`.
  void Erase(size_t index);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  Id nextId_ = 1;
  int running_ = 0;
};

}  // namespace engine
