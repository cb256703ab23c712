/*
 * Keeps one process-wide table of 32 layer names, built on first use, in which a name's position
 * is its layer index. Lookups scan the table and compare exactly; an empty slot counts as free and
 * never matches. Names added at run time go into the same table as the built-in ones.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
  // The built-in layers, in the indices the game's content uses.
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Car";
    n[9] = "Zombie";
    n[10] = "Ground";
    n[11] = "Debris";  // what is left of a killed zombie: bodies and pieces
    return n;
  }();
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  auto& n = Names();
  for (int i = 0; i < kCount; ++i)
    if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string none;
  if (layer < 0 || layer >= kCount) return none;
  return Names()[static_cast<size_t>(layer)];
}

int Layers::Define(std::string_view name) {
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  auto& n = Names();
  // Indices below 8 are not handed out, even the unnamed 3, 6 and 7. With 8 to 11 built in, the
  // first new name gets 12.
  for (int i = 8; i < kCount; ++i) {
    if (n[static_cast<size_t>(i)].empty()) {
      n[static_cast<size_t>(i)] = std::string(name);
      return i;
    }
  }
  return -1;
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
  // Unknown names add no bit. "Car" and "Zombie" give (1 << 8) | (1 << 9) = 768.
  unsigned mask = 0;
  for (auto name : names)
    if (int l = NameToLayer(name); l >= 0) mask |= 1u << static_cast<unsigned>(l);
  return mask;
}

}  // namespace engine
