#pragma once
// The component of `items` whose object stands nearest `point`; the first of equally near ones,
// so a leader changes only for one strictly nearer. Null for none.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

template <class C>
C* Nearest(const std::vector<C*>& items, const glm::vec3& point) {
  C* nearest = nullptr;
  float best = 0;
  for (C* item : items) {
    const float d = glm::distance(item->transform().Position(), point);
    if (!nearest || d < best) {
      nearest = item;
      best = d;
    }
  }
  return nearest;
}

}  // namespace engine
