#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"

namespace engine::ui {

REGISTER_COMPONENT(Canvas);

namespace {

// From canvas units to clip space for a camera drawing into `pixelRect`, in front of
// everything the camera drew before.
glm::mat4 CanvasToClip(float scale, const glm::ivec4& pixelRect) {
  const glm::vec2 origin(pixelRect.x, pixelRect.y), size(pixelRect.z, pixelRect.w);
  glm::mat4 m(1.0f);
  m[0][0] = 2.0f * scale / size.x;
  m[1][1] = 2.0f * scale / size.y;
  m[3] = glm::vec4(-1.0f - 2.0f * origin.x / size.x, -1.0f - 2.0f * origin.y / size.y, -0.999f, 1.0f);
  return m;
}

// A still screen keeps its meshes, so nothing is uploaded again.
bool SameMesh(const MeshData& a, const MeshData& b) {
  return a.positions == b.positions && a.colors == b.colors && a.uvs == b.uvs;
}

}  // namespace

float Canvas::ScaleFor(glm::vec2 screen, glm::vec2 reference) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::ScaleFactor() const { return ScaleFor(glm::vec2(Input::ScreenSize()), referenceResolution); }

UiRect Canvas::Rect() const { return {glm::vec2(0.0f), glm::vec2(Input::ScreenSize()) / ScaleFactor()}; }

bool Canvas::IsRootCanvas() const {
  const Transform* parent = transform().Parent();
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>(true);
}

const Material* Canvas::MaterialFor(const std::shared_ptr<const Texture>& texture, const Material& base) {
  TexturedMaterial& entry = materials_[texture.get()];
  if (!entry.material) {
    entry.texture = texture;
    entry.material = std::make_unique<Material>(base);
    // Plain controls sample white explicitly: a material without the texture would sample
    // whatever the last draw left bound.
    static const std::shared_ptr<const Texture> kWhite(std::shared_ptr<const Texture>(), &Texture::White());
    entry.material->SetTexture("_MainTex", texture ? texture : kWhite);
  }
  entry.used = true;
  return entry.material.get();
}

void Canvas::Collect(RenderQueue& queue, const CameraView& view) {
  const Material* base = material.Get();
  if (!base || !IsRootCanvas()) return;
  batcher_.Build(gameObject(), batches_);
  while (meshes_.size() < batches_.size()) meshes_.push_back(std::make_unique<Mesh>());
  for (auto& [texture, entry] : materials_) entry.used = false;
  const glm::mat4 model = CanvasToClip(ScaleFactor(), view.pixelRect);
  for (size_t i = 0; i < batches_.size(); ++i) {
    if (!SameMesh(meshes_[i]->Data(), batches_[i].mesh)) meshes_[i]->SetData(std::move(batches_[i].mesh));
    // Equal depths keep the order they were added in; a higher sort order draws later.
    queue.Add(*meshes_[i], *MaterialFor(batches_[i].texture, *base), model, static_cast<float>(-sortOrder));
  }
  std::erase_if(materials_, [](const auto& kv) { return !kv.second.used; });
}

}  // namespace engine::ui
