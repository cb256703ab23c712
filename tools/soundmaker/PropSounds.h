#pragma once
// Prop sounds: gaining props, lightning, missiles, and mines.
namespace soundmaker {

class RecipeBook;

void AddPropSounds(RecipeBook& book);

}  // namespace soundmaker
