#pragma once
// Every sprite of the UI atlas: its name (the key the UI looks it up by), its cell size, its
// nine-slice borders if it stretches, and how to draw it into a canvas of that size.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/spritemaker/Canvas.h"

namespace spritemaker {

// Pixels from each edge that stay unscaled when the sprite is stretched (nine-slice).
struct Border {
  int left;
  int top;
  int right;
  int bottom;
};

struct SpriteDef {
  std::string name;
  int width;
  int height;
  std::optional<Border> border;
  std::function<void(Canvas&)> draw;
  // Painted to its very edges (the white pixel). Every other sprite keeps a clear frame so
  // nothing of it is cut off and filtering at its edge stays clean.
  bool solid = false;
};

class SpriteBook {
 public:
  // The book with every sprite group added.
  static SpriteBook All();

  // Throws std::invalid_argument on a repeated name, an empty cell or borders that do not fit.
  void Add(SpriteDef sprite);
  const std::vector<SpriteDef>& Sprites() const { return sprites_; }

 private:
  std::vector<SpriteDef> sprites_;
};

}  // namespace spritemaker
