#pragma once
// Which layers meet: per pair of layers, off, triggers only (trigger volumes report
// overlaps, solid colliders pass through each other) or collide (solid contacts as well).
#include <array>
#include <cstdint>

#include "engine/scene/Layers.h"

namespace eng {

enum class LayerInteraction : std::uint8_t { Off, TriggerOnly, Collide };

class CollisionMatrix {
 public:
  // Every pair collides until told otherwise.
  CollisionMatrix() { setAll(LayerInteraction::Collide); }

  void setAll(LayerInteraction mode);
  // Symmetric; layers outside 0..31 are ignored.
  void set(int layerA, int layerB, LayerInteraction mode);
  LayerInteraction get(int layerA, int layerB) const;
  bool collides(int a, int b) const { return valid(a) && valid(b) && (collide_[idx(a)] >> b & 1u); }
  bool triggers(int a, int b) const { return valid(a) && valid(b) && (trigger_[idx(a)] >> b & 1u); }

 private:
  static bool valid(int l) { return l >= 0 && l < Layers::kCount; }
  static std::size_t idx(int l) { return static_cast<std::size_t>(l); }
  std::array<std::uint32_t, Layers::kCount> collide_{};
  std::array<std::uint32_t, Layers::kCount> trigger_{};
};

}  // namespace eng
