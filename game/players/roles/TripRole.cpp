/*
 * Plays a receiver's fall as two states: when the fall timer fires, the end zone test settles
 * touchdown or tackle and broadcasts it, and the stand-up state reads that stored result once he
 * rises.
 */
#include "game/players/roles/TripRole.h"

#include "engine/scene/Transform.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/players/roles/FallSequence.h"
#include "game/presentation/AnimationController.h"

namespace game {

TripRole::TripRole() : stateMachine(*this) {}

void TripRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // A running move has the player parented under its helpers; he is put back before the fall
  // starts from his own place.
  animationCtrl().recoverFromAnimationMove();
  isTouchDown = false;
  stateMachine.initState(TripState::getInstance());
}

void TripRole::update(float deltaTime) { stateMachine.update(deltaTime); }

void TripState::enter(TripRole& role) {
  FallSequence::fall(role, role.target());
  role.fallTimer.reset();
}

void TripState::update(TripRole& role, float deltaTime) {
  if (!role.fallTimer.isReady(deltaTime)) return;
  Player& p = *role.player;
  FallSequence::openFallShot(p.transform());
  role.isTouchDown = false;
  role.stateMachine.changeState(TripStandUpState::getInstance());
  if (p.isOffensive() && role.isInEndZone(p.transform().position())) {
    role.isTouchDown = true;
    broadcastTouchDown(&p);
  } else {
    broadcastTackled(&p);
  }
}

void TripStandUpState::enter(TripRole& role) { FallSequence::getUp(role); }

void TripStandUpState::update(TripRole& role, float /*deltaTime*/) { FallSequence::afterGettingUp(role, role.isTouchDown); }

}  // namespace game
