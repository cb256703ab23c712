/*
 * Init turns the markers into a stored list of world points, which GetWayPaths lends out; markers
 * moved later have no effect until Init runs again.
 */
#include "game/vehicle/DrawLine.h"

REGISTER_COMPONENT(DrawLine);

void DrawLine::Init() {
  if (!points) points = transform().Find(kWayPoints);
  if (!points) return;
  point_tranList.clear();
  std::vector<glm::vec3> markers;
  for (int i = 0; i < points->ChildCount(); ++i) {
    engine::Transform* marker = points->GetChild(i);
    point_tranList.emplace_back(marker);
    markers.push_back(marker->Position());
  }
  line_pointList.clear();
  if (!isBezier) {
    line_pointList = markers;
    return;
  }
  if (markers.empty()) return;
  for (int i = 0; i < pointCount; ++i)
    line_pointList.push_back(BezierPoint(markers, static_cast<float>(i) / static_cast<float>(pointCount)));
}

const std::vector<glm::vec3>* DrawLine::GetWayPaths() const {
  return line_pointList.empty() ? nullptr : &line_pointList;
}

glm::vec3 DrawLine::BezierPoint(std::vector<glm::vec3> points, float t) {
  if (points.empty()) return glm::vec3(0.0f);
  // Each pass blends neighbours in place and drops one point: 0, 10, 20 at t 0.5 become 5, 15,
  // then 10.
  for (size_t n = points.size() - 1; n > 0; --n)
    for (size_t k = 0; k < n; ++k) points[k] = (1 - t) * points[k] + t * points[k + 1];
  return points[0];
}
