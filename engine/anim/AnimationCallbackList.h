#pragma once
// The callbacks registered on one baked clip. Each has a key (usually the registering
// component) by which it is removed again. Invoking works on a copy of the list, so a callback
// may register, clear, or start another clip (which clears this list) while it runs.
#include <functional>
#include <vector>

namespace engine {

class _Animation;

class AnimationCallbackList {
 public:
  using Callback = std::function<void(_Animation&)>;

  void Add(const void* key, Callback callback);
  // Removes every callback registered under `key`.
  void Remove(const void* key);
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  void Invoke(_Animation& clip) const;

 private:
  struct Entry {
    const void* key;
    Callback callback;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
