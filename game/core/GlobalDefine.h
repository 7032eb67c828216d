#pragma once
// The design resolution screens are laid out for, and the scale to the real screen.
#include "engine/base/Math.h"

namespace game {

class GlobalDefine {
 public:
  static constexpr int STANDARD_SCREEN_WIDTH = 800;
  static constexpr int STANDARD_SCREEN_HEIGHT = 480;

  // (screen width / 800, screen height / 480), computed once by init.
  static eng::Vec2 screenScale;
  static bool isInit;
  static void init();
  // Unscaled and not computed, as at launch.
  static void reset();
};

}  // namespace game
