#pragma once
// Icons: coin, clown head, lock, arrow, advert mark, steering guide, settings switches, gear, close, check, star.
namespace spritemaker {

class SpriteBook;

void AddIconSprites(SpriteBook& book);

}  // namespace spritemaker
