/*
 * Collects frame times and input events while the game runs and gives them out as JSON on request.
 * afterFrame has to run once per frame, as it keeps the running sums and counters that report
 * turns into averages and totals. The rest of the report is read from the backend, input and
 * storage at the moment of the call.
 */
#include "app/web/WebDiagnostics.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "engine/backends/web/WebBackend.h"
#include "engine/backends/web/WebStorage.h"
#include "engine/backends/web/WebPlatform.h"
#include "engine/base/NumberText.h"
#include "engine/input/Input.h"

namespace app {

namespace {
const char* tiltName(eng::DeviceTilt::Sensor s) {
  switch (s) {
    case eng::DeviceTilt::Sensor::Present: return "present";
    case eng::DeviceTilt::Sensor::Missing: return "missing";
    default: return "waiting";
  }
}

const char* storageName(eng::web::WebStorage::State s) {
  switch (s) {
    case eng::web::WebStorage::State::Persistent: return "persistent";
    case eng::web::WebStorage::State::Volatile: return "volatile";
    default: return "loading";
  }
}

constexpr game::GestureType kFlicks[] = {game::GestureType::UP, game::GestureType::DOWN, game::GestureType::LEFT,
                                         game::GestureType::RIGHT};
}  // namespace

// The room reserved here is meant to spare report from growing the string on each call.
WebDiagnostics::WebDiagnostics(const eng::web::WebBackend& backend) : backend_(backend) { report_.reserve(1024); }

void WebDiagnostics::afterFrame(double workMs) {
  const double now = emscripten_get_now();
  // The arrays are rings of kWindow entries: with 120 frames counted, the next one returns to slot
  // 0 and replaces the oldest.
  const int slot = static_cast<int>(frames_ % kWindow);
  // The slot's old value leaves the sum as the new one enters, so no loop over the window is
  // needed. Slots start at zero, which makes the first round correct too.
  workTotal_ += workMs - work_[slot];
  work_[slot] = workMs;
  // The first frame has no frame before it, so its interval is stored as 0.
  const double interval = frames_ > 0 ? now - lastFrameAt_ : 0.0;
  intervalTotal_ += interval - interval_[slot];
  interval_[slot] = interval;
  lastFrameAt_ = now;
  ++frames_;

  const eng::InputState& in = eng::Input::state();
  for (const eng::Touch& t : in.touches()) {
    if (t.phase == eng::TouchPhase::Began) ++touchesBegan_;
    if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) ++touchesEnded_;
  }
  mostTouches_ = std::max(mostTouches_, in.touchCount());
  // The gesture has to take in this frame's input before isType is asked about it.
  gesture_.updateInput();
  for (game::GestureType t : kFlicks)
    if (gesture_.isType(t)) {
      // Only the pointer is kept, so the name must outlive this frame.
      lastFlick_ = game::gestureTypeName(t);
      ++flicks_;
    }
}

// The returned reference is to report_, which the next call overwrites.
const std::string& WebDiagnostics::report() {
  const eng::InputState& in = eng::Input::state();
  const eng::Vec3 a = in.acceleration();
  const double counted = static_cast<double>(std::min<unsigned long long>(frames_, kWindow));
  // There is one interval fewer than frames until the window has wrapped: 10 frames give 9, and
  // 121 give 120, the empty first entry having been replaced by then.
  const double intervals = static_cast<double>(std::min<unsigned long long>(frames_ > 0 ? frames_ - 1 : 0, kWindow));
  auto number = [](double v) { return eng::formatDouble(v); };
  const eng::web::BufferSize size = backend_.bufferSize();
  report_.clear();
  report_ += "{\"frames\":" + std::to_string(frames_);
  report_ += ",\"workMs\":" + number(counted > 0 ? workTotal_ / counted : 0.0);
  report_ += ",\"frameMs\":" + number(intervals > 0 ? intervalTotal_ / intervals : 0.0);
  report_ += ",\"width\":" + std::to_string(size.width) + ",\"height\":" + std::to_string(size.height);
  report_ += ",\"drawCalls\":" + std::to_string(backend_.frameStats().drawCalls);
  // The std::string is needed because two plain character pointers cannot be added.
  report_ += std::string(",\"touchDevice\":") + (in.touchSupported() ? "true" : "false");
  report_ += ",\"touchesBegan\":" + std::to_string(touchesBegan_) + ",\"touchesEnded\":" + std::to_string(touchesEnded_);
  report_ += ",\"mostTouches\":" + std::to_string(mostTouches_);
  report_ += ",\"flicks\":" + std::to_string(flicks_) + ",\"lastFlick\":\"" + lastFlick_ + "\"";
  report_ += std::string(",\"tilt\":\"") + tiltName(backend_.input().tiltSensor()) + "\"";
  report_ += ",\"acceleration\":[" + number(a.x) + "," + number(a.y) + "," + number(a.z) + "]";
  report_ += ",\"horizontal\":" + number(in.horizontal());
  report_ += std::string(",\"paused\":") + (backend_.input().paused() ? "true" : "false");
  report_ += std::string(",\"audioRunning\":") + (sixman_web_audio_state() == 2 ? "true" : "false");
  report_ += std::string(",\"storage\":\"") + storageName(eng::web::WebStorage::state()) + "\"";
  report_ += ",\"storageSyncs\":" + std::to_string(eng::web::WebStorage::completedSyncs()) + "}";
  return report_;
}

}  // namespace app
