#pragma once
// Every clip recipe by sound name. The recipe groups (UiSounds, CarSounds, ...) fill it; the
// sound maker then makes the clips that the game's name list asks for.
#include <map>
#include <string>
#include <vector>

#include "tools/soundmaker/Recipe.h"

namespace soundmaker {

class RecipeBook {
 public:
  // The book with every recipe group added.
  static RecipeBook All();

  // Throws std::invalid_argument when the name already has a recipe.
  void Add(const std::string& name, Recipe recipe);
  const Recipe* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Recipe> recipes_;
};

}  // namespace soundmaker
