#pragma once
// Draws a mesh (a .glb resource, or a built-in shape when `mesh` is null) with a material at
// its object's transform. Objects outside the camera's view are skipped. With a material that
// has instancing on, renderers sharing that material and mesh draw in one instanced call.
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/MeshPrimitives.h"

namespace engine {

class MeshRenderer : public Drawable {
 public:
  std::shared_ptr<const Mesh> mesh;
  PrimitiveShape primitive = PrimitiveShape::None;
  MaterialSlot material;

  static void DeclareFields(Fields<MeshRenderer>& f);

  // `mesh`, else the built-in shape; null when neither is set.
  const Mesh* GetMesh() const;
  void Collect(RenderQueue& queue, const CameraView& view) override;
};

}  // namespace engine
