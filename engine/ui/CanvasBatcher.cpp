/*
 * Walks a canvas's tree depth first and pours the visible triangles into the caller's vector,
 * which batches_ points to only while Build runs. Append reuses helper_ and stream_ as scratch
 * space for one graphic at a time.
 */
#include "engine/ui/CanvasBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TriangleClipper.h"

namespace engine::ui {

namespace {

UiRect Intersect(const UiRect& a, const UiRect& b) {
  UiRect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  // Disjoint rectangles would come out inverted: 0..10 and 20..30 give min 20, max 10, so max is
  // raised to 20, an empty area.
  r.max = glm::max(r.max, r.min);
  return r;
}

}  // namespace

void CanvasBatcher::Build(GameObject& root, std::vector<CanvasBatch>& batches) {
  batches.clear();
  batches_ = &batches;
  Visit(root, std::nullopt);
  batches_ = nullptr;
}

void CanvasBatcher::Visit(GameObject& object, std::optional<UiRect> clip) {
  if (!object.ActiveInHierarchy()) return;
  const auto* mask = object.GetComponent<RectMask>();
  const auto* rect = object.GetComponent<RectTransform>();
  if (mask && mask->IsActiveAndEnabled() && rect) clip = clip ? Intersect(*clip, rect->CanvasRect()) : rect->CanvasRect();
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->IsActiveAndEnabled()) Append(*graphic, clip);
  for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), clip);
}

CanvasBatch& CanvasBatcher::BatchFor(const Graphic& graphic) {
  std::shared_ptr<const Texture> texture = graphic.MainTexture();
  // Only the last batch is compared: textures A, B, A make three batches, since merging both A
  // runs would change what covers B.
  if (batches_->empty() || batches_->back().texture != texture) batches_->push_back({std::move(texture), {}});
  return batches_->back();
}

void CanvasBatcher::Append(Graphic& graphic, const std::optional<UiRect>& clip) {
  graphic.BuildMesh(helper_);
  helper_.GetUIVertexStream(stream_);
  if (stream_.empty()) return;
  // BuildMesh yields no vertices without a RectTransform, so the empty check must stay ahead of
  // this dereference.
  const glm::mat3 toCanvas = graphic.gameObject().GetComponent<RectTransform>()->LocalToCanvas();
  for (UiVertex& v : stream_) v.position = glm::vec3(glm::vec2(toCanvas * glm::vec3(glm::vec2(v.position), 1.0f)), 0.0f);
  if (clip) TriangleClipper::Clip(stream_, *clip);
  // Returning before BatchFor keeps a fully clipped graphic from opening an empty batch.
  if (stream_.empty()) return;
  MeshData& mesh = BatchFor(graphic).mesh;
  for (const UiVertex& v : stream_) {
    mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
    mesh.positions.push_back(v.position);
    mesh.colors.push_back(v.color);
    mesh.uvs.push_back(v.uv0);
  }
}

}  // namespace engine::ui
