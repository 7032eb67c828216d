/*
 * Runs the user's evasive moves, each of which lasts as long as its animation clip: enter stops
 * the player and starts the clip, and update waits for isPlaying to turn false before it changes
 * state. Jukes and spins share UserDodge and differ only in their DodgeMove data. Running moves go
 * back to UserRunState, the quarterback's standing jukes to UserPassPrepareState.
 */
#include "game/control/UserMoveStates.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/control/UserPassStates.h"
#include "game/control/UserRole.h"
#include "game/control/UserRunStates.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

// A move that ends while a tackler dives at the user beat him: it counts as perfect.
bool countPerfect(UserRole& r) {
  // Asked when the clip has ended, so a tackler who dived earlier but is no longer tackling earns
  // nothing.
  if (!r.beTackling()) return false;
  if (r.player->team) ++r.player->team->perfectCount;
  return true;
}

}  // namespace

// The first two numbers are the side and forward offsets of the landing point that
// UserDodge::enter checks: a juke lands one unit to the side, a spin one to the side and one
// ahead.
const DodgeMove& UserJukeLeftState::move() {
  static constexpr DodgeMove m{-1.0f, 0.0f, &AnimationController::jukeLeft, false};
  return m;
}
const DodgeMove& UserJukeRightState::move() {
  static constexpr DodgeMove m{1.0f, 0.0f, &AnimationController::jukeRight, false};
  return m;
}
const DodgeMove& UserSpinLeftState::move() {
  static constexpr DodgeMove m{-1.0f, 1.0f, &AnimationController::spinLeft, true};
  return m;
}
const DodgeMove& UserSpinRightState::move() {
  static constexpr DodgeMove m{1.0f, 1.0f, &AnimationController::spinRight, true};
  return m;
}

// ---------------------------------------------------------------- jukes and spins while running

void UserDodge::enter(UserRole& r, const DodgeMove& move) {
  const eng::Transform& t = r.transform();
  // Built on the player's own axes, so left and right follow the way he faces.
  const eng::Vec3 landing = t.position() + t.right() * move.side + t.forward() * move.ahead;
  // A defender at the edge of his area does not dodge out of it.
  if (!r.player->isOffensive() && r.isFarAwaryStadiumDefensive(landing)) {
    // Returns before the clip, the sound and the message, so a refused dodge leaves no trace.
    r.stateMachine.changeState(UserRunState::getInstance());
    return;
  }
  (r.animationCtrl().*move.clip)();
  r.speed() = 0.0f;
  MatchHooks::sound().playSound(AudioName::JUKE);
  // Tacklers are told of a juke only; a spin sends them no message.
  if (!move.isSpin) r.sendMessageToTackles(MessageType::MSG_START_JUKE);
}

void UserDodge::update(UserRole& r, const DodgeMove& move) {
  if (r.animationCtrl().isPlaying()) return;
  if (countPerfect(r)) {
    // A perfect spin shows a tip and is reported to the career; a perfect running juke is only
    // reported.
    if (move.isSpin) {
      MatchHooks::tips().showTip(TipType::IMG_PERFECT_SPIN);
      MatchHooks::career().onSpin();
    } else {
      MatchHooks::career().onJuke();
    }
  }
  r.stateMachine.changeState(UserRunState::getInstance());
}

void UserDodge::exit(UserRole& r) { r.animationCtrl().recoverFromAnimationMove(); }

// ---------------------------------------------------------------- the quarterback's standing jukes

void UserIdleJuke::enter(UserRole& r, bool right) {
  AnimationController& a = r.animationCtrl();
  if (right)
    a.idleJukeRight();
  else
    a.idleJukeLeft();
  r.speed() = 0.0f;
  MatchHooks::sound().playSound(AudioName::JUKE);
}

void UserIdleJuke::update(UserRole& r) {
  if (r.animationCtrl().isPlaying()) return;
  if (countPerfect(r)) {
    // Unlike the running juke, the standing one shows a tip when it is perfect.
    MatchHooks::tips().showTip(TipType::IMG_PERFECT_JUKE);
    MatchHooks::career().onJuke();
  }
  r.stateMachine.changeState(UserPassPrepareState::getInstance());
}

void UserIdleJuke::exit(UserRole& r) { r.animationCtrl().recoverFromAnimationMove(); }

// ---------------------------------------------------------------- stumble

void UserDrunkState::enter(UserRole& r) {
  r.speed() = 0.0f;
  r.animationCtrl().stumble();
  // Tacklers lead on the stumble's own velocity while it runs.
  r.player->isInMoveAnimation = true;
}

void UserDrunkState::update(UserRole& r, float /*deltaTime*/) {
  // No perfect count here: a stumble earns nothing, even with a tackler diving.
  if (!r.animationCtrl().isPlaying()) r.stateMachine.changeState(UserRunState::getInstance());
}

void UserDrunkState::exit(UserRole& r) {
  r.animationCtrl().recoverFromAnimationMove();
  // Forgets who caused the stumble, so the reference does not outlive the state.
  r.playerLetMeDrunk = nullptr;
  r.player->isInMoveAnimation = false;
}

// ---------------------------------------------------------------- shrugging off a blocker

void UserGetRidOfState::enter(UserRole& r) {
  r.speed() = 0.0f;
  // Picks one of the clip's two variants at random.
  r.animationCtrl().getRidOf(eng::Random::range(0, 2) == 0);
}

void UserGetRidOfState::update(UserRole& r, float /*deltaTime*/) {
  if (!r.animationCtrl().isPlaying()) r.stateMachine.changeState(UserRunState::getInstance());
}

}  // namespace game
