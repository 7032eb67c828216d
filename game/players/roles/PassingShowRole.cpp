/*
 * Moves the players who are not going for a thrown ball, then the defenders who close in after the
 * catch. PassingShowRole copies the receiver, landing point and flight time from the team on
 * entry, and its states work from those copies; a state that has nothing to run for falls back to
 * watching the ball. A tackle telegram hands the defender to AfterReceivedSlowFollowRole, which
 * chases the carrier's predicted position for a short time and then switches to the tackle role.
 */
#include "game/players/roles/PassingShowRole.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/players/PassingShowType.h"
#include "game/players/Player.h"
#include "game/players/roles/PassRoleMotion.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

using PassRoleMotion::groundDistance;
using PassRoleMotion::groundHeading;

namespace {
constexpr float kTurnRate = 10.0f;
constexpr float kLookTurnRate = 2.0f;
constexpr float kPaceRate = 2.0f;
// Run and slow run above 3.5 and 2.5 m/s, walk above 0.1, else stand.
constexpr PassRoleMotion::PaceBands kFollowPace{3.5f, 2.5f, 0.1f, false};
}  // namespace

// ---------------------------------------------------------------- watching the ball

PassingShowRole::PassingShowRole() : stateMachine(*this) {}

void PassingShowRole::enter(Player& owner) {
  BaseRole::enter(owner);
  stateMachine.setCurrentState(nullptr);
  timeRegulator.reset();
  targetSpeed = 0.0f;
  const Team* team = owner.team;
  receiver = nullptr;
  // The own team's receiver comes first, and the opponent's is used only when there is none, so
  // attackers and defenders can both follow the same man.
  if (team) receiver = team->passReceiver ? team->passReceiver : (team->opponent ? team->opponent->passReceiver : nullptr);
  // Set before the state is chosen, since its enter already reads the landing point and flight
  // time.
  ballDestination = team ? team->ballDestination : transform().position();
  ballFlyTime = team ? team->ballFlyTime : 0.0f;
  switch (static_cast<PassingShowType>(owner.passingShowType)) {
    case PassingShowType::SLOW_RUN_TO_BALL: stateMachine.initState(PassingShowSlowRunToBallState::getInstance()); break;
    case PassingShowType::FOLLOW_RECEIVER: stateMachine.initState(PassingShowFollowReceiverState::getInstance()); break;
    default: stateMachine.initState(PassingShowLookBallState::getInstance()); break;
  }
}

void PassingShowRole::update(float deltaTime) { stateMachine.update(deltaTime); }

void PassingShowRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // The base handler may already have changed the role; a second change from here would override
  // it.
  if (!isCurrent()) return;
  switch (telegram.message) {
    case MessageType::MSG_TEAM_GO_TACKLE: AfterReceivedSlowFollowRole::closeInOnCatcher(*player); break;
    case MessageType::MSG_TEAM_GO_RESIST: player->changeRole(RoleType::RESIST); break;
    default: break;
  }
}

void PassingShowLookBallState::enter(PassingShowRole& role) {
  role.animationCtrl().blendIdle();
  role.speed() = 0.0f;
  const eng::Vec2 toBall = groundHeading(role.transform().position(), role.ballDestination);
  // Standing on the spot already: keep looking the way he looks.
  if (glm::dot(toBall, toBall) > 0.0f) role.direction() = toBall;
}

void PassingShowLookBallState::update(PassingShowRole& role, float deltaTime) {
  role.smoothFaceCurrentDirection(deltaTime * kLookTurnRate);
}

void PassingShowSlowRunToBallState::enter(PassingShowRole& role) {
  const eng::Vec3 at = role.transform().position();
  const float d = groundDistance(at, role.ballDestination);
  // Near enough from the start, so he never sets off. The return keeps the run below from
  // overwriting the standing pose and zero speed.
  if (d <= PassingShowRole::LOOK_DISTANCE) {
    role.stateMachine.changeState(PassingShowLookBallState::getInstance());
    return;
  }
  const float mid = role.player->midSpeed;
  // Aims to reach the edge of the LOOK_DISTANCE circle as the ball lands. From 10 m away with 3 s
  // of flight he has 6 m to cover and runs at 2 m/s. With 1 s left and a midSpeed of 3, 6 m is out
  // of reach and he runs at 3.
  role.speed() = std::min(mid, PassRoleMotion::arrivalSpeed(d - PassingShowRole::LOOK_DISTANCE, role.ballFlyTime, mid, mid));
  role.direction() = groundHeading(at, role.ballDestination);
  PassRoleMotion::blendByPace(role.animationCtrl(), role.speed(), PassRoleMotion::kCatchPace);
}

void PassingShowSlowRunToBallState::update(PassingShowRole& role, float deltaTime) {
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  if (groundDistance(role.transform().position(), role.ballDestination) <= PassingShowRole::LOOK_DISTANCE)
    role.stateMachine.changeState(PassingShowLookBallState::getInstance());
}

void PassingShowFollowReceiverState::enter(PassingShowRole& role) {
  // update dereferences the receiver without a check, so this state must not be kept without one.
  if (!role.receiver) {
    role.stateMachine.changeState(PassingShowLookBallState::getInstance());
    return;
  }
  role.timeRegulator.setTimePeriod(AIM_PERIOD);
  role.timeRegulator.forceReady();
}

void PassingShowFollowReceiverState::update(PassingShowRole& role, float deltaTime) {
  const Player& receiver = *role.receiver;
  if (role.timeRegulator.isReady(deltaTime)) {
    const eng::Vec3 at = role.transform().position();
    const eng::Vec3 him = receiver.transform().position();
    role.direction() = groundHeading(at, him);
    role.targetSpeed = role.player->maxSpeed;
    // Up close his speed is matched at once instead of eased, so the follower does not run into
    // him.
    if (groundDistance(at, him) < PassingShowRole::FOLLOW_DISTANCE) role.speed() = role.targetSpeed = receiver.speed;
    PassRoleMotion::blendByPace(role.animationCtrl(), role.targetSpeed, kFollowPace);
  }
  // Closes a share of the gap each frame: at 0.1 s per frame, 20 percent. The clamp stops a long
  // frame from overshooting the target speed.
  role.speed() += eng::clamp01(kPaceRate * deltaTime) * (role.targetSpeed - role.speed());
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

// ---------------------------------------------------------------- closing in on the catcher

void AfterReceivedSlowFollowRole::closeInOnCatcher(Player& defender) {
  // Must precede the role change, because the new role's enter aims at the target.
  defender.target = defender.getBallHolder();
  defender.changeRole(RoleType::AFTER_RECEIVE_SLOW_FOLLOW);
}

// Estimates the meeting time as the distance over both top-line speeds added together, then leads
// the carrier by that time. At 10 m, with 6 and 4 m/s, that is 1 s, so a carrier crossing at 4 m/s
// is led by 4 m. If neither moves the lead is zero, and without a carrier or a usable heading the
// old course stays.
void AfterReceivedSlowFollowRole::aim() {
  const Player* carrier = target();
  if (!carrier) return;
  const eng::Vec3 at = transform().position();
  const eng::Vec3 him = carrier->transform().position();
  const float closing = player->maxSpeed + carrier->speed;
  const float t = closing > 0.0f ? glm::length(him - at) / closing : 0.0f;
  const eng::Vec2 heading = groundHeading(at, him + carrier->velocity() * t);
  if (glm::dot(heading, heading) > 0.0f) direction() = heading;
}

void AfterReceivedSlowFollowRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = owner.midSpeed;
  aim();
  animationCtrl().blendSlowRun();
  // Restarted on each entry, or a second spell would go straight to the tackle.
  timeFlag = 0.0f;
  timeRegulator.reset();
}

void AfterReceivedSlowFollowRole::update(float deltaTime) {
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
  // Tested before the time is added, so the switch comes one update after the limit is reached:
  // with 0.25 s frames, four fill the second and the fifth tackles.
  if (timeFlag >= timeSlowFollow) {
    player->changeRole(RoleType::TACKLE);
    return;
  }
  timeFlag += deltaTime;
  if (timeRegulator.isReady(deltaTime)) {
    aim();
    speed() = player->midSpeed;
  }
}

void AfterReceivedSlowFollowRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  if (!isCurrent() || telegram.message != MessageType::MSG_RESIST_YOU) return;
  // The answer goes out while this role is still current; only then is he blocked.
  MessageDispatcher::sendMessage(player, telegram.sender, MessageType::MSG_CAN_RESIST);
  player->changeRole(RoleType::BLOCKED);
}

}  // namespace game
