/*
 * Builds boxes, spheres and capsules centred on the origin and answers volume, closest point,
 * containment and ray queries on them in closed form. A sphere is handled as a capsule whose
 * segment has shrunk to the origin: SegmentClosest finds the nearest point of that core, and
 * ClosestPoint, Contains and the ray normal measure from it. Boxes take their own branch. Raycast
 * combines the two ray helpers and needs its ray in the primitive's own frame.
 */
#include "engine/physics/Primitive.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <glm/gtc/constants.hpp>

#include "engine/physics/BulletConvert.h"

namespace engine::physics {
namespace {

// Entry distance of a ray into a sphere at `centre`, for an origin outside it.
bool RaySphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& centre, float radius,
               float& distance) {
  // Solves t*t + 2bt + c = 0, which has no leading factor because the direction is of unit length,
  // and takes the smaller root. For origin (-5, 0, 0), direction +X and radius 1 at the origin, b
  // = -5, c = 24, disc = 1 and t = 4.
  const glm::vec3 m = origin - centre;
  const float b = glm::dot(m, direction);
  const float c = glm::dot(m, m) - radius * radius;
  const float disc = b * b - c;
  if (c <= 0 || disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  if (t < 0) return false;
  distance = t;
  return true;
}

// Clips the ray to the slab between each pair of faces; it is in the box from the latest entry to
// the earliest exit. For half extents of 1, origin (-3, 0, 0) and direction +X, the X slab gives 2
// and 4, so the hit is at 2 with normal -X.
bool RayBox(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& half, float& distance,
            glm::vec3& normal) {
  float tEnter = -INFINITY;
  float tExit = INFINITY;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to the slab would divide by about zero; it runs either between the two faces
    // or outside them for its whole length.
    if (std::fabs(direction[i]) < 1e-12f) {
      if (std::fabs(origin[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - origin[i]) / direction[i];
    float t2 = (half[i] - origin[i]) / direction[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  if (enterAxis < 0 || tEnter < 0) return false;  // starts inside, or the box is behind
  distance = tEnter;
  normal = glm::vec3(0.0f);
  normal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
  return true;
}

}  // namespace

Primitive Primitive::Box(const glm::vec3& halfExtents) {
  Primitive p;
  p.kind_ = Kind::Box;
  // ClosestPoint clamps between minus and plus these extents, so they must not be negative.
  p.halfExtents_ = glm::abs(halfExtents);
  return p;
}

Primitive Primitive::Sphere(float radius) {
  Primitive p;
  p.kind_ = Kind::Sphere;
  p.radius_ = std::fabs(radius);
  return p;
}

Primitive Primitive::Capsule(float radius, float halfSegment, int axis) {
  Primitive p;
  p.kind_ = Kind::Capsule;
  p.radius_ = std::fabs(radius);
  // A negative segment collapses to a sphere, and the clamped axis stays a valid vector index.
  p.halfSegment_ = std::max(0.0f, halfSegment);
  p.axis_ = std::clamp(axis, 0, 2);
  return p;
}

float Primitive::Volume() const {
  const float sphere = 4.0f / 3.0f * glm::pi<float>() * radius_ * radius_ * radius_;
  switch (kind_) {
    case Kind::Box: return 8.0f * halfExtents_.x * halfExtents_.y * halfExtents_.z;
    case Kind::Sphere: return sphere;
    // The two caps make one full sphere; the cylinder between them is 2 * halfSegment_ high.
    case Kind::Capsule: return sphere + glm::pi<float>() * radius_ * radius_ * 2.0f * halfSegment_;
  }
  return 0;
}

glm::vec3 Primitive::SegmentClosest(const glm::vec3& p) const {
  glm::vec3 s(0.0f);
  if (kind_ == Kind::Capsule) s[axis_] = std::clamp(p[axis_], -halfSegment_, halfSegment_);
  return s;
}

glm::vec3 Primitive::ClosestPoint(const glm::vec3& p) const {
  if (kind_ == Kind::Box) return glm::clamp(p, -halfExtents_, halfExtents_);
  const glm::vec3 core = SegmentClosest(p);
  const glm::vec3 away = p - core;
  const float length = glm::length(away);
  // Returning here also keeps the division below from meeting a zero length when p lies on the
  // core.
  if (length <= radius_) return p;
  return core + away * (radius_ / length);
}

bool Primitive::Contains(const glm::vec3& p) const {
  if (kind_ == Kind::Box) return glm::all(glm::lessThanEqual(glm::abs(p), halfExtents_));
  const glm::vec3 away = p - SegmentClosest(p);
  return glm::dot(away, away) <= radius_ * radius_;
}

bool Primitive::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                        glm::vec3& normal) const {
  float t = INFINITY;
  if (kind_ == Kind::Box) {
    if (!RayBox(origin, direction, halfExtents_, t, normal) || t > maxDistance) return false;
    distance = t;
    return true;
  }
  // Needed before the cap tests: from the middle of a capsule, outside both cap spheres, a ray
  // would otherwise hit a cap from within.
  if (Contains(origin)) return false;
  glm::vec3 ends[2] = {glm::vec3(0.0f), glm::vec3(0.0f)};
  ends[0][axis_] = -halfSegment_;
  ends[1][axis_] = halfSegment_;
  for (const glm::vec3& end : ends) {
    float hit;
    if (RaySphere(origin, direction, end, radius_, hit)) t = std::min(t, hit);
  }
  if (kind_ == Kind::Capsule) {
    // The side of the cylinder between the cap centres.
    glm::vec3 o = origin;
    // Dropping the axis component leaves a ray against a circle. The direction is then no longer
    // of unit length, hence the factor a; when a is near zero the ray runs along the axis and can
    // only meet the caps.
    glm::vec3 d = direction;
    o[axis_] = 0;
    d[axis_] = 0;
    const float a = glm::dot(d, d);
    const float b = glm::dot(o, d);
    const float c = glm::dot(o, o) - radius_ * radius_;
    const float disc = b * b - a * c;
    if (a > 1e-12f && disc >= 0) {
      const float hit = (-b - std::sqrt(disc)) / a;
      // The circle test stands for an endless cylinder, so a hit beyond the cap centres is left to
      // the caps.
      const float along = origin[axis_] + direction[axis_] * hit;
      if (hit >= 0 && std::fabs(along) <= halfSegment_) t = std::min(t, hit);
    }
  }
  // Without a hit t is still infinite, so a finite maxDistance rejects that case too.
  if (t > maxDistance) return false;
  const glm::vec3 point = origin + direction * t;
  distance = t;
  normal = glm::normalize(point - SegmentClosest(point));
  return true;
}

std::unique_ptr<btCollisionShape> Primitive::MakeShape() const {
  switch (kind_) {
    case Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBt(halfExtents_));
      // Bullet rounds a box's edges by its margin, taken from inside the extents; keep it
      // well inside thin boxes.
      const float thinnest = std::min({halfExtents_.x, halfExtents_.y, halfExtents_.z});
      box->setMargin(std::min(box->getMargin(), 0.25f * thinnest));
      return box;
    }
    case Kind::Sphere: return std::make_unique<btSphereShape>(radius_);
    case Kind::Capsule:
      if (axis_ == 0) return std::make_unique<btCapsuleShapeX>(radius_, 2.0f * halfSegment_);
      if (axis_ == 2) return std::make_unique<btCapsuleShapeZ>(radius_, 2.0f * halfSegment_);
      return std::make_unique<btCapsuleShape>(radius_, 2.0f * halfSegment_);
  }
  return nullptr;
}

}  // namespace engine::physics
