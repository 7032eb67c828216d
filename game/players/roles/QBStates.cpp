// The computer carrier's sub-states: the run, the jukes, the tutorial's straight run, the
// pass, and the fall.
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/players/roles/FallSequence.h"
#include "game/players/roles/QBRole.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

// At 0.02 s a frame this closes a tenth of the gap to the wanted speed; the clamp stops a frame
// longer than 0.2 s from overshooting it.
constexpr float kSpeedEasing = 5.0f;  // per second

// Height is dropped before normalising, so a tilted body still gives a unit heading on the ground,
// stored as (x, z).
eng::Vec2 facing(const BaseRole& role) {
  const eng::Vec3 f = role.transform().forward();
  return eng::safeNormalize(eng::Vec2{f.x, f.z});
}

// The user's defender closing in from the front: the carrier steps aside.
bool jukeTheUser(QBRole& role) {
  Player& p = *role.player;
  const Player* user = p.getUser();
  // Returning from a juke enters the run state afresh, so this wait also spaces out jukes against
  // the user.
  if (!user || user == &p || role.stateMachine.timeInState() <= QBRole::USER_JUKE_AFTER) return false;
  const eng::Vec3 offset = user->transform().position() - role.transform().position();
  // The sign of the dot product is enough to tell front from behind. A user 3 m ahead and 1 m to
  // the right is about 3.2 m off and in front, so he passes both tests.
  if (glm::length(offset) >= QBRole::USER_JUKE_DISTANCE || glm::dot(offset, role.transform().forward()) <= 0.0f)
    return false;
  // The step goes away from the user: on the right means juke left. Dead ahead gives 0 and goes
  // right.
  if (glm::dot(offset, role.transform().right()) > 0.0f)
    role.stateMachine.changeState(QBJukeLeftState::getInstance());
  else
    role.stateMachine.changeState(QBJukeRightState::getInstance());
  // The state has already changed, so the caller must stop its own update here.
  return true;
}

void startJuke(QBRole& role, bool left) {
  if (left)
    role.animationCtrl().jukeLeft();
  else
    role.animationCtrl().jukeRight();
  // The clip moves the body, so the run's speed is zeroed. The run state later starts from this 0
  // and eases up again.
  role.speed() = 0.0f;
  role.player->isInMoveAnimation = true;
}

void backToTheRunOnceTheClipEnds(QBRole& role) {
  if (!role.animationCtrl().isPlaying()) role.stateMachine.changeState(QBRunState::getInstance());
}

// Called from the juke states' exit, so a juke cut short by another state change clears the flag
// too.
void endJuke(QBRole& role) {
  role.animationCtrl().recoverFromAnimationMove();
  role.player->isInMoveAnimation = false;
}

}  // namespace

// ---------------------------------------------------------------- the run

void QBRunState::enter(QBRole& role) {
  role.animationCtrl().blendRun();
  // The first update then picks a heading at once instead of after the 0.2 s interval.
  role.regulator.forceReady();
  // Starting from the body's own facing avoids a snap back to the heading held before a juke.
  role.direction() = facing(role);
  role.wantedDirection = role.direction();
  role.wantedSpeed = role.speed();
  role.isFrezzDirection = false;
}

void QBRunState::update(QBRole& role, float deltaTime) {
  // A freeze skips the whole update, so heading and speed stay as they are, including on the frame
  // the timer runs out.
  if (role.isFrezzDirection) {
    if (role.freezeTimer.isReady(deltaTime)) role.isFrezzDirection = false;
    return;
  }
  // Decisions come at the regulator's pace, while the easing below runs each unfrozen frame
  // towards the last one.
  if (role.regulator.isReady(deltaTime)) {
    role.wantedDirection = role.calculateRunDirection();
    role.wantedSpeed = role.calculateRunSpeed();
  }
  role.speed() += eng::clamp01(deltaTime * kSpeedEasing) * (role.wantedSpeed - role.speed());
  // Not renormalised: the carrier slows a little while it swings round.
  role.direction() += eng::clamp01(deltaTime) * (role.wantedDirection - role.direction());
  role.faceDirection(role.direction());

  if (jukeTheUser(role)) return;
  if (role.isTutorialRunning()) return;

  Player& p = *role.player;
  const eng::Vec3 at = role.transform().position();
  // Out of bounds is judged by the body, the touchdown below by the ball. The flags keep either
  // from being announced again while the carrier runs on, and stepping out wins if both happen in
  // one frame.
  if (!role.hasOutBoundry && p.isOffensive() && !role.isInStadium(at)) {
    role.hasOutBoundry = true;
    MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL, MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY);
    return;
  }
  const eng::Vec3 ball = p.ballTransform ? p.ballTransform->position() : at;
  if (!role.hasInEndZone && p.isOffensive() && role.isInEndZone(ball)) {
    role.hasInEndZone = true;
    broadcastTouchDown(&p);
  }
}

void QBRunState::onMessage(QBRole& role, const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_TACKLE_YOU && telegram.sender) role.reactToTackle(*telegram.sender);
}

// ---------------------------------------------------------------- jukes

void QBJukeLeftState::enter(QBRole& role) { startJuke(role, true); }
void QBJukeLeftState::update(QBRole& role, float /*deltaTime*/) { backToTheRunOnceTheClipEnds(role); }
void QBJukeLeftState::exit(QBRole& role) { endJuke(role); }

void QBJukeRightState::enter(QBRole& role) { startJuke(role, false); }
void QBJukeRightState::update(QBRole& role, float /*deltaTime*/) { backToTheRunOnceTheClipEnds(role); }
void QBJukeRightState::exit(QBRole& role) { endJuke(role); }

// ---------------------------------------------------------------- the tutorial

void QBRobotState::enter(QBRole& role) {
  // This state has no update, so the heading and speed set here hold until something outside it
  // changes them.
  role.direction() = facing(role);
  role.speed() = QBRole::ROBOT_SPEED;
  role.animationCtrl().blendRun();
}

// ---------------------------------------------------------------- the pass

void QBPassPrepareState::enter(QBRole& role) {
  role.animationCtrl().blendIdle();
  // Standing in the pocket.
  role.speed() = 0.0f;
  role.startTime = eng::Time::time();
}

void QBPassPrepareState::update(QBRole& role, float /*deltaTime*/) {
  if (eng::Time::time() - role.startTime <= QBRole::PASS_WAIT_TIME) return;
  // When the wait runs out no receiver has been named, so the choice is left to aimPass.
  role.wantedPassTo = nullptr;
  role.stateMachine.changeState(QBPassState::getInstance());
}

void QBPassPrepareState::onMessage(QBRole& role, const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_PASS_TO_ME) {
    role.wantedPassTo = telegram.sender;
  } else if (telegram.message == MessageType::MSG_TACKLE_YOU) {
    // A dive forces the throw at once, without a named receiver.
    role.wantedPassTo = nullptr;
  } else {
    return;
  }
  role.stateMachine.changeState(QBPassState::getInstance());
}

void QBPassState::enter(QBRole& role) {
  role.hasThrowOut = false;
  role.passTimeFlag = 0.0f;
  // Direction and speed are fixed here, before the clip starts; update throws with these values
  // after the delay.
  if (!role.aimPass()) {
    // Nobody to throw to: the pass is off and the carrier runs with the ball.
    eng::Log::debug("QB has no receiver to pass to", eng::LogLevel::Warning);
    if (role.player->team) role.player->team->canPass = false;
    role.stateMachine.changeState(QBRunState::getInstance());
    return;
  }
  role.animationCtrl().pass();
}

void QBPassState::update(QBRole& role, float deltaTime) {
  // The ball leaves partway through the clip. With 0.05 s frames the flag reads 0.25 after five
  // updates, and the sixth throws.
  if (role.passTimeFlag > QBRole::throwTimeDelay && !role.hasThrowOut) {
    role.swapBallWhenThrow();
    role.throwBall(role.throwDirection, role.throwSpeed);
    role.hasThrowOut = true;
    // Passer and team are taken before the role change, and role is not touched after it. The
    // passer is already waiting when the team and the players hear of the pass.
    Player* passer = role.player;
    Team* team = passer->team;
    passer->changeRole(RoleType::WAIT);
    if (team) team->onPass();
    MessageDispatcher::broadcastMessage(passer, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_PASS_BALL);
    return;
  }
  role.passTimeFlag += deltaTime;
}

// ---------------------------------------------------------------- the fall

void QBTripState::enter(QBRole& role) {
  FallSequence::fall(role, role.target());
  // The timer lives in the role and outlasts this state, so an earlier fall's time must be
  // cleared.
  role.tripTimer.reset();
  role.hasTripOver = false;
}

void QBTripState::update(QBRole& role, float deltaTime) {
  if (role.hasTripOver || !role.tripTimer.isReady(deltaTime)) return;
  role.hasTripOver = true;
  const Player* tackler = role.target();
  FallSequence::openFallShot(tackler ? tackler->transform() : role.transform());
  role.isTouchDown = false;
  // Getting up begins before the play is ended, so whatever the ending sets off finds the carrier
  // out of this state.
  role.stateMachine.changeState(QBStandUpState::getInstance());
  role.endPlayOnTheGround();
}

void QBStandUpState::enter(QBRole& role) { FallSequence::getUp(role); }

void QBStandUpState::update(QBRole& role, float /*deltaTime*/) { FallSequence::afterGettingUp(role, role.isTouchDown); }

}  // namespace game
