/*
 * Turns the component's fields into a mesh and queues it for drawing. Collect asks Letters for the
 * mesh, which rebuilds it when the text or style differs from the last build, then culls it
 * against the view.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"

namespace engine {

REGISTER_COMPONENT(TextMesh);

void TextMesh::DeclareFields(Fields<TextMesh>& f) {
  f.Add("text", &TextMesh::text);
  f.Add("characterSize", &TextMesh::characterSize);
  f.Add("depth", &TextMesh::depth);
  f.Add("color", &TextMesh::color);
  f.Add("anchor", &TextMesh::anchor);
  f.Add("material", &TextMesh::material);
}

const Mesh& TextMesh::Letters() {
  // Adding 0.5 makes the cast to bytes round instead of truncate: a channel of 0.5 becomes 127.5 +
  // 0.5 = 128.
  const TextStyle style{characterSize, depth, anchor, glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f)};
  const bool same = built_ && builtText_ == text && builtStyle_.capHeight == style.capHeight &&
                    builtStyle_.depth == style.depth && builtStyle_.anchor == style.anchor &&
                    builtStyle_.color == style.color;
  if (!same) {
    letters_.SetData(TextGeometry::Build(text, style));
    builtText_ = text;
    builtStyle_ = style;
    built_ = true;
  }
  return letters_;
}

void TextMesh::Collect(RenderQueue& queue, const CameraView& view) {
  const Material* mat = material.Get();
  if (!mat) return;
  const Mesh& m = Letters();
  // Empty text builds a mesh without indices, so it is dropped before any bounds are computed.
  if (m.IndexCount() == 0) return;
  const glm::mat4& model = transform().LocalToWorld();
  const glm::vec4 sphere = m.Bounds().WorldSphere(model);
  if (!view.frustum.IntersectsSphere(glm::vec3(sphere), sphere.w)) return;
  queue.Add(m, *mat, model, view.Depth(glm::vec3(sphere)));
}

}  // namespace engine
