#pragma once
// The platform as a match sees it: frames of a fixed 1/60 s (paced to the wall clock in the
// window, so the window plays the same match as the headless runner), and the input of the
// user's part from the autopilot, from a recording, or from the person at the keys (then the
// platform's own events). The window's focus changes and its close always come through.
// Every frame can be recorded as it is played.
#include <chrono>
#include <cstdint>
#include <vector>

#include "app/MatchRecording.h"
#include "engine/scene/Engine.h"

namespace game {
class Autopilot;
}

namespace app {

class MatchBackend : public eng::Backend {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Exactly one of autopilot and replay, or neither for the person at the keys (not owned).
  MatchBackend(eng::Backend& platform, bool paced, game::Autopilot* autopilot, const MatchRecording* replay);

  // Every frame from now on is added to `recording` (not owned).
  void recordInto(MatchRecording* recording) { recording_ = recording; }
  // From now on only the window's own events come through, and none is recorded.
  void hold() { holding_ = true; }
  // A replay has given all its frames.
  bool replayFinished() const { return replay_ && next_ >= replay_->frames.size(); }

  double frameSeconds() override;
  bool pollEvents(std::vector<eng::InputEvent>& out) override;
  void present() override { platform_.present(); }

 private:
  eng::Backend& platform_;
  bool paced_;
  game::Autopilot* autopilot_;
  const MatchRecording* replay_;
  MatchRecording* recording_ = nullptr;
  std::size_t next_ = 0;
  bool holding_ = false;
  double seconds_ = kFrameSeconds;
  std::vector<eng::InputEvent> platformEvents_;
  std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace app
