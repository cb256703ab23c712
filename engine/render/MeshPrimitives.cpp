#include "engine/render/MeshPrimitives.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr int kSegments = 16;  // around the Y axis
constexpr int kArcSteps = 4;   // per quarter circle

// A point of a profile: distance from the Y axis and height.
struct ProfilePoint {
  float radius;
  float y;
};

// Turns a profile (top to bottom) about the Y axis. Bands that meet the axis become triangles.
void Revolve(MeshBuilder& b, const std::vector<ProfilePoint>& profile) {
  auto at = [&](size_t k, int j) {
    const float phi = glm::two_pi<float>() * static_cast<float>(j % kSegments) / kSegments;
    return glm::vec3(profile[k].radius * std::cos(phi), profile[k].y, profile[k].radius * std::sin(phi));
  };
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    for (int j = 0; j < kSegments; ++j) {
      const glm::vec3 a = at(k, j), bb = at(k, j + 1), c = at(k + 1, j + 1), d = at(k + 1, j);
      if (profile[k].radius == 0) b.Triangle(a, c, d);
      else if (profile[k + 1].radius == 0) b.Triangle(a, bb, c);
      else b.Quad(a, bb, c, d);
    }
  }
}

// A half circle of radius r around height `centerY`, from the top (upper = true) or from the
// equator down (upper = false).
void AppendArc(std::vector<ProfilePoint>& profile, float r, float centerY, bool upper) {
  for (int i = 0; i <= kArcSteps; ++i) {
    const float t = glm::half_pi<float>() * static_cast<float>(i) / kArcSteps;
    // Exactly on the axis at the poles, so those bands become triangles.
    const float along = i == kArcSteps ? 0.0f : std::cos(t);
    const float across = i == 0 ? 0.0f : std::sin(t);
    if (upper) profile.push_back({r * across, centerY + r * along});
    else profile.push_back({r * along, centerY - r * across});
  }
}

MeshData Sphere() {
  MeshData data;
  MeshBuilder b(data);
  std::vector<ProfilePoint> profile;
  AppendArc(profile, 0.5f, 0, true);
  profile.pop_back();  // the equator is the first point of the lower arc
  AppendArc(profile, 0.5f, 0, false);
  Revolve(b, profile);
  return data;
}

MeshData Capsule() {
  MeshData data;
  MeshBuilder b(data);
  std::vector<ProfilePoint> profile;
  AppendArc(profile, 0.5f, 0.5f, true);
  AppendArc(profile, 0.5f, -0.5f, false);
  Revolve(b, profile);
  return data;
}

MeshData Cylinder() {
  MeshData data;
  MeshBuilder b(data);
  Revolve(b, {{0, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {0, -0.5f}});
  return data;
}

MeshData Box() {
  MeshData data;
  MeshBuilder(data).Box(glm::vec3(-0.5f), glm::vec3(0.5f));
  return data;
}

MeshData Plane() {
  MeshData data;
  MeshBuilder(data).Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
  return data;
}

MeshData Quad() {
  MeshData data;
  MeshBuilder(data).Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
  return data;
}

}  // namespace

MeshData MeshPrimitives::Build(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::None: break;
    case PrimitiveShape::Box: return Box();
    case PrimitiveShape::Sphere: return Sphere();
    case PrimitiveShape::Capsule: return Capsule();
    case PrimitiveShape::Cylinder: return Cylinder();
    case PrimitiveShape::Plane: return Plane();
    case PrimitiveShape::Quad: return Quad();
  }
  return {};
}

const std::shared_ptr<const Mesh>& MeshPrimitives::Get(PrimitiveShape shape) {
  static std::array<std::shared_ptr<const Mesh>, std::size(EnumNames<PrimitiveShape>::kValues)> cache;
  auto& slot = cache[static_cast<size_t>(shape)];
  if (!slot && shape != PrimitiveShape::None) slot = std::make_shared<const Mesh>(Build(shape));
  return slot;
}

}  // namespace engine
