/*
 * Collects the recipes of the separate sound groups into one map keyed by clip name, which main
 * checks against the name list before it makes a clip.
 */
#include "tools/soundmaker/RecipeBook.h"

#include <stdexcept>

#include "tools/soundmaker/CarSounds.h"
#include "tools/soundmaker/ClownSounds.h"
#include "tools/soundmaker/MusicSounds.h"
#include "tools/soundmaker/PropSounds.h"
#include "tools/soundmaker/RobotSounds.h"
#include "tools/soundmaker/UiSounds.h"
#include "tools/soundmaker/ZombieSounds.h"

namespace soundmaker {

RecipeBook RecipeBook::All() {
  RecipeBook book;
  AddUiSounds(book);
  AddCarSounds(book);
  AddZombieSounds(book);
  AddClownSounds(book);
  AddRobotSounds(book);
  AddPropSounds(book);
  AddMusicSounds(book);
  return book;
}

void RecipeBook::Add(const std::string& name, Recipe recipe) {
  // emplace leaves an existing entry untouched and returns false, so a name clash between two
  // groups stops the run.
  if (!recipes_.emplace(name, std::move(recipe)).second) {
    throw std::invalid_argument("two recipes for the sound \"" + name + "\"");
  }
}

// The pointer stays valid as later recipes are added, since map nodes don't move, but not beyond
// the book's life.
const Recipe* RecipeBook::Find(const std::string& name) const {
  const auto it = recipes_.find(name);
  return it == recipes_.end() ? nullptr : &it->second;
}

std::vector<std::string> RecipeBook::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : recipes_) names.push_back(entry.first);
  return names;
}

}  // namespace soundmaker
