#pragma once
// A tinted rectangle, optionally showing a sprite of a UI atlas ("Button/Green" of "UI/Atlas"),
// drawn simple (stretched), sliced (nine-slice by the sprite's border; a sprite without one
// stretches) or filled (a fill amount from the left, from the bottom or clockwise from the
// top; values outside 0 ... 1 are clamped, so above 1 shows full). Without a sprite it is a
// plain colour. An unknown sprite name is logged once and drawn plain.
#include <memory>
#include <string>

#include "engine/ui/FillMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  std::string sprite;
  std::string atlas = SpriteAtlas::kDefaultPath;
  ImageType imageType = ImageType::Simple;  // "imageType" in templates ("type" names the component)
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  float borderScale = 1.0f;  // canvas units per border pixel of a sliced sprite

  static void DeclareFields(Fields<Image>& f) {
    DeclareGraphicFields(f);
    f.Add("sprite", &Image::sprite);
    f.Add("atlas", &Image::atlas);
    f.Add("imageType", &Image::imageType);
    f.Add("fillMethod", &Image::fillMethod);
    f.Add("fillAmount", &Image::fillAmount);
    f.Add("borderScale", &Image::borderScale);
  }

  // The sprite drawn now, or null for a plain colour.
  const Sprite* ActiveSprite();
  std::shared_ptr<const Texture> MainTexture() const override;

 protected:
  void PopulateMesh(VertexHelper& vh, const UiRect& rect) override;

 private:
  void Resolve();

  std::shared_ptr<const SpriteAtlas> atlas_;
  const Sprite* sprite_ = nullptr;
  std::string resolvedSprite_;
  std::string resolvedAtlas_;
  bool resolved_ = false;
};

}  // namespace engine::ui
