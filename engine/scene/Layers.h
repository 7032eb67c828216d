#pragma once
// The table of named layers. Layer 0 is "Default"; names added later take the next free
// number from 8 up (the lower ones are kept for the engine).
#include <string>
#include <string_view>

namespace eng {

class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kCount = 32;
  static constexpr int kFirstUserLayer = 8;

  // The layer's number, or -1 when no layer has that name.
  static int nameToLayer(std::string_view name);
  // The layer's name, or the empty text for an unused number.
  static std::string layerToName(int layer);
  // Adds the name if it is new; returns its number (-1 when the table is full).
  static int define(std::string_view name);
  static int mask(int layer) { return layer >= 0 && layer < kCount ? (1 << layer) : 0; }
  // Forgets every name but "Default".
  static void reset();
};

}  // namespace eng
