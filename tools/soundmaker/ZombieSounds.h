#pragma once
// Crowd sounds: zombies hit by the car, money popping out, clown zombies appearing and dying.
namespace soundmaker {

class RecipeBook;

void AddZombieSounds(RecipeBook& book);

}  // namespace soundmaker
