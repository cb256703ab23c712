/*
 * Sets colours and skip marks per face; both setters return the object so calls can be chained.
 */
#include "tools/modelmaker/FaceColors.h"

namespace modelmaker {

FaceColors::FaceColors(glm::vec4 all) { colors_.fill(all); }

FaceColors& FaceColors::Set(Face face, glm::vec4 color) {
  colors_[Index(face)] = color;
  return *this;
}

FaceColors& FaceColors::Skip(Face face) {
  skipped_[Index(face)] = true;
  return *this;
}

}  // namespace modelmaker
