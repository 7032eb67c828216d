#include "game/control/PointerInput.h"

#include "engine/input/Input.h"

namespace game {

std::optional<eng::Vec2> pointerPressed() {
  if (eng::Input::touchSupported()) {
    if (eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == eng::TouchPhase::Began)
      return eng::Input::getTouch(0).position;
    return std::nullopt;
  }
  if (eng::Input::getMouseButtonDown(0)) return eng::Input::mousePosition();
  return std::nullopt;
}

}  // namespace game
