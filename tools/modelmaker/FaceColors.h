#pragma once
#include <array>

#include <glm/glm.hpp>

namespace modelmaker {

// Faces of a box, named by the axis their normal points along (+X is right, +Z forward).
enum class Face { Right, Left, Top, Bottom, Front, Back };

// One colour per face of a box, with an optional set of faces that are left out (hidden faces
// cost vertices and are never seen).
class FaceColors {
 public:
  FaceColors(glm::vec4 all);  // implicit: a single colour reads naturally as a uniform box
  FaceColors& Set(Face face, glm::vec4 color);
  FaceColors& Skip(Face face);
  glm::vec4 Of(Face face) const { return colors_[Index(face)]; }
  bool Skipped(Face face) const { return skipped_[Index(face)]; }

 private:
  static int Index(Face face) { return static_cast<int>(face); }
  std::array<glm::vec4, 6> colors_;
  std::array<bool, 6> skipped_{};
};

}  // namespace modelmaker
