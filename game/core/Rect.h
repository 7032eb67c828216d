#pragma once
// A rectangle on the field plane: x minimum, z minimum (called y here), width along x and
// height along z. Both ends count as inside.
namespace game {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
};

}  // namespace game
