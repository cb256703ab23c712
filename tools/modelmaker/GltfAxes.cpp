/*
 * Conjugates a transform with the X mirror, so it carries mirrored points to mirrored points.
 */
#include "tools/modelmaker/GltfAxes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace modelmaker {

glm::mat4 GltfAxes::Matrix(const glm::mat4& m) {
  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
  return mirror * m * mirror;
}

}  // namespace modelmaker
