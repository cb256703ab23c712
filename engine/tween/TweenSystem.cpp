#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
bool IsOver(const std::shared_ptr<Tweener>& tween) { return !tween->IsActive() || tween->IsNested(); }
}  // namespace

void TweenSystem::Add(std::shared_ptr<Tweener> tween) {
  entries_.push_back({std::move(tween), Time::Now(), Time::RealTime()});
}

void TweenSystem::KillTarget(const Object& target, bool complete) {
  // Only the tweens there are now: those that OnComplete actions start live on.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tweener> tween = entries_[i].tween;  // a copy: game code may add entries
    if (!IsOver(tween)) tween->KillTarget(target, complete);
  }
}

int TweenSystem::ActiveCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const Entry& e) { return !IsOver(e.tween); }));
}

float TweenSystem::StepFor(Entry& entry, float dt, float realDt) {
  const bool unscaled = entry.tween->IsUnscaled();
  const float step = unscaled ? realDt : dt;
  if (!entry.fresh) return step;
  entry.fresh = false;
  const double age = unscaled ? Time::RealTime() - entry.madeAtReal : Time::Now() - entry.madeAt;
  return std::clamp(static_cast<float>(age), 0.0f, step);
}

void TweenSystem::OnAnimate(float dt) {
  const float realDt = Time::UnscaledDeltaTime();
  // By index, and up to the end as it grows: callbacks may start tweens, which play this pass.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::shared_ptr<Tweener> tween = entries_[i].tween;
    if (IsOver(tween) || tween->IsPaused()) continue;
    tween->Advance(StepFor(entries_[i], dt, realDt));
  }
  std::erase_if(entries_, [](const Entry& e) { return IsOver(e.tween); });
}

}  // namespace engine
