#pragma once
// Implemented by components that change the mesh of the control on their object (an
// underline under a text, a shadow, a gradient). Every time the control's mesh is built,
// after the control has filled the helper, each enabled modifier on the same object gets it in
// component order. See VertexHelper.h for the corner order of the quads.
namespace engine::ui {

class VertexHelper;

class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine::ui
