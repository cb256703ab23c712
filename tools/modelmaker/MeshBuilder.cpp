/*
 * Builds flat-shaded meshes out of convex faces. The shape methods compute placed corners and pass
 * them to Emit, which appends vertices and a triangle fan to the shared arrays. Corner order
 * matters throughout: Emit takes the normal from it, so faces wind counter-clockwise seen from
 * outside, and a `place` matrix that mirrors would turn them inward. SetJoint and SetBlend set the
 * skinning state for the faces emitted after them.
 */
#include "tools/modelmaker/MeshBuilder.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace modelmaker {

namespace {

constexpr float kTau = 6.28318530718f;

glm::vec3 Apply(const glm::mat4& place, glm::vec3 p) { return glm::vec3(place * glm::vec4(p, 1.0f)); }

glm::vec2 CornerUv(size_t i, size_t n) {
  // Four corners span the whole unit square; other counts lie on a circle inside it, so corner 1
  // of a triangle gets (0.25, 0.93).
  if (n == 4) {
    static constexpr std::array<glm::vec2, 4> kQuad = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                                       glm::vec2(0, 1)};
    return kQuad[i];
  }
  const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
  return {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)};
}

// Corners of a ring at height y, counter-clockwise seen from below (increasing angle from +X to +Z).
std::vector<glm::vec3> Ring(const glm::mat4& place, float radius, float y, int sides) {
  std::vector<glm::vec3> ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts flat sides, not corners, on the axes: four sides start at 45 degrees and
    // give an axis-aligned square. `radius` reaches the corners, so the flats lie closer in.
    const float a = kTau * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    ring.push_back(Apply(place, {radius * std::cos(a), y, radius * std::sin(a)}));
  }
  return ring;
}

}  // namespace

// Also ends any blend set earlier, so the next faces follow this joint alone.
void MeshBuilder::SetJoint(int joint) {
  joint_ = joint;
  lowerJoint_ = -1;
  lowerWeight_ = 0.0f;
}

// Corners flagged as lower get `lowerWeight` of `lowerJoint` and the rest of `joint`: 0.3 gives
// weights 0.7 and 0.3. Keep it within 0..1.
void MeshBuilder::SetBlend(int joint, int lowerJoint, float lowerWeight) {
  joint_ = joint;
  lowerJoint_ = lowerJoint;
  lowerWeight_ = lowerWeight;
}

void MeshBuilder::Emit(const std::vector<glm::vec3>& corners, const std::vector<bool>& lower, glm::vec4 color) {
  // Reads three corners, so a face needs at least that many, and they must not lie on one line.
  const glm::vec3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const float length = glm::length(n);
  if (length <= 0.0f) throw std::logic_error("degenerate face");
  // Checked before anything is appended, so the casts below cannot wrap and a throw leaves the
  // mesh as it was.
  if (vertices_.size() + corners.size() > 65535) throw std::length_error("mesh exceeds 16-bit indices");
  const auto first = static_cast<uint16_t>(vertices_.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    Vertex v;
    v.position = corners[i];
    v.normal = n / length;
    v.color = color;
    v.uv = CornerUv(i, corners.size());
    v.joints = glm::u16vec4(joint_, 0, 0, 0);
    if (lowerJoint_ >= 0 && lower[i]) {
      v.joints.y = static_cast<uint16_t>(lowerJoint_);
      v.weights = {1.0f - lowerWeight_, lowerWeight_, 0.0f, 0.0f};
    }
    vertices_.push_back(v);
  }
  // Fans out from the first corner, which suits convex faces only: a quad gives (0, 1, 2) and (0,
  // 2, 3).
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    indices_.insert(indices_.end(), {first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1)});
  }
}

// No corner is flagged as lower, so these faces ignore the lower joint even while a blend is set.
void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  Emit({a, b, c}, {false, false, false}, color);
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
  Emit({a, b, c, d}, {false, false, false, false}, color);
}

void MeshBuilder::Polygon(const std::vector<glm::vec3>& corners, glm::vec4 color) {
  Emit(corners, std::vector<bool>(corners.size(), false), color);
}

void MeshBuilder::Box(const glm::mat4& place, glm::vec3 size, const FaceColors& colors) {
  Block(place, {size.x, size.z}, {size.x, size.z}, size.y, colors);
}

// Centred on the origin of `place`, with `height` along its Y. The bottom four corners are the
// ones a blend affects.
void MeshBuilder::Block(const glm::mat4& place, glm::vec2 bottom, glm::vec2 top, float height,
                        const FaceColors& colors) {
  // Corner i: bit 0 = +X, bit 1 = +Y, bit 2 = +Z.
  std::array<glm::vec3, 8> c;
  std::array<bool, 8> lower;
  for (int i = 0; i < 8; ++i) {
    const bool up = (i & 2) != 0;
    const glm::vec2 half = 0.5f * (up ? top : bottom);
    const glm::vec3 local((i & 1) ? half.x : -half.x, up ? 0.5f * height : -0.5f * height,
                          (i & 4) ? half.y : -half.y);
    c[i] = Apply(place, local);
    lower[i] = !up;
  }
  BlockFaces(c, lower, colors);
}

void MeshBuilder::BlockFaces(const std::array<glm::vec3, 8>& c, const std::array<bool, 8>& lower,
                             const FaceColors& colors) {
  struct FaceCorners {
    Face face;
    std::array<int, 4> corners;
  };
  // Each list winds outward: for Right, 1 to 3 runs along +Y and 3 to 7 along +Z, and their cross
  // product is +X.
  static constexpr std::array<FaceCorners, 6> kFaces = {{{Face::Right, {1, 3, 7, 5}},
                                                         {Face::Left, {0, 4, 6, 2}},
                                                         {Face::Top, {2, 6, 7, 3}},
                                                         {Face::Bottom, {0, 1, 5, 4}},
                                                         {Face::Front, {4, 5, 7, 6}},
                                                         {Face::Back, {0, 2, 3, 1}}}};
  for (const FaceCorners& f : kFaces) {
    if (colors.Skipped(f.face)) continue;
    std::vector<glm::vec3> corners;
    std::vector<bool> low;
    for (int i : f.corners) {
      corners.push_back(c[i]);
      low.push_back(lower[i]);
    }
    Emit(corners, low, colors.Of(f.face));
  }
}

// Needs at least three sides, as the caps are single polygons.
void MeshBuilder::Prism(const glm::mat4& place, float radius, float height, int sides, glm::vec4 side,
                        glm::vec4 top, glm::vec4 bottom) {
  const std::vector<glm::vec3> low = Ring(place, radius, -0.5f * height, sides);
  const std::vector<glm::vec3> high = Ring(place, radius, 0.5f * height, sides);
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % sides;
    Emit({low[i], high[i], high[j], low[j]}, {true, false, false, true}, side);
  }
  Emit(low, std::vector<bool>(low.size(), true), bottom);
  // The ring winds for a face looking down, so the top cap takes it in reverse to look up.
  Emit(std::vector<glm::vec3>(high.rbegin(), high.rend()), std::vector<bool>(high.size(), false), top);
}

// The base lies at y = 0 and the apex at `height`, unlike Prism, which is centred on its origin.
void MeshBuilder::Cone(const glm::mat4& place, float radius, float height, int sides, glm::vec4 side,
                       glm::vec4 base) {
  const std::vector<glm::vec3> ring = Ring(place, radius, 0.0f, sides);
  const glm::vec3 apex = Apply(place, {0.0f, height, 0.0f});
  for (int i = 0; i < sides; ++i) Triangle(ring[i], apex, ring[(i + 1) % sides], side);
  Emit(ring, std::vector<bool>(ring.size(), true), base);
}

}  // namespace modelmaker
