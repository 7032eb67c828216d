#pragma once
// Plays the user's part of a match through the inputs a person uses: it calls the coin,
// picks the plays, taps to snap, flicks to kick and presses the screens' buttons, judging
// from what the screens show and the match situation a person would see. It reaches the
// game only as input events, so its matches go through the real input path and a recording
// of them replays without it.
//
// Its own choices draw from a stream of its own, seeded from the match seed, so that the
// game's draws are the same whether the inputs come from it or from a recording.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/RandomStream.h"
#include "engine/input/InputState.h"
#include "game/control/PointerStroke.h"
#include "game/control/UserPilot.h"

namespace game {

class Stadium;
enum class MatchButton : std::int32_t;
enum class MatchScreen : std::int32_t;

class Autopilot : public eng::InputProvider {
 public:
  // How long it looks at a screen before it acts, and before it tries again when nothing
  // came of it (seconds of real time).
  static constexpr float MIN_THINK = 0.3f;
  static constexpr float MAX_THINK = 1.0f;
  static constexpr float RETRY = 1.0f;
  // The end-of-down screen takes taps after 2 s.
  static constexpr float END_DOWN_WAIT = 2.2f;
  static constexpr float SLOW_MOTION_CHANCE = 0.1f;

  explicit Autopilot(std::uint64_t seed);

  void provide(std::uint64_t frame, double realTime, std::vector<eng::InputEvent>& out) override;
  // From this frame on it leaves the match the way a person does: pause, then the menu.
  void leaveAtFrame(std::uint64_t frame) { leaveFrame_ = frame; }

 private:
  void act(const Stadium& s, MatchScreen screen, bool leaving, std::vector<eng::InputEvent>& out);
  // Before the first match: what the lesson's step asks for.
  void playLesson(double realTime, std::vector<eng::InputEvent>& out);
  void choosePlay(const Stadium& s);
  void tap(eng::Vec2 at);
  bool tapButton(MatchButton button);
  void flickUp();
  void pressKey(eng::Key key, std::vector<eng::InputEvent>& out);

  eng::RandomStream random_;
  PointerStroke stroke_;
  UserPilot userPilot_{random_, stroke_};
  std::optional<eng::Key> heldKey_;
  double nextActionTime_ = 0.0;
  const void* lastSituation_ = nullptr;
  float lessonTilt_ = 0.0f;
  int lastScreen_ = -2;
  bool slowMotionPlanned_ = false;
  std::uint64_t leaveFrame_ = UINT64_MAX;
};

}  // namespace game
