#pragma once
#include <string_view>

namespace engine {

// Natural name order: runs of digits compare by value, so "2" comes before "10" and "Car2"
// before "Car10"; everything else compares by character.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace engine
