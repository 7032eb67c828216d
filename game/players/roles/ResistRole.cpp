/*
 * Moves a blocker between chasing its target and holding it. The role's enter and update first
 * weed out the cases with nobody to block, then the state machine runs ResistPursueState until the
 * blocker stands in front of the defender. ResistingState then waits for the answer to the
 * handshake and eases the blocker into place, or falls back to the chase. Both states share the
 * timers, flags and slide target kept on the role, and both dereference target() unchecked, so the
 * role's checks must come first.
 */
#include "game/players/roles/ResistRole.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/players/Player.h"
#include "game/players/roles/RoleSteering.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

constexpr float kTurnRate = 10.0f;
constexpr float kSlideRate = 5.0f;

eng::Vec3 flat(const eng::Vec3& v) { return eng::Vec3{v.x, 0.0f, v.z}; }

float groundDistance(const Player& a, const Player& b) {
  return glm::length(flat(a.transform().position() - b.transform().position()));
}

}  // namespace

// ---------------------------------------------------------------- where to engage

eng::Vec3 Blocking::engagementPoint(const Player& blocker, const Player& defender) {
  const eng::Vec3 d = defender.transform().position();
  const eng::Vec3 f = flat(defender.transform().forward());
  const eng::Vec3 fromHim = flat(blocker.transform().position() - d);
  // A blocker at (1, 0, -0.5) from a defender facing +z is 1.12 m away and about 117 degrees off
  // his front, so it heads for the spot one step sideways and one step ahead. That spot is 45
  // degrees off his front, under SIDE_ANGLE, so from there the straight front point takes over and
  // the path bends round him.
  if (glm::length(fromHim) < SIDE_RANGE && eng::angleBetween(f, fromHim) > SIDE_ANGLE) {
    // Beside or behind him: round to his front on the blocker's own side.
    eng::Vec3 r = flat(defender.transform().right());
    // The sign tells the side: with f along +z it is that of fromHim.x. It keeps the blocker from
    // crossing behind the defender.
    if (!(f.z * fromHim.x - f.x * fromHim.z > 0.0f)) r = -r;
    return d + r + f;
  }
  const eng::Vec3 front = d + f * offsetPursueFromTagetForward;
  if (blocker.speed < MOVING || defender.speed < MOVING) return front;
  // The speeds are added as if the two ran at each other: a 10 m gap at 6 and 4 m/s aims one
  // second of his movement ahead.
  return RoleSteering::leadPoint(blocker.transform().position(), front, defender.velocity(), blocker.speed + defender.speed);
}

bool Blocking::isAtEngagement(const Player& blocker, const Player& defender) {
  const eng::Vec3 fromHim = flat(blocker.transform().position() - defender.transform().position());
  return glm::length(fromHim) < offsetPursueFromTagetForward &&
         eng::angleBetween(flat(defender.transform().forward()), fromHim) < ENGAGE_ANGLE;
}

// ---------------------------------------------------------------- the role

ResistRole::ResistRole() : stateMachine(*this) {}

void ResistRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalResistState::getInstance());
}

void ResistRole::enter(Player& owner) {
  BaseRole::enter(owner);
  stateMachine.setCurrentState(nullptr);
  if (const TeamParameter* parameter = owner.getParameter()) owner.maxSpeed = parameter->o_global_maxSpeedResist;
  if (!owner.isOffensive()) {
    // Each changeRole here is followed by a return or the end of the method, so that one entry
    // does not switch roles twice.
    owner.changeRole(RoleType::TACKLE);
    return;
  }
  stateMachine.initState(ResistPursueState::getInstance());
  const Player* defender = target();
  if (!defender) {
    owner.changeRole(RoleType::WAIT);
    return;
  }
  // His wave is the one attacking: only shadow him.
  if (defender->team && !defender->team->isCompleteWave && defender->isActive) owner.changeRole(RoleType::FAKE_RESIST);
}

void ResistRole::exit() {
  // Undoes what ResistingState::enter set up, since the role can be left in the middle of a hold.
  animationCtrl().stopResist();
  player->enableCollider();
}

void ResistRole::update(float deltaTime) {
  if (!target()) {
    player->changeRole(RoleType::WAIT);
    return;
  }
  StateMachineRole::update(deltaTime);
}

void ResistRole::onMessage(const Telegram& telegram) { reactThenForward(telegram); }

void ResistPursueState::enter(ResistRole& role) {
  role.animationCtrl().stopResist();
  role.animationCtrl().blendRun();
  role.timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.3f));
  role.timeRegulator.forceReady();
}

void ResistPursueState::update(ResistRole& role, float deltaTime) {
  Player& b = *role.player;
  Player& d = *role.target();
  // Speed and heading are renewed on the timer, while facing and the engagement test run every
  // frame.
  if (role.timeRegulator.isReady(deltaTime)) {
    role.speed() = b.maxSpeed;
    const eng::Vec2 h = RoleSteering::groundHeading(role.transform().position(), Blocking::engagementPoint(b, d));
    if (h != eng::Vec2{0.0f}) role.direction() = h;
  }
  const PlayerState his = d.getPlayerState();
  // Returning here also holds back the handshake while he is down. Once he is up, the next timer
  // tick restores the speed.
  if (groundDistance(b, d) < ResistRole::WAIT_NEAR && (his == PlayerState::ATTACKING || his == PlayerState::STAND_UP)) {
    role.speed() = 0.0f;
    role.animationCtrl().blendIdle();
    return;
  }
  role.animationCtrl().blendRun();
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  if (!Blocking::isAtEngagement(b, d)) return;
  // The state changes before the message goes out: ResistingState::enter clears canResist, so an
  // answer arriving during the send would otherwise be lost.
  role.stateMachine.changeState(ResistingState::getInstance());
  MessageDispatcher::sendMessage(&b, &d, MessageType::MSG_RESIST_YOU);
}

void ResistPursueState::onMessage(ResistRole& role, const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_TEAM_GO_TACKLE) role.player->changeRole(RoleType::TACKLE);
}

void ResistingState::enter(ResistRole& role) {
  role.animationCtrl().blendResist();
  role.speed() = 0.0f;
  role.canResist = false;
  role.timeStartResist = eng::Time::time();
  role.hasFaceTarget = false;
  const Player& d = *role.target();
  // Sampled once, so the slide has a fixed end even if the defender turns.
  role.targetFacePos = d.transform().position() + flat(d.transform().forward()) * ResistRole::offsetPursueFromTagetForward;
  role.player->disableCollider();
}

void ResistingState::update(ResistRole& role, float deltaTime) {
  if (!role.canResist) {
    // The timeout applies until the answer comes; after that nothing in this state ends the hold.
    if (eng::Time::time() - role.timeStartResist > ResistRole::HANDSHAKE_TIME)
      role.stateMachine.changeState(ResistPursueState::getInstance());
    return;
  }
  if (role.hasFaceTarget) return;
  eng::Transform& self = role.transform();
  const eng::Vec3 at = self.position();
  // Covers a share of the remaining way each frame, about 8% at 60 frames a second. The clamp
  // stops a long frame from overshooting: 0.3 s would give 1.5.
  self.setPosition(at + eng::clamp01(kSlideRate * deltaTime) * (role.targetFacePos - at));
  const eng::Vec3 toHim = flat(role.target()->transform().position() - self.position());
  role.smoothFaceDirection(toHim, deltaTime * kTurnRate);
  role.hasFaceTarget = glm::length(role.targetFacePos - self.position()) < ResistRole::SETTLE_DISTANCE &&
                       eng::angleBetween(flat(self.forward()), toHim) < ResistRole::SETTLE_ANGLE;
}

void ResistingState::exit(ResistRole& role) {
  role.animationCtrl().stopResist();
  role.player->enableCollider();
}

void ResistingState::onMessage(ResistRole& role, const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_CAN_RESIST) role.canResist = true;
}

}  // namespace game
