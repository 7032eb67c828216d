#pragma once
// A button's states, how it shows that it is pressed, and the 8-bit colours its looks use.
#include <cstdint>

#include "engine/base/Math.h"

namespace game {

enum class ButtonState : std::int32_t { Normal = 0, Disable = 1, Actived = 2 };

enum class ButtonActivedType : std::int32_t {
  None = 0,
  ChangeScale = 1,
  ChangeColor = 2,
  ChangeTexture = 3,
  Animated = 4,
  Extend = 5,
};

// A tint with 8 bits a channel; channel / 255 on the picture scale, where 128 (about 0.5)
// draws the texture unchanged.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  eng::Vec4 toTint() const { return eng::Vec4(r, g, b, a) / 255.0f; }
  bool operator==(const Color32&) const = default;
};

}  // namespace game
