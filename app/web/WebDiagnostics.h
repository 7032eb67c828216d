#pragma once
// What the browser test (and anyone at the page's console) can ask the running game: how
// its frames go, what its input last saw (touches, the flick they made, the tilt), its sound
// and its saved data. Read through Module.ccall('sixman_web_report', 'string').
#include <string>

#include "game/control/Gesture.h"

namespace eng::web {
class WebBackend;
}

namespace app {

class WebDiagnostics {
 public:
  explicit WebDiagnostics(const eng::web::WebBackend& backend);

  // After each frame, with `workMs` the time the frame took to run.
  void afterFrame(double workMs);
  // The report as one JSON object.
  const std::string& report();

 private:
  static constexpr int kWindow = 120;  // frames averaged

  const eng::web::WebBackend& backend_;
  game::Gesture gesture_;
  std::string report_;
  unsigned long long frames_ = 0;
  double workTotal_ = 0.0;
  double work_[kWindow] = {};
  double intervalTotal_ = 0.0;
  double interval_[kWindow] = {};
  double lastFrameAt_ = 0.0;
  int touchesBegan_ = 0;
  int touchesEnded_ = 0;
  int mostTouches_ = 0;
  const char* lastFlick_ = "Null";
  int flicks_ = 0;
};

}  // namespace app
