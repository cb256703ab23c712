#pragma once
// A way path made from the marker objects under the child "WayPoints", in child order: either
// the markers' positions as they are, or a smooth Bezier curve through them as control points,
// sampled pointCount times from the first marker up to just short of the last.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class DrawLine : public engine::Component {
 public:
  static constexpr const char* kWayPoints = "WayPoints";

  bool isBezier = true;
  std::vector<engine::Handle<engine::Transform>> point_tranList;  // the markers

  static void DeclareFields(engine::Fields<DrawLine>& f) { f.Add("isBezier", &DrawLine::isBezier); }

  // Rebuilds the path from the markers (nothing changes without "WayPoints").
  void Init();
  // The path in world positions, or null before Init or when it has no point.
  const std::vector<glm::vec3>* GetWayPaths() const;

  // The point at t of the Bezier curve with these control points (de Casteljau); the origin for
  // no points.
  static glm::vec3 BezierPoint(std::vector<glm::vec3> points, float t);

 private:
  engine::Handle<engine::Transform> points;
  int pointCount = 100;
  std::vector<glm::vec3> line_pointList;
};
