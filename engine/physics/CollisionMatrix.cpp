/*
 * Stores two bit masks per layer, one for solid contacts and one for triggers, with the other
 * layer as the bit number.
 */
#include "engine/physics/CollisionMatrix.h"

namespace eng {

void CollisionMatrix::setAll(LayerInteraction mode) {
  const std::uint32_t all = 0xFFFFFFFFu;
  collide_.fill(mode == LayerInteraction::Collide ? all : 0u);
  trigger_.fill(mode == LayerInteraction::Off ? 0u : all);
}

void CollisionMatrix::set(int a, int b, LayerInteraction mode) {
  if (!valid(a) || !valid(b)) return;
  const auto apply = [&](int row, int col) {
    // Collide sets both bits, TriggerOnly just the trigger bit, Off neither. This is why get has
    // to test collides first.
    const std::uint32_t bit = 1u << col;
    collide_[idx(row)] = mode == LayerInteraction::Collide ? (collide_[idx(row)] | bit) : (collide_[idx(row)] & ~bit);
    trigger_[idx(row)] = mode != LayerInteraction::Off ? (trigger_[idx(row)] | bit) : (trigger_[idx(row)] & ~bit);
  };
  apply(a, b);
  // Writing the mirrored entry lets queries read a single row in either order.
  apply(b, a);
}

LayerInteraction CollisionMatrix::get(int a, int b) const {
  if (collides(a, b)) return LayerInteraction::Collide;
  if (triggers(a, b)) return LayerInteraction::TriggerOnly;
  return LayerInteraction::Off;
}

}  // namespace eng
