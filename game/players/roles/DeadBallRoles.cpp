/*
 * Takes players through the time after a play: each role settles the body on entry, and its update
 * then waits for the clip in progress before starting the next thing. The shared reaction role may
 * hand its player to the wandering role on its first update, while the scorer's role brakes first
 * and celebrates once. All the entries also enable the collider and cancel delayed role changes,
 * so that a change queued during the play does not cut the reaction short.
 */
#include "game/players/roles/DeadBallRoles.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {
constexpr float kTurnRate = 10.0f;
constexpr float kMinWalkSpeed = 1.0f;
constexpr float kMaxWalkSpeed = 1.8f;
}  // namespace

// ---------------------------------------------------------------- celebration and despair

void ReactionRole::enter(Player& owner) {
  BaseRole::enter(owner);
  animationCtrl().blendIdle();
  speed() = 0.0f;
  // Drawn once per entry: teammates start their clips at different moments, while one player keeps
  // the same pause between his own clips.
  timeToDelay.setTimePeriod(eng::Random::range(0.0f, MAX_PAUSE));
  timeToDelay.reset();
  player->enableCollider();
  player->cancelDelayedRoleChanges();
  // About half drift around instead; the user's own player stays where he stands.
  willChangeToWalkAround = !player->isUser() && MathHelper::isProbabilityTrue(0.5f);
}

void ReactionRole::update(float deltaTime) {
  if (willChangeToWalkAround) {
    player->changeRole(RoleType::WALK_AROUND);
    return;
  }
  speed() = 0.0f;
  // The clip is tested first, so the regulator gets no time while it plays and the pause counts
  // only the frames between clips.
  if (!animationCtrl().isPlaying() && timeToDelay.isReady(deltaTime)) playReaction();
}

void HappyRole::playReaction() { animationCtrl().happy(); }
void SadRole::playReaction() { animationCtrl().sad(); }

// ---------------------------------------------------------------- the scorer

void TouchDownHappyRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // Kept as the braking rate for update: a scorer entering at 6 loses 6 per second, so whatever
  // his speed he stands after one second.
  enterSpeed = speed();
  // Already standing: the celebration starts at the first look.
  if (enterSpeed < STANDING_SPEED)
    timeRegulator.forceReady();
  else
    timeRegulator.reset();
  hasPlayHappy = false;
  happyType = 0;
  player->enableCollider();
  player->cancelDelayedRoleChanges();
}

void TouchDownHappyRole::blendBySpeed() {
  AnimationController& a = animationCtrl();
  if (speed() > 3.0f)
    a.blendRun();
  else if (speed() > 2.0f)
    a.blendSlowRun();
  else if (speed() > 0.5f)
    a.blendWalk();
  else
    a.blendIdle();
}

void TouchDownHappyRole::update(float deltaTime) {
  AnimationController& a = animationCtrl();
  if (!hasPlayHappy) {
    speed() = std::max(0.0f, speed() - enterSpeed * deltaTime);
    blendBySpeed();
    if (!a.isPlaying() && timeRegulator.isReady(deltaTime)) {
      // The clip that was drawn is remembered, because the camera shot and the hiding of the ball
      // both depend on it.
      happyType = a.happy();
      hasPlayHappy = true;
      speed() = 0.0f;
      a.blendIdle();
      if (player->team && player->team->isUserTeam) MatchHooks::camera().openEndCamera(happyType, transform());
    }
    return;
  }
  // Reached only after the celebration has started, so a finished clip here means that the throw
  // is over and the ball can disappear.
  if (happyType == BALL_AWAY_HAPPY_TYPE && !a.isPlaying()) {
    if (player->ballRender) player->ballRender->setEnabled(false);
    a.blendIdle();
  }
}

// ---------------------------------------------------------------- walking around

void WalkAroundRole::enter(Player& owner) {
  BaseRole::enter(owner);
  player->enableCollider();
  timeRegulator.reset();
  hasOnceAnimationOver = false;
  speed() = 0.0f;
  animationCtrl().blendIdle();
  player->cancelDelayedRoleChanges();
}

void WalkAroundRole::chooseAnew() {
  if (MathHelper::isProbabilityTrue(0.5f)) {
    speed() = eng::Random::range(kMinWalkSpeed, kMaxWalkSpeed);
    // The ground part of a direction in space: a short one makes a slow stroll.
    const eng::Vec3 v = eng::Random::onUnitSphere();
    direction() = {v.x, v.z};
    animationCtrl().blendWalk();
  } else {
    speed() = 0.0f;
    animationCtrl().blendIdle();
  }
  // The integer range leaves out its upper bound, so the period is 1, 2 or 3 seconds.
  timeRegulator.setTimePeriod(static_cast<float>(eng::Random::range(1, 4)));
}

void WalkAroundRole::update(float deltaTime) {
  if (!hasOnceAnimationOver) {
    // The clip that was playing when the play ended runs out first.
    if (animationCtrl().isPlaying()) return;
    hasOnceAnimationOver = true;
    chooseAnew();
    return;
  }
  if (timeRegulator.isReady(deltaTime))
    chooseAnew();
  else
    smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

}  // namespace game
