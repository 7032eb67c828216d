/*
 * Gathers browser input in one queue, pending_, which drain() hands over and empties. DOM
 * callbacks append to it as events arrive; the page's controls, gamepads and tilt are polled
 * inside drain() and land behind them. install() registers the callbacks, and setGeometry() must
 * supply the canvas size for positions to come out right. Each callback gets the WebInput as its
 * user pointer, and returning true suppresses the browser's default action.
 */
#include "engine/backends/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "engine/backends/web/DomKeys.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/base/Screen.h"
#include "engine/input/GamepadMapping.h"

namespace eng::web {

namespace {
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// The DOM numbers its buttons left, middle, right; the engine left, right, middle.
int engineButton(unsigned short domButton) {
  // Side buttons give -1, which onMouse drops.
  switch (domButton) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return -1;
  }
}

int stateNumber(DeviceTilt::Sensor s) {
  return s == DeviceTilt::Sensor::Present ? 1 : s == DeviceTilt::Sensor::Missing ? 2 : 0;
}
}  // namespace

WebInput::WebInput(std::string canvasSelector) : canvas_(std::move(canvasSelector)) { pending_.reserve(256); }

WebInput::~WebInput() { uninstall(); }

void WebInput::install(double now) {
  if (installed_) return;
  installed_ = true;
  sixman_web_platform_init();
  const char* c = canvas_.c_str();
  emscripten_set_touchstart_callback(c, this, true, &WebInput::onTouch);
  emscripten_set_touchmove_callback(c, this, true, &WebInput::onTouch);
  emscripten_set_touchend_callback(c, this, true, &WebInput::onTouch);
  emscripten_set_touchcancel_callback(c, this, true, &WebInput::onTouch);
  emscripten_set_mousedown_callback(c, this, true, &WebInput::onMouse);
  emscripten_set_mousemove_callback(c, this, true, &WebInput::onMouse);
  // A button let go outside the canvas still ends the press.
  emscripten_set_mouseup_callback(kWindow, this, true, &WebInput::onMouse);
  emscripten_set_keydown_callback(kWindow, this, true, &WebInput::onKey);
  emscripten_set_keyup_callback(kWindow, this, true, &WebInput::onKey);
  emscripten_set_devicemotion_callback(this, true, &WebInput::onMotion);
  emscripten_set_deviceorientation_callback(this, true, &WebInput::onOrientation);
  emscripten_set_blur_callback(kWindow, this, true, &WebInput::onFocus);
  emscripten_set_focus_callback(kWindow, this, true, &WebInput::onFocus);
  emscripten_set_visibilitychange_callback(this, true, &WebInput::onVisibility);
  touchDevice_ = sixman_web_coarse_pointer() != 0;
  tilt_.startWaiting(now);
  EmscriptenVisibilityChangeEvent v{};
  // A page that loads hidden sends no change event for it, so the current state is asked for once.
  if (emscripten_get_visibility_status(&v) == EMSCRIPTEN_RESULT_SUCCESS) pause_.setHidden(v.hidden, pending_);
}

void WebInput::uninstall() {
  if (!installed_) return;
  installed_ = false;
  // This removes the module's html5 listeners as a whole, including the context-lost callback that
  // WebBackend registers.
  emscripten_html5_remove_all_event_listeners();
}

void WebInput::setGeometry(const CanvasGeometry& g) {
  geometry_ = g;
  // The page asks for landscape with a cover over the game while a phone is held upright.
  const bool upright = touchDevice_ && g.cssHeight > g.cssWidth;
  // The page hears only of changes. A touch device with a 400 x 800 page is upright, a square page
  // is not, and a tall desktop window never pauses the game.
  if (upright != upright_) {
    upright_ = upright;
    sixman_web_tell_upright(upright ? 1 : 0);
  }
  pause_.setUpright(upright, pending_);
}

// With the default geometry the point (200, 120) becomes (200, 360), as y is measured from the
// bottom.
Vec2 WebInput::toPixels(long x, long y) const {
  return canvasToPixels(static_cast<double>(x), static_cast<double>(y), geometry_.cssWidth, geometry_.cssHeight,
                        geometry_.buffer);
}

int WebInput::onTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  auto* self = static_cast<WebInput*>(user);
  // A real touch overrules the pointer query made in install(). The geometry is applied again
  // because being upright depends on this flag, so a tall page may pause here.
  if (!self->touchDevice_) {
    self->touchDevice_ = true;
    self->setGeometry(self->geometry_);
  }
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that did not change; without this check a resting finger would
    // repeat the event of another.
    if (!t.isChanged) continue;
    const Vec2 p = self->toPixels(t.targetX, t.targetY);
    int finger = -1;
    InputEvent::Type kind = InputEvent::Type::TouchMoved;
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        // A finger number is taken at the start, looked up during moves and given back at the end
        // or on cancel, so the browser's own identifiers never reach the engine.
        finger = self->fingers_.acquire(t.identifier);
        kind = InputEvent::Type::TouchBegan;
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        finger = self->fingers_.find(t.identifier);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        finger = self->fingers_.release(t.identifier);
        kind = InputEvent::Type::TouchEnded;
        break;
      default:
        finger = self->fingers_.release(t.identifier);
        kind = InputEvent::Type::TouchCanceled;
        break;
    }
    // A negative number means the touch has no slot, and its event is dropped.
    if (finger >= 0) self->pending_.push_back(InputEvent::touch(kind, finger, p));
  }
  return true;  // no scrolling, zooming or mouse events made up from the touch
}

int WebInput::onMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  auto* self = static_cast<WebInput*>(user);
  // The canvas fills the page from its top left, so page and canvas coordinates agree.
  const Vec2 p = self->toPixels(e->clientX, e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    self->pending_.push_back(InputEvent::mouseMove(p));
    return false;
  }
  const int b = engineButton(e->button);
  if (b < 0) return false;
  self->pending_.push_back(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::mouseDown(b, p) : InputEvent::mouseUp(b, p));
  // A press is consumed so the browser starts no drag or selection. Releases are heard for the
  // whole window, so they are left to the page.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

int WebInput::onKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  auto* self = static_cast<WebInput*>(user);
  const Key k = keyFromDomCode(e->code);
  if (k == Key::Unknown) return false;
  // Holding a key gives one keyDown. Repeats still reach the return below, so a held Space or
  // arrow does not scroll the page.
  if (!e->repeat) self->pending_.push_back(type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
  // The browser keeps its function keys (reload, full screen, its tools).
  const bool functionKey = k >= Key::F1 && k <= Key::F12;
  return !functionKey;
}

int WebInput::onMotion(int, const EmscriptenDeviceMotionEvent* e, void* user) {
  auto* self = static_cast<WebInput*>(user);
  const Vec3 a{static_cast<float>(e->accelerationIncludingGravityX), static_cast<float>(e->accelerationIncludingGravityY),
               static_cast<float>(e->accelerationIncludingGravityZ)};
  // These seconds come from the same clock as the time WebBackend passes to drain(), so the two
  // can be compared.
  self->tilt_.motion(a, emscripten_get_now() / 1000.0);
  return false;
}

int WebInput::onOrientation(int, const EmscriptenDeviceOrientationEvent* e, void* user) {
  auto* self = static_cast<WebInput*>(user);
  self->tilt_.orientation(static_cast<float>(e->alpha), static_cast<float>(e->beta), static_cast<float>(e->gamma),
                          emscripten_get_now() / 1000.0);
  return false;
}

int WebInput::onFocus(int type, const EmscriptenFocusEvent*, void* user) {
  static_cast<WebInput*>(user)->pending_.push_back(InputEvent::focus(type == EMSCRIPTEN_EVENT_FOCUS));
  return false;
}

int WebInput::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  auto* self = static_cast<WebInput*>(user);
  self->pause_.setHidden(e->hidden, self->pending_);
  // The pause has to be queued before this call, because the listener runs a frame that drains
  // pending_.
  if (e->hidden && self->hiddenListener_) self->hiddenListener_();
  return false;
}

void WebInput::samplePads() {
  // This takes the snapshot that the count and status calls below read, so it must come first.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int count = emscripten_get_num_gamepads();
  Vec2 right{0.0f};
  bool rightStickRead = false;
  for (int i = 0; i < GamepadEdges::kMaxPads; ++i) {
    EmscriptenGamepadEvent pad;
    const bool ok = i < count && emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected &&
                    std::strcmp(pad.mapping, "standard") == 0;
    // A pad that is absent or has another mapping counts as gone, so its held keys are released
    // instead of sticking. The loop visits all slots, even those past count, for this reason.
    if (!ok) {
      pads_.disconnect(i, pending_);
      continue;
    }
    bool buttons[GamepadEdges::kMaxButtons] = {};
    const int n = pad.numButtons < GamepadEdges::kMaxButtons ? pad.numButtons : GamepadEdges::kMaxButtons;
    for (int b = 0; b < n; ++b) buttons[b] = pad.digitalButton[b];
    const float stick = pad.numAxes > 0 ? static_cast<float>(pad.axis[0]) : 0.0f;
    pads_.sample(i, buttons, n, stick, pending_);
    // The first pad's right stick flicks (the standard mapping's y points down).
    if (!rightStickRead && pad.numAxes > 3) {
      right = Vec2{stickWithDeadZone(static_cast<float>(pad.axis[2])), -stickWithDeadZone(static_cast<float>(pad.axis[3]))};
      rightStickRead = true;
    }
  }
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // If no right stick was read, the vector is still zero, so an unplugged pad looks like a centred
  // stick.
  padFlick_.step(right, screen, touchDevice_, pending_);
}

void WebInput::readPageControls(double now) {
  // The page reports only a count, so each press becomes a full down and up: two presses give four
  // events.
  for (int n = sixman_web_take_back_presses(); n > 0; --n) {
    pending_.push_back(InputEvent::keyDown(Key::Escape));
    pending_.push_back(InputEvent::keyUp(Key::Escape));
  }
  const auto steer = static_cast<float>(sixman_web_steer());
  // Gamepads feed the same axis and also report only changes, so repeating an idle 0 here would
  // cancel a held stick.
  if (steer != steer_) {
    steer_ = steer;
    pending_.push_back(InputEvent::axis(steer));
  }
  const int permission = sixman_web_motion_permission();
  if (permission != motionPermission_) {
    motionPermission_ = permission;
    // The wait begins anew on a grant, since install() started it before the answer was known.
    if (permission > 0) tilt_.startWaiting(now);
    if (permission < 0) tilt_.denied();
  }
}

void WebInput::drain(std::vector<InputEvent>& out, double now) {
  readPageControls(now);
  samplePads();
  // The angle is passed on before the update and the reading, so a turned screen counts in this
  // same frame.
  tilt_.setScreenAngle(sixman_web_screen_angle());
  tilt_.update(now);
  if (const std::optional<Vec3> g = tilt_.takeReading()) pending_.push_back(InputEvent::acceleration(*g));
  // toldSensor_ begins as Waiting, so the page hears nothing until the sensor's state first
  // changes.
  if (tilt_.sensor() != toldSensor_) {
    toldSensor_ = tilt_.sensor();
    sixman_web_tell_tilt(stateNumber(toldSensor_));
  }
  // Events are appended because out may already hold some; clearing pending_ keeps its memory for
  // the next frame.
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace eng::web
