/*
 * Runs both sides of a block through its stages. acceptBlock puts the defender into the held role,
 * which ends by a timer or a short delay after the wave's call; shedBlock then sends the defender
 * to the shedding role and the blocker to the shaken-off role. After their clips the defender goes
 * on to tackle or move forward, and the blocker freezes before it blocks again. The shadowing
 * blocker and the tight end wait for a message that turns them into blockers. Role objects are
 * reused, so each enter() sets its timers and flags anew.
 */
#include "game/players/roles/BlockRoles.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/players/roles/RoleSteering.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

constexpr float kTurnRate = 10.0f;
constexpr int kReadyPose = 3;

// Drops the height without normalising, so a tilted vector comes out shorter than it went in.
eng::Vec3 flat(const eng::Vec3& v) { return eng::Vec3{v.x, 0.0f, v.z}; }

const Stadium* stadiumOf(const Player& p) { return p.team ? p.team->stadium : nullptr; }

// A play the blocked defender may leave only once the running back has the ball.
bool waitsForTheHandOff(const Player& p) {
  // Without a stadium or a team the answer is false, and the hold timer alone decides.
  const Stadium* s = stadiumOf(p);
  return s && s->gameStep == GameStep::NORMAL && s->offensiveType == OffensiveType::RUN && p.team &&
         !p.team->hasRbReceviedBall();
}

}  // namespace

void acceptBlock(Player& defender, Player* blocker) {
  // The reply goes out before the defender changes role. A ResistExtraRole blocker that is already
  // in its resisting state starts to close in on this message.
  if (blocker) MessageDispatcher::sendMessage(&defender, blocker, MessageType::MSG_CAN_RESIST);
  defender.changeRole(RoleType::BLOCKED);
}

void shedBlock(Player& defender, Player* blocker) {
  defender.changeRole(RoleType::GET_RID_OF_RESIST);
  if (blocker) blocker->changeRole(RoleType::BE_GOTTEN_RID_OF_RESIST);
}

// ---------------------------------------------------------------- held

void BlockedRole::enter(Player& owner) {
  BaseRole::enter(owner);
  willGetRidOf = true;
  isReleaseCalled = false;
  speed() = 0.0f;
  animationCtrl().blendBlocked();
  // Stands for kick-offs and interceptions when the player has no parameters; otherwise that case
  // draws a random time and the pass case uses the player's own wait.
  float hold = HOLD_TIME;
  const Stadium* s = stadiumOf(owner);
  const GameStep step = s ? s->gameStep : GameStep::NORMAL;
  Player* holder = owner.getBallHolder();
  if (step == GameStep::KICK_OFF || step == GameStep::INTERCEPTION) {
    if (const TeamParameter* parameter = owner.getParameter())
      hold = eng::Random::range(parameter->d_kickoff_getRidOfTime.x, parameter->d_kickoff_getRidOfTime.y);
  } else if (holder && holder->canPass() && s && s->currentCtrlTeam && s->currentCtrlTeam->isUserTeam) {
    // A rusher against the user's pass breaks free after its own wait, once a play.
    if (owner.hasPassTackled || owner.passWaitTime < 0.0f)
      willGetRidOf = false;
    else
      hold = owner.passWaitTime;
  } else {
    // No timed escape in other situations: the defender stays held until MSG_GO_TACKLE arrives or
    // something else changes his role.
    willGetRidOf = false;
  }
  timeRegulator.setTimePeriod(hold);
  timeRegulator.reset();
  if (holder) target() = holder;
  owner.disableCollider();
  MatchHooks::fieldMarkers().showMask(owner);
}

void BlockedRole::exit() {
  player->enableCollider();
  MatchHooks::fieldMarkers().hideMask(*player);
  animationCtrl().stopBlocked();
  // Set however the hold ended, so while the flag stands a later hold against the user's pass has
  // no timed escape.
  player->hasPassTackled = true;
}

void BlockedRole::breakFree() {
  Player* blocker = player->getWhoResistMe();
  // The one who held him may have turned to something else meanwhile.
  if (blocker && !blocker->isRole(RoleType::RESIST)) blocker = nullptr;
  shedBlock(*player, blocker);
}

void BlockedRole::update(float deltaTime) {
  // The called release runs beside the hold timer and skips the hand-off check. With a delay of
  // 0.03 s and frames of 0.016 s, 0.014 s is left after the first frame and the second one frees
  // him. The return matters, as this role is over once breakFree has run.
  if (isReleaseCalled) {
    releaseDelay -= deltaTime;
    if (releaseDelay <= 0.0f) {
      breakFree();
      return;
    }
  }
  if (!willGetRidOf || !timeRegulator.isReady(deltaTime)) return;
  // A timer that runs out before the hand-off does not free him; the question comes up again the
  // next time the regulator reports ready.
  if (!waitsForTheHandOff(*player)) breakFree();
}

void BlockedRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // The base reactions may already have switched the role, hence isCurrent(). A repeated call is
  // ignored so that the delay is not drawn again.
  if (!isCurrent() || telegram.message != MessageType::MSG_GO_TACKLE || isReleaseCalled) return;
  isReleaseCalled = true;
  releaseDelay = eng::Random::range(0.0f, MAX_RELEASE_DELAY);
}

// ---------------------------------------------------------------- breaking free

void GetRidOfResistRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  const eng::Vec3 f = flat(transform().forward());
  const Player* blocker = owner.getWhoResistMe();
  const eng::Vec3 v = blocker ? flat(blocker->transform().position() - transform().position()) : f;
  bool toTheRight = false;
  // A blocker almost straight ahead, or none at all (v is then f), gives no clear side, so chance
  // picks one. Otherwise the sign of the cross product decides: facing (0,0,1) with the blocker
  // towards (1,0,1) gives 1*1 - 1*0 = 1, so true; towards (-1,0,1) it gives -1, so false.
  if (eng::angleBetween(v, f) < RANDOM_SIDE_ANGLE)
    toTheRight = eng::Random::range(0, 100) < 50;
  else
    toTheRight = v.x * f.z - v.z * f.x > 0.0f;
  animationCtrl().getRidOf(toTheRight);
  owner.disableCollider();
  timeRegulator.reset();
  isTimeOut = false;
}

void GetRidOfResistRole::exit() {
  animationCtrl().recoverFromAnimationMove();
  player->enableCollider();
}

void GetRidOfResistRole::update(float deltaTime) {
  // A guard against a clip that runs too long: after CLIP_GUARD seconds it is stopped, once, and
  // the check below decides whether the role can end.
  if (!isTimeOut && timeRegulator.isReady(deltaTime)) {
    isTimeOut = true;
    animationCtrl().stopOnceAnim();
  }
  if (animationCtrl().isPlaying()) return;
  const Team* offence = player->team ? player->team->opponent : nullptr;
  player->changeRole(offence && offence->canPass ? RoleType::MOVE_TO_FORWARD : RoleType::TACKLE);
}

// ---------------------------------------------------------------- shaken off

void BeGottenRidOfResistRole::enter(Player& owner) {
  BaseRole::enter(owner);
  float freeze = FREEZE_BY_USER;
  // Only a user's target keeps the long fixed freeze. Others, including a blocker without a
  // target, draw a random one, or keep the fixed value when there are no parameters.
  if (!(target() && target()->isUser()))
    if (const TeamParameter* parameter = owner.getParameter())
      freeze = eng::Random::range(parameter->o_kickoff_freezeTime.x, parameter->o_kickoff_freezeTime.y);
  timeRegulator.setTimePeriod(freeze);
  timeRegulator.reset();
  animationCtrl().beGetRidOf();
  animationCtrl().blendIdle();
  animRegulatorHelper.reset();
  isTimeOut = false;
  isPlayAnimation = true;
  speed() = 0.0f;
}

void BeGottenRidOfResistRole::exit() { animationCtrl().recoverFromAnimationMove(); }

void BeGottenRidOfResistRole::update(float deltaTime) {
  if (isPlayAnimation) {
    if (!isTimeOut && animRegulatorHelper.isReady(deltaTime)) {
      isTimeOut = true;
      animationCtrl().stopOnceAnim();
    }
    // Unlike the defender's role, this one moves on after the guard time even if the clip still
    // counts as playing.
    if (animationCtrl().isPlaying() && !isTimeOut) return;
    isPlayAnimation = false;
  }
  // Reached only once the clip phase is over, so the freeze comes on top of it: a clip of 0.8 s
  // and a freeze of 5 s hold the blocker for about 5.8 s.
  if (timeRegulator.isReady(deltaTime)) player->changeRole(RoleType::RESIST);
}

// ---------------------------------------------------------------- shadowing

void FakeResistRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  animationCtrl().blendIdle();
  // Makes the first update steer at once instead of after a full period.
  timeRegulator.forceReady();
}

void FakeResistRole::update(float deltaTime) {
  const Player* defender = target();
  if (player->posType == PosType::MIDDLE || !defender) return;
  if (timeRegulator.isReady(deltaTime)) {
    const eng::Transform& him = defender->transform();
    // The goal is a point at the defender's back: if he stands at (0,0,10) facing +z, it is
    // (0,0,8.5).
    const eng::Vec3 behind = him.position() - flat(him.forward()) * BEHIND;
    const eng::Vec2 h = RoleSteering::groundHeading(transform().position(), behind);
    if (h != eng::Vec2{0.0f}) direction() = h;
    const bool near = glm::length(flat(him.position() - transform().position())) < NEAR;
    // Matching his speed when close keeps the shadow from overrunning him; farther off it runs
    // flat out to catch up. Beside a standing defender the speed becomes 0 and the idle blend is
    // chosen below.
    speed() = near ? defender->speed : player->maxSpeed;
    if (speed() > 0.1f)
      animationCtrl().blendRun();
    else
      animationCtrl().blendIdle();
  }
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

void FakeResistRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // The random delay keeps the shadowing blockers from all starting to block in the same frame.
  if (isCurrent() && telegram.message == MessageType::MSG_COMPLETE_WAVE)
    player->delayChangeRole(RoleType::RESIST, eng::Random::range(0.0f, MAX_BLOCK_DELAY));
}

// ---------------------------------------------------------------- the tight end

void TERole::enter(Player& owner) {
  BaseRole::enter(owner);
  if (owner.readyIdleType == kReadyPose)
    animationCtrl().blendIdle(owner.readyIdleType);
  else
    animationCtrl().blendIdle();
  // Positions are laid out for an attack to the right, so otherwise x is mirrored: 4 becomes -4.
  // This happens on each enter, and a second one from the same spot would mirror him back.
  if (owner.team && !owner.team->isRunRightAttack) {
    eng::Vec3 at = transform().position();
    at.x = -at.x;
    transform().setPosition(at);
  }
}

void TERole::onMessage(const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_START_GAME) player->changeRole(RoleType::RESIST);
}

}  // namespace game
