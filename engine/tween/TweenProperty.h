#pragma once
// A value that a tween reads and writes through two functions, e.g. a material's or an image's
// colour. The functions may assume their object is alive: a tween calls them only while its
// target is.
#include <functional>

namespace engine {

template <class T>
struct TweenProperty {
  std::function<T()> get;
  std::function<void(const T&)> set;
};

}  // namespace engine
