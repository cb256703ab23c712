/*
 * Builds a random list of instance matrices and colours once, on waking, and hands it to the
 * InstancedMeshRenderer on the same object. One generator started from the seed supplies the
 * position, size, turn and colour draws in turn, so adding or removing a draw changes the layout
 * that follows it. The matrices are in the object's local space, and without a renderer to fill,
 * the component logs an error and does nothing.
 */
#include "engine/render/InstanceScatter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/InstancedMeshRenderer.h"

namespace engine {

REGISTER_COMPONENT(InstanceScatter);

void InstanceScatter::DeclareFields(Fields<InstanceScatter>& f) {
  f.Add("count", &InstanceScatter::count);
  f.Add("area", &InstanceScatter::area);
  f.Add("clearRadius", &InstanceScatter::clearRadius);
  f.Add("minSize", &InstanceScatter::minSize);
  f.Add("maxSize", &InstanceScatter::maxSize);
  f.Add("randomYaw", &InstanceScatter::randomYaw);
  f.Add("colors", &InstanceScatter::colors);
  f.Add("seed", &InstanceScatter::seed);
}

void InstanceScatter::Awake() {
  auto* target = GetComponent<InstancedMeshRenderer>();
  if (!target) {
    Log::Error("InstanceScatter on '" + gameObject().Name() + "' has no InstancedMeshRenderer to fill");
    return;
  }
  Random random(static_cast<uint64_t>(seed));
  std::vector<InstanceData> out;
  // A negative count is raised to 0 here, since as a size_t it would ask for an enormous reserve.
  out.reserve(static_cast<size_t>(std::max(count, 0)));
  // Rejection keeps the clear circle empty; the attempt limit ends a circle that covers the area.
  for (int attempts = 0; static_cast<int>(out.size()) < count && attempts < count * 100; ++attempts) {
    const glm::vec2 p(random.RangeFloat(-area.x * 0.5f, area.x * 0.5f), random.RangeFloat(-area.y * 0.5f, area.y * 0.5f));
    if (glm::length(p) < clearRadius) continue;
    const glm::vec3 size = glm::mix(minSize, maxSize, glm::vec3(random.Unit(), random.Unit(), random.Unit()));
    const float yaw = randomYaw ? random.RangeFloat(0, 360) : 0;
    // Applied to a vertex from right to left: scale, turn, then move. A size.y of 2 puts the
    // centre at height 1.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(p.x, size.y * 0.5f, p.y));
    m *= glm::mat4_cast(math::Euler(0, yaw, 0));
    m = glm::scale(m, size);
    const glm::vec4 color =
        colors.empty() ? glm::vec4(1.0f) : colors[static_cast<size_t>(random.RangeInt(0, static_cast<int>(colors.size())))];
    out.push_back({m, color});
  }
  target->SetInstances(std::move(out));
}

}  // namespace engine
