/*
 * Plays short commanded actions and runs a two-state blocker. The dive and the shove last as long
 * as their clip, the shoved player recovers on a timer, and each then changes to a follow-up role.
 * The blocker chases a point near its target until it is at the engagement distance, then stands
 * still until MSG_CAN_RESIST lets it slide into place. Both of its states use the role's target
 * without checking it, relying on the role's own update to leave first when there is none.
 */
#include "game/players/roles/CommandedRoles.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/core/Telegram.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/players/roles/ResistRole.h"
#include "game/players/roles/RoleSteering.h"
#include "game/presentation/AnimationController.h"
#include "game/team/TeamParameter.h"

namespace game {

namespace {
constexpr float kTurnRate = 10.0f;
constexpr float kSlideRate = 10.0f;
}  // namespace

// ---------------------------------------------------------------- a single dive

void AttackRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  animationCtrl().dash(false);
  animationCtrl().blendIdle();
  MatchHooks::sound().playSound(AudioName::DASH);
}

void AttackRole::exit() { animationCtrl().recoverFromAnimationMove(); }

void AttackRole::update(float /*deltaTime*/) {
  // The clip is the only clock here: the role ends in the first update that finds nothing playing.
  if (!animationCtrl().isPlaying()) player->changeRole(RoleType::WAIT);
}

// ---------------------------------------------------------------- a shove

void PushRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  // Uses the same clip as a defender shedding a block, with the side left to an even chance.
  animationCtrl().getRidOf(MathHelper::isProbabilityTrue(0.5f));
}

void PushRole::exit() { animationCtrl().recoverFromAnimationMove(); }

void PushRole::update(float /*deltaTime*/) {
  if (!animationCtrl().isPlaying()) player->changeRole(RoleType::TACKLE);
}

void BePushRole::enter(Player& owner) {
  BaseRole::enter(owner);
  animationCtrl().beGetRidOf();
  animationCtrl().blendIdle();
  timeRegulator.reset();
}

void BePushRole::exit() { animationCtrl().recoverFromAnimationMove(); }

void BePushRole::update(float deltaTime) {
  // Unlike the shover, the victim goes by the regulator's one second, whether or not the clip has
  // ended.
  if (timeRegulator.isReady(deltaTime)) player->changeRole(RoleType::RESIST);
}

// ---------------------------------------------------------------- the blocker variant

ResistExtraRole::ResistExtraRole() : stateMachine(*this) {}

void ResistExtraRole::start(Player& owner) {
  BaseRole::start(owner);
  // start() runs once, when the pool builds the object, so the global state stays set through
  // later reuse. What changes from use to use is set in enter().
  stateMachine.setGlobalState(GlobalResistExtraState::getInstance());
}

void ResistExtraRole::enter(Player& owner) {
  BaseRole::enter(owner);
  if (const TeamParameter* parameter = owner.getParameter()) owner.maxSpeed = parameter->o_global_maxSpeedResist;
  // Clears the permission left from an earlier use; otherwise the blocker would slide in without
  // waiting for the reply.
  canResist = false;
  stateMachine.initState(ResistExtraPursueState::getInstance());
  if (!target()) owner.changeRole(RoleType::WAIT);
}

// Neither state has an exit of its own to stop the resist blend, so leaving the role does it here.
void ResistExtraRole::exit() { animationCtrl().stopResist(); }

void ResistExtraRole::update(float deltaTime) {
  // Checked each frame, since the target can be gone after enter() and the states would then
  // dereference null.
  if (!target()) {
    player->changeRole(RoleType::WAIT);
    return;
  }
  StateMachineRole::update(deltaTime);
}

void ResistExtraRole::onMessage(const Telegram& telegram) { reactThenForward(telegram); }

eng::Vec3 ResistExtraRole::pursuePoint() const {
  const Player& d = *target();
  // A slow or standing defender is met on the side he wants to go to: if he is at the origin and
  // his target at (0,0,5), the point is (0,0,1). A moving defender, or one without a target, gets
  // the usual engagement point.
  if (d.speed < Blocking::MOVING && d.target) {
    const eng::Vec3 at = d.transform().position();
    const eng::Vec2 h = RoleSteering::groundHeading(at, d.target->transform().position());
    return at + eng::Vec3{h.x, 0.0f, h.y} * TOWARDS_HIS_TARGET;
  }
  return Blocking::engagementPoint(*player, d);
}

void ResistExtraPursueState::enter(ResistExtraRole& role) {
  role.animationCtrl().stopResist();
  role.animationCtrl().blendRun();
  // Each chase draws its own steering period, so several blockers do not all correct their course
  // in the same frames.
  role.timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.3f));
  role.timeRegulator.forceReady();
}

void ResistExtraPursueState::update(ResistExtraRole& role, float deltaTime) {
  if (role.timeRegulator.isReady(deltaTime)) {
    role.speed() = role.player->maxSpeed;
    const eng::Vec2 h = RoleSteering::groundHeading(role.transform().position(), role.pursuePoint());
    if (h != eng::Vec2{0.0f}) role.direction() = h;
  }
  role.animationCtrl().blendRun();
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  // Tested each frame, not just when the course is corrected, so a blocker between two corrections
  // does not run past the engagement point.
  if (Blocking::isAtEngagement(*role.player, *role.target()))
    role.stateMachine.changeState(ResistingExtraState::getInstance());
}

void ResistingExtraState::enter(ResistExtraRole& role) {
  role.animationCtrl().blendResist();
  // Stops normal movement; from here on the position is set directly in update().
  role.speed() = 0.0f;
}

void ResistingExtraState::update(ResistExtraRole& role, float deltaTime) {
  if (!role.canResist) return;
  eng::Transform& self = role.transform();
  const eng::Vec3 at = self.position();
  // Covers a share of the remaining gap: a frame of 0.016 s closes 16% of it, and one of 0.1 s or
  // longer all of it. The clamp prevents overshooting after a slow frame.
  self.setPosition(at + eng::clamp01(kSlideRate * deltaTime) * (role.pursuePoint() - at));
  // Measured after the slide, so that he faces the defender from his new position.
  const eng::Vec3 toHim = role.target()->transform().position() - self.position();
  role.smoothFaceDirection(toHim, deltaTime * kTurnRate);
}

void ResistingExtraState::onMessage(ResistExtraRole& role, const Telegram& telegram) {
  // Only this state handles the reply; the pursuing state has no message handler, so a reply that
  // comes during the chase does not set the flag.
  if (telegram.message == MessageType::MSG_CAN_RESIST) role.canResist = true;
}

}  // namespace game
