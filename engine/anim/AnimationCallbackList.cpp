/*
 * Keeps callbacks in the order they were added and calls them in that order; Add drops an empty
 * callback, because calling an empty std::function throws.
 */
#include "engine/anim/AnimationCallbackList.h"

#include <algorithm>

namespace engine {

void AnimationCallbackList::Add(const void* key, Callback callback) {
  if (callback) entries_.push_back({key, std::move(callback)});
}

void AnimationCallbackList::Remove(const void* key) {
  std::erase_if(entries_, [key](const Entry& e) { return e.key == key; });
}

void AnimationCallbackList::Invoke(_Animation& clip) const {
  if (entries_.empty()) return;
  // A callback removed by an earlier one during this pass still runs, since the copy holds it.
  const std::vector<Entry> snapshot = entries_;
  for (const Entry& e : snapshot) e.callback(clip);
}

}  // namespace engine
