#pragma once
// A run of consecutive controls of one canvas that sample the same texture, merged into one
// mesh in canvas units.
#include <memory>

#include "engine/render/MeshData.h"

namespace engine {
class Texture;
}

namespace engine::ui {

struct CanvasBatch {
  std::shared_ptr<const Texture> texture;  // null: plain white
  MeshData mesh;
};

}  // namespace engine::ui
