/*
 * Switches the ball between free flight, being carried and being guided to a catcher, which differ
 * in collider, gravity and anti-tunnelling. Landing, leaving the field and a goal compete for one
 * flag, hasSendMessage: the first to set it sends its broadcast and the others stay silent. reset
 * clears that flag, so it has to run before the next play.
 */
#include "game/match/ball/BallState.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/match/ball/DontGoThroughThings.h"

namespace game {

namespace {

bool isFieldGoalPlay() {
  // Reads the instance directly, so a scene without a match gives false and no debug line.
  const Stadium* s = Stadium::instance;
  return s && s->offensiveType == OffensiveType::FIELD_GOAL;
}

bool isKickOff() {
  const Stadium* s = Stadium::instance;
  return s && s->gameStep == GameStep::KICK_OFF;
}

void setTrail(eng::TrailRenderer* trail, float time, float width) {
  if (!trail) return;
  trail->time = time;
  trail->startWidth = width;
}

}  // namespace

BallState* BallState::get() {
  if (!instance) eng::Log::debug("forget instance BallState");
  return instance;
}

void BallState::onCreate() {
  MonoInstance<BallState>::onCreate();
  body_ = object().getComponent<eng::Rigidbody>();
  collider_ = object().getComponent<eng::Collider>();
  antiTunnel_ = object().getComponent<DontGoThroughThings>();
  // The pose is taken before the ball has moved, because reset brings it back here.
  originPos = transform().position();
  originRotation = transform().rotation();
  object().setActive(false);
}

// Restarts the landing timer, so time spent inactive is not counted as lying on the ground.
void BallState::onEnable() { underGroudStartTime = eng::Time::time(); }

void BallState::onBecameVisible() { underGroudStartTime = eng::Time::time(); }

void BallState::reset() {
  transform().setPose(originPos, originRotation);
  if (body_) {
    body_->setVelocity(eng::Vec3{0.0f});
    body_->setAngularVelocity(eng::Vec3{0.0f});
  }
  object().setActive(false);
  if (antiTunnel_) {
    antiTunnel_->reset();
    antiTunnel_->setEnabled(true);
  }
  if (collider_) collider_->setEnabled(true);
  hasOffGround = false;
  hasOutBoundry = false;
  hasSendMessage = false;
  underGroudStartTime = eng::Time::time();
}

void BallState::setTail(bool isOpponentPass) {
  const float time = isOpponentPass ? TAIL_TIME_OPPOENT_PASS : TAIL_TIME_USER_PASS;
  const float width = isOpponentPass ? TAIL_WIDTH_OPPONENT_PASS : TAIL_WIDTH_USER_PASS;
  setTrail(tail1, time, width);
  setTrail(tail2, time, width);
}

// Collider and anti-tunnelling go together: a ball meant to pass through players must not be
// stopped by either.
void BallState::setMotionFree(bool free) {
  if (antiTunnel_) antiTunnel_->setEnabled(free);
  if (collider_) collider_->setEnabled(free);
}

void BallState::setToNoCollisionBall() {
  setMotionFree(false);
  if (!body_) return;
  body_->useGravity = false;
  body_->setVelocity(eng::Vec3{0.0f});
  body_->setAngularVelocity(eng::Vec3{0.0f});
}

void BallState::notFallGround() { setMotionFree(false); }

void BallState::revertFromNoCollision() {
  setMotionFree(true);
  if (body_) body_->useGravity = true;
}

void BallState::onUpdate(float deltaTime) {
  // Gravity on with the collider off marks a guided ball; a carried one has no gravity and is left
  // alone. The height is looked up one frame ahead: at 0.3 with a fall of 12 per second and a 0.02
  // second frame it would be 0.06, below 0.1, so the collider returns in time.
  const eng::Vec3 p = transform().position();
  // A ball flying through everything for its catcher that reaches the turf uncaught (he was
  // knocked down or taken off the catch) lands as a free ball rather than sinking into it.
  if (body_ && body_->useGravity && collider_ && !collider_->enabled() &&
      p.y + body_->velocity().y * deltaTime < LOWEST_GUIDED_HEIGHT)
    revertFromNoCollision();
  if (!hasOutBoundry && !MathHelper::isInRect(boundryForBall, p)) {
    hasOutBoundry = true;
    onOutBoundryEnter();
    revertFromNoCollision();
  }
  // The timer is a fallback for a landing without a contact. A kick-off does not use it and relies
  // on the collision alone.
  if (hasOffGround || hasSendMessage || isKickOff()) return;
  const float now = eng::Time::time();
  if (p.y > 0.0f) underGroudStartTime = now;
  if (now - underGroudStartTime > GROUND_FALLBACK_TIME) onGroundEvent();
}

void BallState::onCollisionEnter(const eng::Collision& collision) {
  if (hasOffGround || hasSendMessage) return;
  if (collision.layer == LayerGetter::getLayer(MyLayer::GROUND)) onGroundEvent();
}

// Both flags are set before the broadcast, so a handler that comes back to the ball cannot cause a
// second report.
void BallState::onGroundEvent() {
  hasOffGround = true;
  hasSendMessage = true;
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL,
                                      isFieldGoalPlay() ? MessageType::MSG_NO_GOAL : MessageType::MSG_BALL_OFF_GROUND);
}

void BallState::onOutBoundryEnter() {
  if (hasSendMessage) return;
  hasSendMessage = true;
  // A field goal kick that leaves the field is a miss, but during a kick-off the ball is simply
  // out, whatever offensiveType still holds.
  const bool missedKick = isFieldGoalPlay() && !isKickOff();
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL,
                                      missedKick ? MessageType::MSG_NO_GOAL : MessageType::MSG_BALL_OUT_BOUNDRY);
}

void BallState::onGoal() {
  // On any other play the ball may still land or leave the field afterwards.
  if (hasSendMessage || !isFieldGoalPlay() || isKickOff()) return;
  hasSendMessage = true;
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL, MessageType::MSG_GOAL);
}

}  // namespace game
