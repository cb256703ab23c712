/*
 * Turns an Image's fields into a mesh. PopulateMesh gets the sprite through ActiveSprite, which
 * looks the names up again when they have changed, and passes it to the ImageMesh function for
 * imageType. MainTexture reads the result of the last lookup without making one itself.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ImageMesh.h"

namespace engine::ui {

REGISTER_COMPONENT(Image);

void Image::Resolve() {
  // A failed lookup is remembered too, which keeps the error from being logged at every build.
  if (resolved_ && resolvedSprite_ == sprite && resolvedAtlas_ == atlas) return;
  resolved_ = true;
  resolvedSprite_ = sprite;
  resolvedAtlas_ = atlas;
  atlas_.reset();
  // Reset along with atlas_, because sprite_ points into that atlas.
  sprite_ = nullptr;
  if (sprite.empty()) return;
  atlas_ = Resources::Get<SpriteAtlas>(atlas);
  sprite_ = atlas_ ? atlas_->Find(sprite) : nullptr;
  if (!sprite_)
    Log::Error("Image \"" + gameObject().Name() + "\": no sprite \"" + sprite + "\" in atlas \"" + atlas + "\"");
}

const Sprite* Image::ActiveSprite() {
  Resolve();
  return sprite_;
}

std::shared_ptr<const Texture> Image::MainTexture() const { return sprite_ ? atlas_->GetTexture() : nullptr; }

void Image::PopulateMesh(VertexHelper& vh, const UiRect& rect) {
  // Its zero border makes the sliced form a single stretched quad.
  static const Sprite kPlain;
  const Sprite* s = ActiveSprite();
  const Sprite& shown = s ? *s : kPlain;
  const glm::u8vec4 c = DrawnColor8();
  switch (imageType) {
    case ImageType::Simple: ImageMesh::Simple(vh, rect, shown, c); break;
    case ImageType::Sliced: ImageMesh::Sliced(vh, rect, shown, borderScale, c); break;
    case ImageType::Filled: ImageMesh::Filled(vh, rect, shown, fillMethod, fillAmount, c); break;
  }
}

}  // namespace engine::ui
