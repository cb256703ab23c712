/*
 * Turns a list of points into a camera-facing ribbon mesh and queues it. For each view Collect
 * takes the points in world space, places two vertices beside each one, joins neighbouring pairs
 * with triangles, and drops the result if it lies outside the frustum. The vertices are already in
 * world space, which is why the ribbon is queued with an identity matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::DeclareFields(Fields<LineRenderer>& f) {
  f.Add("points", &LineRenderer::points);
  f.Add("width", &LineRenderer::width);
  f.Add("color", &LineRenderer::color);
  f.Add("useWorldSpace", &LineRenderer::useWorldSpace);
  f.Add("loop", &LineRenderer::loop);
  f.Add("material", &LineRenderer::material);
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
  std::vector<glm::vec3> out;
  out.reserve(points.size() + 1);
  for (const auto& p : points) out.push_back(useWorldSpace ? p : transform().TransformPoint(p));
  // Two points are left open, because closing them would only lay a second segment over the first.
  if (loop && out.size() > 2) out.push_back(out.front());
  return out;
}

void LineRenderer::Collect(RenderQueue& queue, const CameraView& view) {
  const Material* mat = material.Get();
  const std::vector<glm::vec3> p = WorldPoints();
  if (!mat || p.size() < 2) return;
  MeshData data;
  // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 128.
  const glm::u8vec4 c(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  const size_t n = p.size();
  // A closed line ends with a copy of its first point, so three points give n = 4. The point
  // before the first is therefore p[n - 2], and the one after the last is p[1].
  const bool closed = loop && n > 3;
  glm::vec3 lo = p.front(), hi = p.front();
  for (size_t i = 0; i < n; ++i) {
    // Closed lines join their ends smoothly; open ones end square.
    const glm::vec3 prev = i > 0 ? p[i - 1] : closed ? p[n - 2] : p[i];
    const glm::vec3 next = i + 1 < n ? p[i + 1] : closed ? p[1] : p[i];
    glm::vec3 tangent = next - prev;
    // Coinciding neighbours give no direction, and normalizing a zero vector would put NaN into
    // the vertices.
    if (glm::length(tangent) < 1e-6f) tangent = view.right;
    // Perpendicular to both the line and the direction to the camera, so the ribbon shows its full
    // width. The cross product vanishes when the line points straight at the camera, hence the
    // fallback below.
    glm::vec3 side = glm::cross(glm::normalize(tangent), view.position - p[i]);
    if (glm::length(side) < 1e-6f) side = view.up;
    side = glm::normalize(side) * (width * 0.5f);
    const glm::vec3 normal = glm::normalize(view.position - p[i]);
    for (int s = 0; s < 2; ++s) {
      data.positions.push_back(s ? p[i] + side : p[i] - side);
      data.normals.push_back(normal);
      data.colors.push_back(c);
      data.uvs.push_back({static_cast<float>(i) / static_cast<float>(n - 1), static_cast<float>(s)});
    }
    lo = glm::min(lo, p[i]);
    hi = glm::max(hi, p[i]);
    if (i + 1 < n) {
      const uint32_t a = static_cast<uint32_t>(2 * i);
      // Point i owns vertices 2i and 2i + 1, so the first segment uses triangles 0, 1, 3 and 0, 3,
      // 2.
      data.indices.insert(data.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  const glm::vec3 center = (lo + hi) * 0.5f;
  if (!view.frustum.IntersectsSphere(center, glm::length(hi - lo) * 0.5f + width)) return;
  ribbon_.SetData(std::move(data));
  queue.Add(ribbon_, *mat, glm::mat4(1.0f), view.Depth(center));
}

}  // namespace engine
