#pragma once
// Runs after the user's current state every frame and samples the tilt for the next one:
// the steering (gravityY, from the sideways tilt, or the "Horizontal" axis that stands in for
// it) and the pace (the forward tilt; neutral without a tilt sensor). Steering fades out while the
// user sprints. It also leans the run into the turn.
#include "game/core/State.h"

namespace game {

class UserRole;

class GlobalUserState : public SingletonState<GlobalUserState, UserRole> {
 public:
  // Full steering at this sideways tilt, averaged over the samples.
  static constexpr float FULL_STEERING_TILT = 0.3f;
  // How fast steering fades in and out around a sprint (weight per second).
  static constexpr float STEERING_FADE_RATE = 5.0f;

  void update(UserRole& role, float deltaTime) override;
};

}  // namespace game
