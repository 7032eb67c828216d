/*
 * Plays the user's dive and his fall when tackled. A dive warns a target within reach, may turn to
 * meet him, runs for a set time and then waits for its clip to end; whether the target is tripping
 * decides between standing and running on. A fall waits on a timer, opens the end camera, reports
 * a touchdown or a tackle, and hands over to standing up, which finally changes the player's role.
 * The caller must set isAutoDash before entering the dive.
 */
#include "game/control/UserTackleStates.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/control/UserRole.h"
#include "game/control/UserRunStates.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/PlayerMath.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"

namespace game {

namespace {

constexpr float kAimedDashClipSpeed = 1.0f;
constexpr float kFixBlendRate = 2.0f;
constexpr float kFixTurnRate = 10.0f;

}  // namespace

// ---------------------------------------------------------------- the dive

bool UserDashState::isTargetTripping(const UserRole& r) {
  const Player* t = r.player ? r.player->target : nullptr;
  return t && t->getPlayerState() == PlayerState::TRIP;
}

void UserDashState::enter(UserRole& r) {
  Player& p = *r.player;
  // On offence the dive is a lunge and often has nobody to aim at.
  Player* target = r.target();
  // Left over from the previous dive unless cleared here, as are the timer and flags below.
  willSetDirection = false;
  if (target) {
    const eng::Vec3 toTarget = target->transform().position() - r.transform().position();
    if (glm::length(MathHelper::vector3To2(toTarget)) < AIM_RANGE && glm::dot(r.transform().forward(), toTarget) > 0.0f) {
      willSetDirection = true;
      MessageDispatcher::sendMessage(&p, target, MessageType::MSG_TACKLE_YOU);
    }
  }

  MatchHooks::sound().playSound(AudioName::DASH);
  r.isDash = true;
  dashTimeFlag = 0.0f;
  hasDashOver = false;
  isWillFixToTargetDirection = false;

  bool aimed = false;
  // An automatic dive keeps its present heading; only a pressed one goes through aimAt.
  if (r.isAutoDash)
    MatchHooks::camera().setSmoothRotation(true);
  else if (willSetDirection && target)
    aimed = aimAt(r, *target);

  AnimationController& a = r.animationCtrl();
  a.dash(r.isAutoDash);
  if (aimed) a.setDashSpeed(kAimedDashClipSpeed);
  r.speed() = 0.0f;
}

// Finds where the dive would meet the moving target and turns the user there. True only when he
// was turned; otherwise he dives the way he faces, though dashDirection already holds the computed
// heading.
bool UserDashState::aimAt(UserRole& r, const Player& target) {
  const eng::Transform& me = r.transform();
  eng::Vec3 hit;
  if (target.isInMoveAnimation) {
    // The target is carried by his move's clip: lead on that velocity.
    const eng::Vec3 v = target.getMoveAnimationVelocity();
    const float speed = glm::length(v);
    // A velocity of (3, 0, 4) gives speed 5 and direction (0.6, 0, 0.8); a standing target passes
    // its zero vector on, avoiding a division by zero.
    hit = MathHelper::getHitPos(me, target.transform(), DASH_AIM_SPEED, speed, speed > 0.0f ? v / speed : v);
  } else {
    hit = PlayerMath::getDashTargetPos(*r.player, target, DASH_AIM_SPEED);
  }
  const eng::Vec3 toHit = hit - me.position();
  r.dashDirection = eng::safeNormalize(eng::Vec3{toHit.x, 0.0f, toHit.z});
  if (!MathHelper::canHit) return false;
  const float angle = eng::angleBetween(r.dashDirection, me.forward());
  if (angle < maxDashFixAngle) {
    if (eng::Log::debugFlag()) eng::Log::debug("do fix direction.angle:" + eng::formatFloat(angle), eng::LogLevel::Info);
    r.faceDirection(r.dashDirection);
    MatchHooks::camera().setSmoothRotation(true);
    return true;
  }
  if (eng::Log::debugFlag()) eng::Log::debug("can't fix, angle:" + eng::formatFloat(angle), eng::LogLevel::Info);
  willSetDirection = false;
  return false;
}

void UserDashState::update(UserRole& r, float deltaTime) {
  // The dive counts as active until dashTime has passed. Only a dive that has not tripped the
  // target by then goes on turning after him while the clip plays out.
  if (!hasDashOver) {
    dashTimeFlag += deltaTime;
    if (dashTimeFlag >= dashTime) {
      hasDashOver = true;
      r.isDash = false;
      isWillFixToTargetDirection = !isTargetTripping(r);
    }
  } else if (isWillFixToTargetDirection && r.target()) {
    const eng::Vec2 toTarget = MathHelper::vector3To2(r.target()->transform().position() - r.transform().position());
    r.direction() = blendDirection(r.direction(), toTarget, kFixBlendRate * deltaTime);
    r.smoothFaceCurrentDirection(kFixTurnRate * deltaTime);
  }
  if (r.animationCtrl().isPlaying()) return;
  // Asked again at the end of the clip, so a target who started tripping after dashTime still
  // counts as brought down.
  if (isTargetTripping(r))
    r.stateMachine.changeState(UserIdleState::getInstance());
  else
    r.stateMachine.changeState(UserRunState::getInstance());
}

void UserDashState::exit(UserRole& r) {
  r.animationCtrl().recoverFromAnimationMove();
  // Cleared here too, since the state can end before dashTime has passed.
  r.isDash = false;
  MatchHooks::camera().setSmoothRotation(false);
}

// ---------------------------------------------------------------- the fall

void UserTripState::enter(UserRole& r) {
  r.speed() = 0.0f;
  if (Player* tackler = r.target())
    r.animationCtrl().trip(*tackler);
  else
    eng::Log::debug("a trip without a tackler", eng::LogLevel::Warning);
  MatchHooks::sound().playSound(AudioName::TRIP);
  MatchHooks::camera().setWatchTarget(true);
  timeRegulator.reset();
  hasTripOver = false;
}

void UserTripState::update(UserRole& r, float deltaTime) {
  if (hasTripOver || !timeRegulator.isReady(deltaTime)) return;
  hasTripOver = true;
  Player& p = *r.player;
  const auto shot = eng::Random::range(0, 2) == 0 ? EndCameraType::TACKLE_LEFT : EndCameraType::TACKLE_RIGHT;
  MatchHooks::camera().openEndCamera(static_cast<int>(shot), p.transform());
  r.isTouchDown = false;
  // The state changes before the broadcasts below, which come last, so nothing here touches the
  // role after the receivers have reacted.
  r.stateMachine.changeState(UserStandUpState::getInstance());
  // Brought down with the ball over the goal line still scores.
  const eng::Vec3 ball = p.ballTransform ? p.ballTransform->position() : r.transform().position();
  if (!r.hasInEndZone && p.isOffensive() && p.isHoldBall() && r.isInEndZone(ball)) {
    // Shared with the running state's goal line check, so one touchdown is not reported twice.
    r.hasInEndZone = true;
    r.isTouchDown = true;
    broadcastTouchDown(&p);
  } else {
    broadcastTackled(&p);
  }
}

void UserStandUpState::enter(UserRole& r) {
  AnimationController& a = r.animationCtrl();
  a.standUp();
  a.blendIdle();
}

void UserStandUpState::update(UserRole& r, float /*deltaTime*/) {
  if (r.animationCtrl().isPlaying()) return;
  // isTouchDown was settled by UserTripState::update, which clears it and sets it again only for a
  // score.
  r.player->changeRole(r.isTouchDown ? RoleType::TOUCH_DOWN_HAPPY : RoleType::SAD);
}

}  // namespace game
