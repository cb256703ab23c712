#pragma once
// The four prop icons: lightning, missiles, mine, chainsaw.
namespace spritemaker {

class SpriteBook;

void AddPropSprites(SpriteBook& book);

}  // namespace spritemaker
