#pragma once
// The autopilot's hands on the user's player. From what a person would see on the screen
// (the carrier, the tacklers closing in, the receivers who are open) it tilts, sprints,
// jukes, spins, dives and flicks, and it reaches the game only as input events: the tilt
// as the accelerometer's reading (or the "Horizontal" axis where there is no tilt sensor),
// the moves as their keys, the flick as a stroke of the pointer.
//
// Its choices draw from the stream it is given, never from the game's own source, so a
// recording of its inputs replays the same match without it.
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/InputTypes.h"
#include "game/control/PointerStroke.h"
#include "game/control/UserControls.h"

namespace eng {
class RandomStream;
}

namespace game {

class Player;

// What the pilot wants of the user's player this frame.
struct PilotIntent {
  // -1..1: full left to full right turn.
  float steer = 0.0f;
  // Turning to aim a pass (the tilt turns the quarterback slower than a runner).
  bool aiming = false;
  bool sprint = false;
  std::optional<UserMove> move;
  // A flick along this screen direction (up: the player's facing) at this many screen
  // heights per second.
  std::optional<eng::Vec2> flick;
  float flickSpeed = 0.0f;
};

class UserPilot {
 public:
  // Full steering comes from this much sideways tilt while running, and while aiming a pass.
  static constexpr float RUN_TILT = 0.3f;
  static constexpr float AIM_TILT = 0.6f;
  // The phone tipped forward enough for the full pace.
  static constexpr float PACE_TILT = -0.6f;

  // `pointer` is the one stroke of the pointer, shared with whatever else presses it: a
  // flick waits until it is free.
  UserPilot(eng::RandomStream& random, PointerStroke& pointer);

  // The inputs of one frame. While the user's player is under the user's role it plays him;
  // otherwise it lets go of everything it holds.
  void provide(double realTime, std::vector<eng::InputEvent>& out);

  // What it would do with this player now; the user's role must be his current role.
  PilotIntent decide(const Player& user, double realTime);

 private:
  PilotIntent carry(const Player& user);
  PilotIntent defend(const Player& user, double realTime);
  PilotIntent aimPass(const Player& user, double realTime);
  // A juke or spin away from a tackler diving at the user, once per dive.
  std::optional<UserMove> dodge(const Player& user);

  void emitTilt(float x, std::vector<eng::InputEvent>& out);
  void holdSprint(bool on, std::vector<eng::InputEvent>& out);
  void startFlick(eng::Vec2 direction, float speed);
  void letGo(std::vector<eng::InputEvent>& out);

  eng::RandomStream& random_;
  PointerStroke& pointer_;
  const Player* controlled_ = nullptr;
  const Player* dodged_ = nullptr;
  double passAt_ = 0.0;
  double nextDiveTime_ = 0.0;
  std::optional<eng::Key> keyToRelease_;
  bool sprintHeld_ = false;
  float sentTilt_ = 0.0f;
};

}  // namespace game
