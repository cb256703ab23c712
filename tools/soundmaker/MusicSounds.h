#pragma once
// Background music: the upbeat loop of a run and the calmer loop of the home screen.
namespace soundmaker {

class RecipeBook;

void AddMusicSounds(RecipeBook& book);

}  // namespace soundmaker
