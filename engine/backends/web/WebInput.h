#pragma once
// The page's events as the engine's input: touches (each with its finger number and phase),
// the mouse and keys on the canvas and the window, the browser's gamepads, the tilt from
// devicemotion (or deviceorientation where that is all there is) along the screen's axes,
// focus, and the page being hidden or held upright. The page's own controls (the steering
// pads shown when there is no tilt, the back key) reach it through Module.platform.
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/web/CanvasSize.h"
#include "engine/backends/web/GamepadEdges.h"
#include "engine/backends/web/PauseWatch.h"
#include "engine/input/DeviceTilt.h"
#include "engine/input/InputTypes.h"
#include "engine/input/StickFlick.h"
#include "engine/input/TouchSlots.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenDeviceMotionEvent;
struct EmscriptenDeviceOrientationEvent;
struct EmscriptenFocusEvent;
struct EmscriptenVisibilityChangeEvent;

namespace eng::web {

// The canvas as input sees it.
struct CanvasGeometry {
  double cssWidth = 800.0;
  double cssHeight = 480.0;
  BufferSize buffer{800, 480};
};

class WebInput {
 public:
  explicit WebInput(std::string canvasSelector);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  void install(double now);
  void uninstall();
  void setGeometry(const CanvasGeometry& geometry);

  // Moves the events since the last call to `out`, with this frame's gamepad, tilt, steering
  // and pause changes.
  void drain(std::vector<InputEvent>& out, double now);
  // Called when the page is hidden, while the game can still hear of the pause at once.
  void setHiddenListener(std::function<void()> listener) { hiddenListener_ = std::move(listener); }

  bool touchDevice() const { return touchDevice_; }
  // Hidden or held upright: the game is told it is paused.
  bool paused() const { return pause_.paused(); }
  DeviceTilt::Sensor tiltSensor() const { return tilt_.sensor(); }

 private:
  static int onTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static int onMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static int onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static int onMotion(int type, const EmscriptenDeviceMotionEvent* e, void* self);
  static int onOrientation(int type, const EmscriptenDeviceOrientationEvent* e, void* self);
  static int onFocus(int type, const EmscriptenFocusEvent* e, void* self);
  static int onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);

  Vec2 toPixels(long cssX, long cssY) const;
  void samplePads();
  void readPageControls(double now);

  std::string canvas_;
  bool installed_ = false;
  CanvasGeometry geometry_;
  std::vector<InputEvent> pending_;
  TouchSlots fingers_;
  GamepadEdges pads_;
  StickFlick padFlick_;
  DeviceTilt tilt_;
  DeviceTilt::Sensor toldSensor_ = DeviceTilt::Sensor::Waiting;
  PauseWatch pause_;
  std::function<void()> hiddenListener_;
  bool touchDevice_ = false;
  bool upright_ = false;
  float steer_ = 0.0f;
  int motionPermission_ = 0;  // as the page last said: 0 not asked, 1 granted, -1 refused
};

}  // namespace eng::web
