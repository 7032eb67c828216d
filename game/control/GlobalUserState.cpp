#include "game/control/GlobalUserState.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/control/SteeringTilt.h"
#include "game/control/UserRole.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/presentation/AnimationsName.h"

namespace game {

void GlobalUserState::update(UserRole& r, float deltaTime) {
  // The current state may have handed the player to another role this frame.
  if (!r.isCurrent()) return;
  r.targetGravityYFactor = r.isSpirit ? 0.0f : 1.0f;
  r.factorGravityY = eng::lerp(r.factorGravityY, r.targetGravityYFactor, eng::clamp01(STEERING_FADE_RATE * deltaTime));
  r.gravityYQueue.updateQueue(r.factorGravityY * steeringTiltSample());
  // Without a tilt sensor nothing stands in for the forward tilt: the pace stays full.
  if (eng::Input::accelerometerSupported())
    r.gravityXQueue.updateQueue(-eng::Input::acceleration().y);
  else
    r.gravityXQueue.forceAvarageValue(0.0f);
  r.gravityY = std::clamp(r.gravityYQueue.avarageValue / -FULL_STEERING_TILT, -1.0f, 1.0f);

  if (r.player->canPass()) return;
  AnimationController& a = r.animationCtrl();
  const std::string& loop = a.currentLoopAnimName;
  if (loop == AnimationsName::RUN || loop == AnimationsName::HOLD_BALL_RUN) a.blendRunTurn(r.gravityY > 0.0f, std::abs(r.gravityY));
}

}  // namespace game
