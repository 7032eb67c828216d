#pragma once
// An axis-aligned rectangle: minimum corner, width and height. The field rules read it on
// the ground plane (y standing for z), the screen layout in pixels. Edges count as inside.
#include "engine/base/Math.h"

namespace eng {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // The same area with a non-negative width and height.
  Rect normalized() const;
  bool contains(const Vec2& p) const;
  bool operator==(const Rect&) const = default;
};

}  // namespace eng
