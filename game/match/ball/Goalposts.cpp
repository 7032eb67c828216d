/*
 * Reports a goal only when the collider entering the trigger sits on the current BallState's own
 * object.
 */
#include "game/match/ball/Goalposts.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/match/ball/BallState.h"

namespace game {

void Goalposts::onTriggerEnter(eng::Collider& other) {
  BallState* ball = BallState::get();
  if (ball && &other.object() == &ball->object()) ball->onGoal();
}

}  // namespace game
