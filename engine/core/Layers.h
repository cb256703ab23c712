#pragma once
// Named object layers (up to 32). Physics filters collisions and queries by them, cameras may
// cull by them. "Default" is layer 0; the game's layers are defined here once so that templates
// can name them.
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  // Index of a named layer, or -1.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  // Gives `name` the first free index (or returns its index if it exists); -1 when full.
  static int Define(std::string_view name);
  // Mask of the named layers, for queries.
  static unsigned Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
