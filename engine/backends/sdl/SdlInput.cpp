/*
 * Turns SDL events into the engine's input events. translateEvent() handles what one event can
 * tell by itself, while PadAxes remembers triggers and the right stick between events. Gamepad
 * buttons and triggers come out as key presses, so the receiver sees them like a keyboard.
 * Positions are in drawable pixels with the origin at the bottom left. The caller feeds axis
 * events to both, then calls endFrame() once per poll.
 */
#include "engine/backends/sdl/SdlInput.h"

#include "engine/input/GamepadMapping.h"

namespace eng::sdl {

// The three ranges are mapped by offset, so Key must list A to Z, Alpha0 to Alpha9 and F1 to F12
// without gaps and in order: SDLK_c is SDLK_a + 2 and becomes Key::A + 2. Keys with no counterpart
// give Unknown, which translateEvent() drops.
Key keyFromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Escape;  // a phone's back key
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
  }
}

// Goes through the button's position on the pad, so the choice of key stays in keyForPadButton()
// and is shared with the triggers.
Key keyFromGamepadButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return keyForPadButton(PadButton::South);
    case SDL_CONTROLLER_BUTTON_B: return keyForPadButton(PadButton::East);
    case SDL_CONTROLLER_BUTTON_X: return keyForPadButton(PadButton::West);
    case SDL_CONTROLLER_BUTTON_Y: return keyForPadButton(PadButton::North);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return keyForPadButton(PadButton::LeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return keyForPadButton(PadButton::RightShoulder);
    case SDL_CONTROLLER_BUTTON_BACK: return keyForPadButton(PadButton::Back);
    case SDL_CONTROLLER_BUTTON_START: return keyForPadButton(PadButton::Start);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return keyForPadButton(PadButton::DpadUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return keyForPadButton(PadButton::DpadDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return keyForPadButton(PadButton::DpadLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return keyForPadButton(PadButton::DpadRight);
    default: return Key::Unknown;
  }
}

// Updates the remembered state from one axis event. Triggers report a key at once when they
// change; the right stick is only stored, for endFrame() to use. The left stick is not handled
// here but in translateEvent().
void PadAxes::axis(Uint8 axis, Sint16 value, std::vector<InputEvent>& out) {
  // Sint16 reaches one step further below zero than above, so each side has its own divisor:
  // -32768 gives exactly -1 and 32767 exactly 1.
  const float v = value < 0 ? static_cast<float>(value) / 32768.0f : static_cast<float>(value) / 32767.0f;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
      const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
      bool& held = triggers_[left ? 0 : 1];
      // The previous state goes in with the new value, so the answer may depend on whether the
      // trigger was already held.
      const bool now = triggerHeld(held, v);
      // A slow pull sends many values; only a change of state may produce an event, or one pull
      // would press the key again and again.
      if (now == held) break;
      held = now;
      const Key k = keyForPadButton(left ? PadButton::LeftTrigger : PadButton::RightTrigger);
      out.push_back(now ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
      break;
    }
    case SDL_CONTROLLER_AXIS_RIGHTX: rightStick_.x = stickWithDeadZone(v); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: rightStick_.y = -stickWithDeadZone(v); break;  // SDL's y points down
    default: break;
  }
}

// Passes the stick's latest position on once per poll, however many axis events came in, along
// with the drawable size in pixels.
void PadAxes::endFrame(const SurfaceSize& size, std::vector<InputEvent>& out) {
  flick_.step(rightStick_, Vec2{static_cast<float>(size.pixelWidth), static_cast<float>(size.pixelHeight)}, false, out);
}

// Sends the key-up for each trigger still held and centres the stick. Triggers that are already up
// send nothing, so a second call adds no events.
void PadAxes::release(std::vector<InputEvent>& out) {
  for (std::size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i]) {
      triggers_[i] = false;
      out.push_back(InputEvent::keyUp(keyForPadButton(i == 0 ? PadButton::LeftTrigger : PadButton::RightTrigger)));
    }
  rightStick_ = Vec2{0.0f};
}

// Same scaling as in PadAxes::axis(): a raw -16384 becomes -0.5 before the dead zone is applied.
float stickValue(Sint16 raw) {
  return stickWithDeadZone(raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f);
}

// Scales window units to pixels and turns y upwards. With an 800x480 window and 1600x960 pixels
// both scales are 2, so (100, 60) becomes (200, 960 - 120) = (200, 840). A window size of zero, as
// before the first size is known, uses scale 1 instead of dividing by zero.
Vec2 toPixels(int x, int y, const SurfaceSize& s) {
  const float sx = s.windowWidth > 0 ? static_cast<float>(s.pixelWidth) / static_cast<float>(s.windowWidth) : 1.0f;
  const float sy = s.windowHeight > 0 ? static_cast<float>(s.pixelHeight) / static_cast<float>(s.windowHeight) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(s.pixelHeight) - static_cast<float>(y) * sy};
}

namespace {
// The engine numbers right as 1 and middle as 2, while SDL has them the other way round. Other
// buttons give -1, which the caller drops.
int mouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// SDL reports touches as fractions of the window, so the window size is not needed: (0.25, 0.25)
// on 1600x960 pixels becomes (400, 720).
Vec2 touchPixels(float nx, float ny, const SurfaceSize& s) {
  return {nx * static_cast<float>(s.pixelWidth), (1.0f - ny) * static_cast<float>(s.pixelHeight)};
}
}  // namespace

// Appends at most one input event per SDL event; anything unmapped adds nothing. It keeps no
// state, so `size` must already be the current one.
void translateEvent(const SDL_Event& e, const SurfaceSize& size, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(InputEvent::quit());
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;  // held keys stay held; repeats are no new presses
      const Key k = keyFromSdl(e.key.keysym.sym);
      // Unmapped keys are dropped here, or they would all reach the engine as one and the same
      // key.
      if (k == Key::Unknown) break;
      out.push_back(e.type == SDL_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = mouseButton(e.button.button);
      if (b < 0) break;
      const Vec2 p = toPixels(e.button.x, e.button.y, size);
      out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(b, p) : InputEvent::mouseUp(b, p));
      break;
    }
    case SDL_MOUSEMOTION:
      out.push_back(InputEvent::mouseMove(toPixels(e.motion.x, e.motion.y, size)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchBegan
                        : e.type == SDL_FINGERUP ? InputEvent::Type::TouchEnded
                                                 : InputEvent::Type::TouchMoved;
      // SDL finger ids are 64-bit; the engine's are small numbers.
      const int finger = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
      out.push_back(InputEvent::touch(type, finger, touchPixels(e.tfinger.x, e.tfinger.y, size)));
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // A button shares its key with the keyboard, so its press and release look just like that
      // key's.
      const Key k = keyFromGamepadButton(e.cbutton.button);
      if (k == Key::Unknown) break;
      out.push_back(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      // Only the left stick's horizontal axis is passed on as a value; triggers and right stick
      // need memory and go through PadAxes.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) out.push_back(InputEvent::axis(stickValue(e.caxis.value)));
      break;
    case SDL_WINDOWEVENT:
      // Focus and pause are reported separately: a window that loses focus but stays visible sends
      // no pause, while minimising does.
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(InputEvent::focus(true)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(InputEvent::focus(false)); break;
        case SDL_WINDOWEVENT_MINIMIZED: out.push_back(InputEvent::pause(true)); break;
        case SDL_WINDOWEVENT_RESTORED: out.push_back(InputEvent::pause(false)); break;
        default: break;
      }
      break;
    default:
      break;
  }
}

}  // namespace eng::sdl
