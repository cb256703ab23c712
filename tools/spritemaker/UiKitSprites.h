#pragma once
// The stretchable kit: buttons, panels, progress bars, rings and glows, stage dots, badges, the white pixel.
namespace spritemaker {

class SpriteBook;

void AddUiKitSprites(SpriteBook& book);

}  // namespace spritemaker
