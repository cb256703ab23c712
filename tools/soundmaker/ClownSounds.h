#pragma once
// Sounds of the tappable clown: appearing, being tapped, paying out, running, bursting.
namespace soundmaker {

class RecipeBook;

void AddClownSounds(RecipeBook& book);

}  // namespace soundmaker
