/*
 * Gives roles their shared reactions to the end of a play, together with the turning, arrival and
 * ball handling they are built from. A message reaches onMessage, which picks a new role from the
 * player's side and present role and hands it to changeRole, so the role that received the message
 * may no longer be the current one afterwards. Turning works on the ground plane and drops any
 * height. The ball exists as a held one drawn on the player and a free rigid body; the swap
 * methods show one and hide the other, and throws and kicks both launch the free one through
 * launchBall.
 */
#include "game/players/BaseRole.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/Telegram.h"
#include "game/host/GameController.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kAlmostZero = 1e-10f;
constexpr float kThrowUpFactor = 0.70710677f;  // sin 45 degrees
constexpr float kThrowSpin = -5120.0f;         // a spiral about the flight line
constexpr float kKickSpin = -12.0f;            // an end-over-end tumble
constexpr float kCelebrationDelay = 1.0f;

void bySide(Player& p, RoleType onOffence, RoleType onDefence) { p.changeRole(p.isOffensive() ? onOffence : onDefence); }

// A tackler whose dive is still running celebrates once it is over; one whose dive clip
// already holds its last frame keeps lying there.
void reactToTackleAfterDive(Player& p) {
  // currentRole is used without a check because reactToTackled has already dealt with a player who
  // has none.
  if (!p.currentRole->isInTackleDive()) {
    p.changeRole(RoleType::HAPPY);
    return;
  }
  if (p.animationCtrl && p.animationCtrl->isOnceAnimClampForever()) return;
  p.delayChangeRole(RoleType::HAPPY, kCelebrationDelay);
}

// The defence despairs at once. On offence, the QB and USER roles get the scorer's celebration and
// the others the general one.
void reactToTouchDown(Player& p) {
  if (!p.isOffensive()) return p.changeRole(RoleType::SAD);
  if (p.isRole(RoleType::QB) || p.isRole(RoleType::USER)) {
    // A scorer brought down in the end zone stays down.
    if (p.getPlayerState() == PlayerState::TRIP) return;
    return p.changeRole(RoleType::TOUCH_DOWN_HAPPY);
  }
  p.changeRole(RoleType::HAPPY);
}

// Works out who was brought down and who did it. A QB, or a user on offence, is left alone so its
// fall is not cut short; a user on defence is treated like a tackler and may finish a dive. The
// rest react by side.
void reactToTackled(Player& p) {
  if (!p.currentRole) return bySide(p, RoleType::SAD, RoleType::HAPPY);
  if (p.isRole(RoleType::QB)) return;  // its own fall handles it
  if (p.isRole(RoleType::USER)) {
    if (p.isOffensive()) return;  // the user's carrier handles its own fall
    return reactToTackleAfterDive(p);
  }
  if (p.isRole(RoleType::TACKLE)) return reactToTackleAfterDive(p);
  bySide(p, RoleType::SAD, RoleType::HAPPY);
}

}  // namespace

void BaseRole::onMessage(const Telegram& telegram) {
  if (!player) return;
  // Refers to the player, not to this role. A reaction may send the role back to the pool, so
  // nothing after it touches the role's own fields.
  Player& p = *player;
  switch (telegram.message) {
    case MessageType::MSG_TOUCH_DOWN: reactToTouchDown(p); break;
    case MessageType::MSG_TACKLED: reactToTackled(p); break;
    // These endings are bad for the offence, MSG_GOAL is good for it, and the two team messages
    // apply whatever the side.
    case MessageType::MSG_BALL_OFF_GROUND:
    case MessageType::MSG_NO_GOAL:
    case MessageType::MSG_BALL_OUT_BOUNDRY:
    case MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY: bySide(p, RoleType::SAD, RoleType::HAPPY); break;
    case MessageType::MSG_GOAL: bySide(p, RoleType::HAPPY, RoleType::SAD); break;
    case MessageType::MSG_TEAM_HAPPY: p.changeRole(RoleType::HAPPY); break;
    case MessageType::MSG_TEAM_SAD: p.changeRole(RoleType::SAD); break;
    default: break;
  }
}

eng::Vec3 BaseRole::getMoveAnimationVelocity() {
  if (!player) return eng::Vec3{0.0f};
  return player->velocity();
}

// These accessors use player without a check, so they are valid only after start or enter. The
// references lead into the player itself: writing to speed() or target() changes the player.
AnimationController& BaseRole::animationCtrl() const { return player->ensureAnimationCtrl(); }
eng::Transform& BaseRole::transform() const { return player->transform(); }
float& BaseRole::speed() const { return player->speed; }
eng::Vec2& BaseRole::direction() const { return player->direction; }
Player*& BaseRole::target() const { return player->target; }

// ---------------------------------------------------------------- facing

void BaseRole::faceDirection(const eng::Vec2& d) { faceDirection(eng::Vec3{d.x, 0.0f, d.y}); }

void BaseRole::faceDirection(const eng::Vec3& d) {
  if (glm::dot(d, d) < kAlmostZero) return;
  const eng::Vec3 flat{d.x, 0.0f, d.z};
  // The second test catches a direction that is long but vertical: (0, 5, 0) passes the first one
  // and flattens to zero, which cannot be normalised.
  if (glm::dot(flat, flat) < kAlmostZero) return;
  transform().setRotation(eng::lookRotation(glm::normalize(flat)));
}

void BaseRole::facePlayer(const Player& other) { faceDirection(other.transform().position() - transform().position()); }

void BaseRole::faceTransform(const eng::Transform& point) { faceDirection(point.position() - transform().position()); }

void BaseRole::smoothFaceDirection(const eng::Vec3& d, float t) {
  if (glm::dot(d, d) < kAlmostZero) return;
  const eng::Vec3 flat{d.x, 0.0f, d.z};
  if (glm::dot(flat, flat) < kAlmostZero) return;
  const eng::Quat wanted = eng::lookRotation(glm::normalize(flat));
  // A quaternion and its negative describe the same rotation, so flipping the sign changes only
  // the way the blend goes, not where it starts.
  eng::Quat from = transform().rotation();
  // The short way round, as a normalised blend of the two rotations.
  if (glm::dot(from, wanted) < 0.0f) from = -from;
  // With t = 0.5, a body facing 0 degrees and wanted at 90 turns to 45. Calling this every frame
  // closes part of the remaining angle each time.
  transform().setRotation(glm::normalize(glm::mix(from, wanted, eng::clamp01(t))));
}

void BaseRole::smoothFaceCurrentDirection(float t) {
  // The heading is two-dimensional, and its y is the world's z.
  smoothFaceDirection(eng::Vec3{direction().x, 0.0f, direction().y}, t);
}

// ---------------------------------------------------------------- arrival and field

bool BaseRole::isArriveDestination(const eng::Vec3& destination, float deltaTime) const {
  // At speed 6 and a frame of 0.02 s the reach is 0.12. The comparison is strict, so a player with
  // speed 0 does not arrive even when standing on the spot.
  return glm::length(destination - transform().position()) < speed() * deltaTime;
}

bool BaseRole::isArriveDestination(const eng::Vec3& startPos, const eng::Vec3& destination) const {
  // From 0 to 10 along x, a player at 9 gives (-10) * (-1) = 10, not there yet; at 11 it gives
  // (-10) * 1 = -10, past it. This also notices a player who stepped over the point between
  // frames. Equal start and destination give 0, so that case never reports arrival.
  return glm::dot(startPos - destination, transform().position() - destination) < 0.0f;
}

bool BaseRole::isInStadium(const eng::Vec3& pos) const {
  // A missing player, team or stadium ends in false instead of a crash; the end zone and tutorial
  // tests keep to the same rule.
  const Stadium* stadium = player && player->team ? player->team->stadium : nullptr;
  return stadium && stadium->isInStadium(pos);
}

bool BaseRole::isInEndZone(const eng::Vec3& pos) const {
  const Team* team = player ? player->team : nullptr;
  return team && team->stadium && team->stadium->isInEndZone(team->getEndZone(), pos);
}

bool BaseRole::isTutorialRunning() const {
  const Stadium* stadium = player && player->team ? player->team->stadium : nullptr;
  return stadium && stadium->tutorial && stadium->tutorial->isTutorialRunning();
}

bool BaseRole::isCurrent() const { return player && player->currentRole.get() == this; }

void BaseRole::followCarrierWithoutUser() {
  if (!player || !GameController::isAiVsAi) return;
  CameraHook& camera = MatchHooks::camera();
  camera.changeTarget(*player);
  camera.setState(CameraState::FOLLOW_PLAYER);
}

// ---------------------------------------------------------------- the ball

void BaseRole::swapBallWhenThrow() {
  eng::Rigidbody* ball = player->getBall();
  if (ball) {
    ball->object().setActive(true);
    // Without a ballTransform the ball starts from the player's own position.
    const eng::Vec3 hand = player->ballTransform ? player->ballTransform->position() : transform().position();
    ball->setPosition(hand);
  }
  if (player->ballRender) player->ballRender->setEnabled(false);
}

void BaseRole::swapBallWhenReceive() {
  if (player->ballRender) player->ballRender->setEnabled(true);
  if (eng::Rigidbody* ball = player->getBall()) ball->object().setActive(false);
}

eng::Vec3 BaseRole::launchVelocity(const eng::Vec3& direction, float speed, float upFactor) {
  const float length = glm::length(direction);
  eng::Vec3 unit{0.0f};
  // A direction of almost no length keeps the zero vector, which avoids dividing by zero and sends
  // the ball straight up. For (3, 0, 4) at speed 10 and factor 0.5 the unit is (0.6, 0, 0.8) and
  // the result (6, 5, 8).
  if (length >= 1e-5f) unit = direction / length;
  return {unit.x * speed, speed * upFactor, unit.z * speed};
}

void BaseRole::launchBall(const eng::Vec3& direction, float speed, float upFactor, float spin) {
  eng::Rigidbody* ball = player ? player->getBall() : nullptr;
  if (!ball) return;
  const eng::Vec3 v = launchVelocity(direction, speed, upFactor);
  ball->setVelocity(v);
  const eng::Vec3 ground{v.x, 0.0f, v.z};
  const float groundSpeed = glm::length(ground);
  // A ball going straight up has no heading on the ground to turn along, so it keeps its rotation
  // and loses any spin from before.
  if (groundSpeed < 1e-5f) {
    ball->setAngularVelocity(eng::Vec3{0.0f});
    return;
  }
  ball->setRotation(eng::lookRotation(ground / groundSpeed));
  // The heading is the axis of the spin, and the sign of spin sets which way round it turns.
  ball->setAngularVelocity(ground / groundSpeed * spin);
}

void BaseRole::throwBall(const eng::Vec3& direction, float speed) { launchBall(direction, speed, kThrowUpFactor, kThrowSpin); }

void BaseRole::kickBall(const eng::Vec3& direction, float speed, float angleDegrees) {
  // The angle affects only the upward speed: 30 degrees at speed 20 gives 10 upwards, while the
  // speed along the ground is still 20 for a level direction.
  launchBall(direction, speed, std::sin(angleDegrees * eng::kDeg2Rad), kKickSpin);
}

}  // namespace game
