#pragma once
// Robot sounds: idle noises, heavy steps, grabbing, and the hand-over robot lifting and throwing the car.
namespace soundmaker {

class RecipeBook;

void AddRobotSounds(RecipeBook& book);

}  // namespace soundmaker
