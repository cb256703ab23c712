#pragma once
// Reads material files (the format is described in Material.h) for the resource layer.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/resources/ContentError.h"

namespace engine {

class MaterialLoader {
 public:
  // Null when the text is not a JSON object or names no usable shader; other faults are
  // reported in `errors` and the rest of the material is kept.
  static std::shared_ptr<const Material> Parse(const std::string& path, const std::string& text,
                                               std::vector<ContentError>& errors);
};

}  // namespace engine
