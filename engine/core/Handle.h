#pragma once
// A weak reference to an object that may be destroyed before the reference is dropped.
// A handle to a destroyed object reads as absent (null); it never dangles.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : anchor_(object ? object->Anchor() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const {
    if (!anchor_ || !anchor_->object) return nullptr;
    return static_cast<T*>(anchor_->object);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Present and not asked to be destroyed this frame.
  bool IsAlive() const {
    const T* p = Get();
    return p && !p->IsDestroying();
  }
  void Reset() { anchor_.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace engine
