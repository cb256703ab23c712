#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cstddef>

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
  // Only this routine may have died here, so only it is taken out: sweeping the whole list on
  // every start cost a crowd whose zombies start clips every frame time in the square of its size.
  const size_t index = entries_.size() - 1;
  Resume(index);
  if (!entries_[index]->dead) return id;
  if (running_ == 0) Erase(index);
  return 0;
}

void RoutineScheduler::Erase(size_t index) {
  entries_[index]->handle.destroy();
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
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
  // Entries stay in start order, which is id order.
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const std::unique_ptr<Entry>& e, Id wanted) { return e->id < wanted; });
  if (it == entries_.end() || (*it)->id != id) return;
  Finish(**it);
  if (running_ == 0) Erase(static_cast<size_t>(it - entries_.begin()));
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
