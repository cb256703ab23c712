/*
 * Gathers the UI kit, icon and prop sprites into one book, checking each definition as it is
 * added. Drawing callbacks are stored here, not run.
 */
#include "tools/spritemaker/SpriteBook.h"

#include <algorithm>
#include <stdexcept>

#include "tools/spritemaker/IconSprites.h"
#include "tools/spritemaker/PropSprites.h"
#include "tools/spritemaker/UiKitSprites.h"

namespace spritemaker {

SpriteBook SpriteBook::All() {
  SpriteBook book;
  AddUiKitSprites(book);
  AddIconSprites(book);
  AddPropSprites(book);
  return book;
}

// The checks come before the move into the list, so a rejected sprite leaves the book unchanged
// and its name is still available for the message.
void SpriteBook::Add(SpriteDef sprite) {
  const auto same = [&sprite](const SpriteDef& s) { return s.name == sprite.name; };
  if (std::any_of(sprites_.begin(), sprites_.end(), same)) {
    throw std::invalid_argument("two sprites named \"" + sprite.name + "\"");
  }
  if (sprite.width <= 0 || sprite.height <= 0) throw std::invalid_argument("\"" + sprite.name + "\" has an empty cell");
  // At least one pixel must remain between opposite borders: in a 96 pixel cell, 48 + 48 is
  // rejected and 47 + 48 passes.
  if (const auto& b = sprite.border; b && (b->left < 0 || b->top < 0 || b->right < 0 || b->bottom < 0 ||
                                           b->left + b->right >= sprite.width || b->top + b->bottom >= sprite.height)) {
    throw std::invalid_argument("\"" + sprite.name + "\" has borders that leave no middle to stretch");
  }
  sprites_.push_back(std::move(sprite));
}

}  // namespace spritemaker
