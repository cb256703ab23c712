#pragma once
// Draws one mesh many times in a single instanced call: each instance has a matrix in the
// object's local space and a free vec4 value that shaders read as a_instanceData (the Lit
// shader's INSTANCE_COLOR keyword tints by it; animation shaders can read times from it).
// The batch is skipped when all of it is outside the view.
#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class InstancedMeshRenderer : public Drawable {
 public:
  std::shared_ptr<const Mesh> mesh;
  PrimitiveShape primitive = PrimitiveShape::None;
  MaterialSlot material;

  static void DeclareFields(Fields<InstancedMeshRenderer>& f);

  const Mesh* GetMesh() const;
  const std::vector<InstanceData>& Instances() const { return instances_; }
  void SetInstances(std::vector<InstanceData> instances);
  // For changing instances in place; the bounds are worked out again at the next draw.
  std::vector<InstanceData>& EditInstances();

  void Collect(RenderQueue& queue, const CameraView& view) override;

 private:
  void UpdateBounds(const Mesh& m);

  std::vector<InstanceData> instances_;
  glm::vec4 localSphere_{0.0f};  // around every instance, in local space
  const Mesh* boundsMesh_ = nullptr;  // the mesh localSphere_ was made for; null: out of date
};

}  // namespace engine
