/*
 * Keeps one process-wide table with a 32-bit mask per layer and a counter of its changes. Writers
 * set or clear a pair's bits in both rows, so the table stays symmetric, while readers compare the
 * counter to learn that masks they copied are out of date.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

namespace engine {
namespace {

struct Matrix {
  std::array<uint32_t, PhysicsLayers::kCount> masks;
  uint64_t version = 0;
  Matrix() { masks.fill(PhysicsLayers::kAllLayers); }
};

Matrix& TheMatrix() {
  static Matrix matrix;
  return matrix;
}

// Layers outside the valid range count as "Default".
size_t Index(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount ? static_cast<size_t>(layer) : 0; }

}  // namespace

uint32_t PhysicsLayers::LayerBit(int layer) { return 1u << Index(layer); }

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
  Matrix& m = TheMatrix();
  const size_t ia = Index(a);
  const size_t ib = Index(b);
  const uint32_t before = m.masks[ia];
  if (ignore) {
    m.masks[ia] &= ~LayerBit(b);
    m.masks[ib] &= ~LayerBit(a);
  } else {
    m.masks[ia] |= LayerBit(b);
    m.masks[ib] |= LayerBit(a);
  }
  // Row a alone shows whether the pair changed, since both rows change together. A repeated call
  // leaves the version as it was and causes no refiltering.
  if (m.masks[ia] != before) ++m.version;
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) { return (CollisionMask(a) & LayerBit(b)) == 0; }

uint32_t PhysicsLayers::CollisionMask(int layer) { return TheMatrix().masks[Index(layer)]; }

void PhysicsLayers::ResetCollisionMatrix() {
  Matrix& m = TheMatrix();
  m.masks.fill(kAllLayers);
  ++m.version;
}

uint64_t PhysicsLayers::Version() { return TheMatrix().version; }

}  // namespace engine
