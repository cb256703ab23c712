#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Game time is a sum of frame steps; a wait due within this margin counts as due.
constexpr double kDueEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineScheduler::Id RoutineScheduler::Start(Component* owner, Routine routine) {
  auto handle = routine.Release();
  if (!handle) return 0;
  const Id id = nextId_++;
  entries_.push_back(std::make_unique<Entry>(Entry{id, owner, handle, Time::FrameCount()}));
  if (owner) owner->routineCount_++;
  Entry* entry = entries_.back().get();
  Resume(entries_.size() - 1);
  const bool alive = !entry->dead;
  Compact();
  return alive ? id : 0;
}

void RoutineScheduler::Finish(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  if (e.owner) e.owner->routineCount_--;
}

void RoutineScheduler::Resume(size_t index) {
  // A running routine may start others (appended, so `index` stays valid) or stop itself.
  Entry* e = entries_[index].get();
  ++running_;
  e->handle.resume();
  --running_;
  e = entries_[index].get();
  if (e->handle.done()) Finish(*e);
  e->frameParked = Time::FrameCount();
}

void RoutineScheduler::Stop(Id id) {
  for (auto& e : entries_)
    if (e->id == id) Finish(*e);
  if (running_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  for (auto& e : entries_)
    if (e->owner == owner) Finish(*e);
  if (running_ == 0) Compact();
}

bool RoutineScheduler::IsDue(const Entry& e, bool endOfFrame) const {
  if (e.dead) return false;
  const RoutineWait& w = e.handle.promise().wait;
  if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
  if (e.frameParked >= Time::FrameCount()) return false;
  switch (w.kind) {
    case WaitKind::Seconds: return Time::Now() + kDueEpsilon >= w.due;
    case WaitKind::RealSeconds: return Time::RealTime() + kDueEpsilon >= w.due;
    case WaitKind::NextFrame: return true;
    case WaitKind::Until: return !w.until || w.until();
    case WaitKind::None: return true;
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::RunDue() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i)
    if (IsDue(*entries_[i], false)) Resume(i);
  Compact();
}

void RoutineScheduler::RunEndOfFrame() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i)
    if (IsDue(*entries_[i], true)) Resume(i);
  Compact();
}

void RoutineScheduler::Compact() {
  if (running_ > 0) return;
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
    if (e->dead) e->handle.destroy();
    return e->dead;
  });
  entries_.erase(it, entries_.end());
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; }));
}

}  // namespace engine
