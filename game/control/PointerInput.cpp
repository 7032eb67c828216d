#include "game/control/PointerInput.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"

namespace game {

std::optional<eng::Vec2> pointerPressed() {
  if (eng::Input::touchSupported()) {
    if (eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == eng::TouchPhase::Began)
      return eng::Input::getTouch(0).position;
  } else if (eng::Input::getMouseButtonDown(0)) {
    return eng::Input::mousePosition();
  }
  // The space bar (a gamepad's A button) taps the middle of the screen, so a keyboard or a
  // gamepad snaps and goes on where a finger would.
  if (eng::Input::getKeyDown(eng::Key::Space))
    return eng::Vec2{static_cast<float>(eng::Screen::width()) * 0.5f, static_cast<float>(eng::Screen::height()) * 0.5f};
  return std::nullopt;
}

}  // namespace game
