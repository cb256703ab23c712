#pragma once
// What a crowd of one model draws with: the model's mesh welded for its baked clips, the atlas
// of those clips in the welded vertex order, and the two crowd materials.
//
// The models are flat-shaded, so every face has vertices of its own, but the baked shader
// needs no normals (it takes the face normal from the screen-space slope of the position).
// Vertices that share their rest position, their colour and their place in every baked pose
// of every clip are one vertex for drawing: the crowd's mesh has about half the vertices, and
// each is animated once per zombie instead of once per face it touches. Column j of the atlas
// is welded vertex j (found by gl_VertexID); its rows are laid out as BakedAnimationSet says.
//
// Both materials are copies of the base material with instancing on and "_AnimMap" = the
// atlas; the cross-fade one also has "_CCROSS_FADE" on, so only the zombies that fade pay for
// reading a second pose.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class BakedAnimationSet;

class BakedCrowd {
 public:
  BakedCrowd(const BakedAnimationSet& set, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> base);

  // The model's mesh this crowd was made from, and the base material.
  const std::shared_ptr<const Mesh>& SourceMesh() const { return source_; }
  const std::shared_ptr<const Material>& BaseMaterial() const { return base_; }
  // The welded mesh the crowd draws.
  const Mesh& DrawMesh() const { return *mesh_; }
  // For each welded vertex, the model vertex it stands for (its column in a clip's texture).
  const std::vector<uint32_t>& Sources() const { return sources_; }
  const std::shared_ptr<const Texture>& Atlas() const { return atlas_; }
  const Material& MaterialFor(bool crossFading) const { return crossFading ? *fading_ : *plain_; }

 private:
  std::shared_ptr<const Mesh> source_;
  std::shared_ptr<const Material> base_;
  std::vector<uint32_t> sources_;
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<const Texture> atlas_;
  std::shared_ptr<const Material> plain_;
  std::shared_ptr<const Material> fading_;
};

}  // namespace engine
