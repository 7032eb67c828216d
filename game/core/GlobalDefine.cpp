/*
 * Computes a separate scale for each axis from the real screen size, so the aspect ratio may
 * change: 1200 x 480 gives (1.5, 1).
 */
#include "game/core/GlobalDefine.h"

#include "engine/base/Screen.h"

namespace game {

namespace {
constexpr eng::Vec2 kUnscaled{1.0f, 1.0f};
}  // namespace

eng::Vec2 GlobalDefine::screenScale = kUnscaled;
bool GlobalDefine::isInit = false;

void GlobalDefine::init() {
  screenScale = {static_cast<float>(eng::Screen::width()) / STANDARD_SCREEN_WIDTH,
                 static_cast<float>(eng::Screen::height()) / STANDARD_SCREEN_HEIGHT};
  isInit = true;
}

void GlobalDefine::reset() {
  screenScale = kUnscaled;
  isInit = false;
}

}  // namespace game
