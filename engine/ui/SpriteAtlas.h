#pragma once
// The sprites of one atlas page made by the content pipeline's sprite maker: a resource read
// from its index ("UI/Atlas" is UI/Atlas.json, naming its image UI/Atlas.png beside it), with
// each sprite's pixel rectangle (origin top left in the index) and optional nine-slice border
// [left, top, right, bottom].
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ContentError.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class SpriteAtlas {
 public:
  static constexpr const char* kDefaultPath = "UI/Atlas";

  // Null when `text` is not an atlas index; faulty sprites are reported and left out.
  static std::shared_ptr<const SpriteAtlas> Parse(const std::string& path, const std::string& text,
                                                  std::vector<ContentError>& errors);

  // Null for a name the atlas does not hold.
  const Sprite* Find(const std::string& name) const;
  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }

 private:
  std::shared_ptr<const Texture> texture_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine::ui
