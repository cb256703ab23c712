#pragma once
// Car sounds: the engine and drift loops, wall crashes, the thrown car landing, collecting money.
namespace soundmaker {

class RecipeBook;

void AddCarSounds(RecipeBook& book);

}  // namespace soundmaker
