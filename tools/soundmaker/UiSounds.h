#pragma once
// Screen sounds: buttons, the garage, draws, unlocks, money on screens, the result and continue screens.
namespace soundmaker {

class RecipeBook;

void AddUiSounds(RecipeBook& book);

}  // namespace soundmaker
