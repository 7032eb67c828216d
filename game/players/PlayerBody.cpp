// The player's body: its motion rules, its colliders and layer, its look, pause and the
// resets between plays.
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

// Read as corner and size, this spans x -25 to 25 and z -55.5 to 55.5, and the inner one is a
// metre smaller on each side. At x 24.5, z 0 a player keeps the state he already had.
const eng::Rect Player::outSideRect{-25.0f, -55.5f, 50.0f, 111.0f};
const eng::Rect Player::inSideRect{-24.0f, -54.5f, 48.0f, 109.0f};

namespace {

constexpr float kRunStopSpeed = 3.0f;     // faster than this, a reversal plants the feet
constexpr float kRunStopAngle = 90.0f;    // a turn sharper than this is a reversal
constexpr float kRunStopResume = 60.0f;   // the course back within this ends the stop early

// Angle between two headings; 0 when either has no length.
float headingAngle(const eng::Vec2& a, const eng::Vec2& b) {
  // One root over the product of the squared lengths, so neither heading has to be normalized
  // first.
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel headings just past 1, where acos gives NaN.
  const float c = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
  return std::acos(c) * eng::kRad2Deg;
}

}  // namespace

// ---------------------------------------------------------------- motion rules

void Player::applyRunStopRule() {
  // onUpdate calls this after the role's update, so the zero speed here overrides whatever the
  // role has just set. The stop lasts while the clip plays and the heading stays 60 degrees or
  // more off the old course. Without an animation controller it ends on the next frame.
  if (isStoping) {
    const bool clipPlaying = animationCtrl && animationCtrl->isRunStopPlaying();
    if (clipPlaying && headingAngle(preDirection, direction) >= kRunStopResume) {
      speed = 0.0f;
      return;
    }
    // Still playing here means the player has turned back to about his old course, so the clip is
    // cut short.
    if (clipPlaying) animationCtrl->stopRunStopAnim();
    isStoping = false;
    // The new heading becomes the base for the next comparison. With the old one kept, a speed
    // above 3 would start the same stop again on the next frame.
    preDirection = direction;
    preSpeed = speed;
    return;
  }
  // Only the computer's defenders chasing the play plant their feet.
  if (isOffensive() || isRole(RoleType::MAN_MARK) || isRole(RoleType::ZONE_DEFENSE)) return;
  // Uses last frame's speed, so a role that slows down in the same frame as it turns still
  // triggers the stop. Running at 5 along (0, 1) and then heading (0, -1) is a turn of 180 degrees
  // and stops him; exactly 90 does not.
  if (preSpeed > kRunStopSpeed && headingAngle(preDirection, direction) > kRunStopAngle) {
    if (animationCtrl) animationCtrl->runStop(false);
    speed = 0.0f;
    isStoping = true;
    preSpeed = 0.0f;
    return;  // preDirection keeps the old course
  }
  preDirection = direction;
  preSpeed = speed;
}

// Runs only on physics steps where timeRegulator is ready, so the layer can lag a little behind
// the actual crossing. The flag picks which rectangle is tested and changes together with the
// layer.
void Player::testOffField() {
  const eng::Vec3 p = transform().position();
  if (isOutSide) {
    if (MathHelper::isInRect(inSideRect, p)) {
      setColliderLayer(true);
      isOutSide = false;
    }
  } else if (!MathHelper::isInRect(outSideRect, p)) {
    setColliderLayer(false);
    isOutSide = true;
  }
}

// The full length counts, y included: (3, 4, 0) gives a speed of 5.
void Player::setVelocity(const eng::Vec3& v) { speed = glm::length(v); }

// The body's velocity lasts until the next unpaused onPhysicsStep, which zeroes it; the speed
// stays and moves the player from then on.
void Player::setMoveVelocity(float s) {
  speed = s;
  if (body_) body_->setVelocity(eng::Vec3{direction.x, 0.0f, direction.y} * s);
}

// ---------------------------------------------------------------- colliders and layer

void Player::enableCollider() {
  if (colliderHolder) colliderHolder->setEnabled(true);
}

void Player::disableCollider() {
  if (colliderHolder) colliderHolder->setEnabled(false);
}

void Player::enableTrigger() {
  if (triggerHolder) triggerHolder->setEnabled(true);
}

void Player::disableTrigger() {
  if (triggerHolder) triggerHolder->setEnabled(false);
}

void Player::setColliderLayer(bool isPlayer) {
  // isPlayerLayer mirrors the layer last set here, so a layer changed elsewhere would go unnoticed
  // and the call could be skipped.
  if (isPlayerLayer == isPlayer) return;
  eng::Object& holder = colliderHolder ? colliderHolder->object() : object();
  holder.setLayer(LayerGetter::getLayer(isPlayer ? MyLayer::PLAYER : MyLayer::PLAYER_OUT_SIDE));
  isPlayerLayer = isPlayer;
}

// ---------------------------------------------------------------- showing and the look

void Player::hidePlayer() {
  // A change still waiting would otherwise give a hidden player a new role. The current role stays
  // with him.
  cancelDelayedRoleChanges();
  object().setActive(false);
  if (team) MatchHooks::fieldMarkers().hideShadow(team->isUserTeam, indexInTeam);
}

void Player::showPlayer() {
  object().setActive(true);
  if (team) MatchHooks::fieldMarkers().showShadow(team->isUserTeam, indexInTeam);
}

void Player::setCloth(const std::shared_ptr<eng::Material>& kit) {
  if (!skinRender) return;
  // Without a kit the worn one stays, but a new skin is still drawn below.
  if (kit) skinRender->setMaterial(eng::SkinnedRenderer::Kit, *kit);
  if (skinTextures.empty()) return;  // no skins to choose from: keep the one worn
  const int i = eng::Random::range(0, static_cast<int>(skinTextures.size()));
  skinRender->material(eng::SkinnedRenderer::Skin).texture = skinTextures[static_cast<std::size_t>(i)];
}

void Player::setSkin(int index) {
  if (!skinRender || index < 0 || index >= static_cast<int>(skinTextures.size())) return;
  skinRender->material(eng::SkinnedRenderer::Skin).texture = skinTextures[static_cast<std::size_t>(index)];
}

void Player::setNum(int index) {
  if (!skinRender) return;
  const bool userSide = team && team->isUserTeam;
  eng::Material& sheet = skinRender->material(eng::SkinnedRenderer::Number);
  // With no sheet for this side the current texture stays, and the number is still selected on it.
  if (const auto& texture = clothNumTextures[userSide ? 0 : 1]) sheet.texture = texture;
  // Shows one of eleven equal columns: index 3 starts at 3/11, about 0.27 of the width, and index
  // 10 is the last column.
  sheet.textureScale.x = 1.0f / static_cast<float>(NUMBERS_PER_SHEET);
  sheet.textureOffset = {static_cast<float>(index) / static_cast<float>(NUMBERS_PER_SHEET), 0.0f};
}

// onUpdate and onPhysicsStep return early while this is set; role, speed and heading are kept, so
// motion resumes as it was.
void Player::pause() { isPaused = true; }
void Player::exitPause() { isPaused = false; }

// ---------------------------------------------------------------- resets

void Player::showHeldBallWhenHolding() {
  // Follows the team's ballHolder, which therefore has to be up to date before either reset runs.
  if (ballRender) ballRender->setEnabled(isHoldBall());
}

// Keeps the role and the place on the field, but drops the player to y 0 and faces him along the
// attack. The team's attack direction must be set beforehand.
void Player::reset() {
  if (animationCtrl) animationCtrl->reset();
  const eng::Vec3 ahead = getAttackDirectionVector3();
  eng::Vec3 p = transform().position();
  p.y = 0.0f;
  transform().setPose(p, eng::lookRotation(ahead));
  direction = {ahead.x, ahead.z};
  // Makes the turn to the new heading invisible to applyRunStopRule, which would otherwise compare
  // it with the last play's course.
  preDirection = direction;
  isStoping = false;
  speed = 0.0f;
  preSpeed = 0.0f;
  if (body_) body_->setVelocity(eng::Vec3{0.0f});
  showHeldBallWhenHolding();
  cancelDelayedRoleChanges();
  disableTrigger();
  isLastOneTackle = false;
  // Layer and flag go back as a pair. With only the flag cleared, the player would keep the
  // outside layer until he had left the field and come in again.
  setColliderLayer(true);
  isOutSide = false;
  hasPassTackled = false;
  isInMoveAnimation = false;
  hasRunPosInRect = false;
}

void Player::reset_2() {
  if (animationCtrl) animationCtrl->reset();
  transform().setPose(originPos, originRotation);
  // Set before changeRole, because the role being entered may read the target.
  target = originTarget;
  if (body_) body_->setVelocity(eng::Vec3{0.0f});
  const eng::Vec3 f = transform().forward();
  direction = eng::safeNormalize(eng::Vec2{f.x, f.z});
  changeRole(originType);
  // changeRole has just recorded the role left behind; clearing it afterwards keeps
  // revertToPreRole from going back to the interrupted play.
  preRole.reset();
  showHeldBallWhenHolding();
  cancelDelayedRoleChanges();
  enableCollider();
  preDirection = direction;
  isStoping = false;
  // Comes after the role change, so a speed set while entering the role does not last.
  speed = 0.0f;
  preSpeed = 0.0f;
}

}  // namespace game
