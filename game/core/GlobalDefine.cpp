#include "game/core/GlobalDefine.h"

#include "engine/base/Screen.h"

namespace game {

eng::Vec2 GlobalDefine::screenScale{1.0f, 1.0f};
bool GlobalDefine::isInit = false;

void GlobalDefine::init() {
  screenScale = {static_cast<float>(eng::Screen::width()) / STANDARD_SCREEN_WIDTH,
                 static_cast<float>(eng::Screen::height()) / STANDARD_SCREEN_HEIGHT};
  isInit = true;
}

}  // namespace game
