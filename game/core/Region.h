#pragma once
// An axis-aligned region of the field plane by its bounds (the y pair is z on the field).
#include <string>

#include "engine/base/Math.h"

namespace game {

class Region {
 public:
  Region() = default;
  Region(float xMin, float yMin, float xMax, float yMax) : xMin(xMin), yMin(yMin), xMax(xMax), yMax(yMax) {}
  Region(const eng::Vec2& center, float width, float height)
      : xMin(center.x - width * 0.5f), yMin(center.y - height * 0.5f), xMax(center.x + width * 0.5f),
        yMax(center.y + height * 0.5f) {}

  eng::Vec2 getCenter() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  float getWidth() const { return xMax - xMin; }
  float getHeight() const { return yMax - yMin; }
  std::string toString() const;
  // Logs "((xMin, yMin); (xMax, yMax))".
  void print() const;

  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 1.0f;
  float yMax = 1.0f;
};

}  // namespace game
