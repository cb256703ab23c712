#pragma once
// One baked clip as a resource ("AnimMaps/Anim_JS_jiangshi01_run2", file .animMap): the facts
// of its file header and its texture (RGBA16F, one row per sampled pose, one column per mesh
// vertex). The texture keeps the texels and uploads them on first use.
#include <memory>
#include <string>

#include "engine/anim/BakedAnimMap.h"
#include "engine/render/Texture.h"

namespace engine {

class BakedClip {
 public:
  explicit BakedClip(BakedAnimMap map);

  const std::string& Name() const { return name_; }
  float AnimLen() const { return animLen_; }
  int Width() const { return texture_->Width(); }
  int Height() const { return texture_->Height(); }
  int VertexCount() const { return vertexCount_; }
  bool Loop() const { return loop_; }
  const std::shared_ptr<const Texture>& AnimMap() const { return texture_; }

 private:
  std::string name_;
  float animLen_;
  int vertexCount_;
  bool loop_;
  std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
