/*
 * Stands between the engine and the real platform, and settles each frame's length and input.
 * frameSeconds picks the length, then pollEvents gathers the events from the replay, the autopilot
 * or the platform and, when recording, stores both together. The two share seconds_ and next_, so
 * each frame needs one frameSeconds call followed by one pollEvents call.
 */
#include "app/MatchBackend.h"

#include <thread>

#include "engine/base/Time.h"
#include "game/control/Autopilot.h"

namespace app {

namespace {
// What the window says about itself, which reaches the match whoever plays.
bool isWindowEvent(const eng::InputEvent& e) {
  using T = eng::InputEvent::Type;
  return e.type == T::Focus || e.type == T::Pause || e.type == T::Quit;
}
}  // namespace

MatchBackend::MatchBackend(eng::Backend& platform, bool paced, game::Autopilot* autopilot, const MatchRecording* replay)
    : platform_(platform), paced_(paced), autopilot_(autopilot), replay_(replay) {
  platformEvents_.reserve(64);
}

double MatchBackend::frameSeconds() {
  // The platform's clock is still read, so it stays in step with the frames shown.
  platform_.frameSeconds();
  seconds_ = kFrameSeconds;
  if (replay_ && next_ < replay_->frames.size()) seconds_ = replay_->frames[next_].seconds;
  if (paced_) {
    const auto now = std::chrono::steady_clock::now();
    // The first frame starts the schedule. After a stall of more than 250 ms it starts again from
    // now, so the match doesn't race to catch up; a delay of 100 ms is made up by sleeping less.
    if (deadline_ == std::chrono::steady_clock::time_point{} || now - deadline_ > std::chrono::milliseconds(250))
      deadline_ = now;
    deadline_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds_));
    std::this_thread::sleep_until(deadline_);
  }
  return seconds_;
}

bool MatchBackend::pollEvents(std::vector<eng::InputEvent>& out) {
  platformEvents_.clear();
  const bool open = platform_.pollEvents(platformEvents_);
  const std::size_t first = out.size();
  if (holding_) {
    for (const eng::InputEvent& e : platformEvents_)
      if (isWindowEvent(e)) out.push_back(e);
    return open;
  }
  if (replay_) {
    for (const eng::InputEvent& e : platformEvents_)
      if (e.type == eng::InputEvent::Type::Quit) out.push_back(e);
    if (next_ < replay_->frames.size()) {
      const std::vector<eng::InputEvent>& recorded = replay_->frames[next_].events;
      out.insert(out.end(), recorded.begin(), recorded.end());
    }
    // Moved on only here, so frameSeconds and the events above read the same recorded frame.
    ++next_;
  } else if (autopilot_) {
    for (const eng::InputEvent& e : platformEvents_)
      if (isWindowEvent(e)) out.push_back(e);
    autopilot_->provide(eng::Time::frameCount(), eng::Time::realtimeAsDouble(), out);
  } else {
    out.insert(out.end(), platformEvents_.begin(), platformEvents_.end());
  }
  if (recording_) {
    RecordedFrame frame{seconds_, {}};
    // Starts at `first`, so events the caller already had in `out` are not recorded.
    for (std::size_t i = first; i < out.size(); ++i)
      if (out[i].type != eng::InputEvent::Type::Quit) frame.events.push_back(out[i]);
    recording_->frames.push_back(std::move(frame));
  }
  return open;
}

}  // namespace app
