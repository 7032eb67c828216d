/*
 * Runs a defender who covers the receiver held in target(). update hands each frame to a state
 * machine that begins with a loose jog or walk and goes on to pursuit; both chasing states share
 * chase, which re-aims on a timer, caps the pace near the receiver and drops to slow following
 * when he side-steps. Telegrams can start the medium-pace follow or swap the role. The states
 * share one timeRegulator, so each sets its own period on entry, while timeCount limits only the
 * medium-pace follow.
 */
#include "game/players/roles/ManMarkRole.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/Telegram.h"
#include "game/players/Player.h"
#include "game/players/roles/PassingShowRole.h"
#include "game/players/roles/PassRoleMotion.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"
#include "game/team/TeamParameter.h"

namespace game {

using PassRoleMotion::groundDistance;

namespace {
constexpr float kTurnRate = 10.0f;
constexpr float kPursueAimPeriod = 0.3f;
constexpr float kFollowAimPeriod = 0.2f;
}  // namespace

ManMarkRole::ManMarkRole() : stateMachine(*this) {}

void ManMarkRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalManMarkState::getInstance());
}

void ManMarkRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // Cleared first so that the state left over from an earlier spell is not still current while the
  // fields below are set up.
  stateMachine.setCurrentState(nullptr);
  followSpeed = 0.0f;
  if (Team* team = owner.team) {
    std::vector<Player*>& marks = team->manMarks;
    // The search keeps a marker from being listed twice when the role is entered again; exit takes
    // him out.
    if (std::find(marks.begin(), marks.end(), &owner) == marks.end()) marks.push_back(&owner);
  }
  // The link is made both ways, so the receiver's own target is now his marker.
  if (Player* receiver = target()) receiver->target = &owner;
  if (const TeamParameter* parameter = owner.getParameter()) {
    // Without team parameters the period and maxSpeed keep the values they had.
    timeCount.setTimePeriod(eng::Random::range(parameter->d_pass_manMarkMidFollowTime.x, parameter->d_pass_manMarkMidFollowTime.y));
    owner.maxSpeed = parameter->d_pass_maxSpeedManMark;
  }
  timeCount.reset();
  // Comes last because entering the state already computes a heading from the target.
  stateMachine.initState(ManMarkWaitRunPosState::getInstance());
}

void ManMarkRole::exit() {
  if (Team* team = player->team) std::erase(team->manMarks, player);
}

void ManMarkRole::update(float deltaTime) { stateMachine.update(deltaTime); }

void ManMarkRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // The base handler may have moved the player to another role, and then this one must not react.
  if (!isCurrent()) return;
  switch (telegram.message) {
    case MessageType::MSG_TEAM_GO_TACKLE: AfterReceivedSlowFollowRole::closeInOnCatcher(*player); break;
    case MessageType::MSG_MID_FOLLOW_RUNPOS: stateMachine.changeState(ManMarkMidSpeedFollowState::getInstance()); break;
    case MessageType::MSG_TEAM_GO_RESIST: player->changeRole(RoleType::RESIST); break;
    default: break;
  }
}

// Needs a target; calculateDirection checks for one before calling. The side comes from the
// receiver's facing, but the offset from his running direction. With him at the origin facing and
// running along +z and the holder towards +x, h is (0, 1), n is (1, 0) and n - h is (1, -1), so
// the spot is (0.5, 0, -0.5). Without a holder the test is 0 and the other side is taken.
eng::Vec3 ManMarkRole::markingPoint() const {
  const Player& receiver = *target();
  const eng::Vec3 r = receiver.transform().position();
  const Player* holder = player->getBallHolder();
  const eng::Vec3 u = holder ? eng::safeNormalize(holder->transform().position() - r) : eng::Vec3{0.0f};
  const eng::Vec3 f = receiver.transform().forward();
  const eng::Vec2 h = eng::safeNormalize(receiver.direction);
  const eng::Vec2 n = eng::safeNormalize(eng::Vec2{h.y, -h.x});
  // Behind him, on the side he has the ball holder.
  const eng::Vec2 offset = u.x * f.z - u.z * f.x > 0.0f ? n - h : -h - n;
  return r + eng::Vec3{offset.x, 0.0f, offset.y} * MARK_OFFSET;
}

eng::Vec2 ManMarkRole::calculateDirection() const {
  if (!target()) return direction();
  const eng::Vec2 heading = PassRoleMotion::groundHeading(transform().position(), markingPoint());
  // A zero heading means he already stands on the spot, and he then keeps his course.
  return glm::dot(heading, heading) > 0.0f ? heading : direction();
}

bool ManMarkRole::holdToReceiverPace() {
  const Player* receiver = target();
  if (!receiver) return false;
  if (groundDistance(receiver->transform().position(), transform().position()) >= slowDown_DistancFromTarget) return false;
  // Only ever lowers the speed; a receiver who stops brings the marker to a stop too.
  speed() = std::min(speed(), receiver->speed);
  return true;
}

// The pace is restored only when the aim is due, but the cap runs every frame. Up close the marker
// therefore slows with the receiver at once and speeds up again only at the next aim.
bool ManMarkRole::chase(float pace, float deltaTime) {
  if (timeRegulator.isReady(deltaTime)) {
    speed() = pace;
    direction() = calculateDirection();
  }
  if (!holdToReceiverPace() || !isReceiverSideStepping()) return false;
  stateMachine.changeState(ManMarkSlowFollowState::getInstance());
  return true;
}

bool ManMarkRole::isReceiverSideStepping() const {
  return target() && target()->getPlayerState() == PlayerState::RUNPOS_LEFT_RIGHT;
}

// ---------------------------------------------------------------- the loose start

void ManMarkWaitRunPosState::enter(ManMarkRole& role) {
  // The walk ends after 2.5 to 3 seconds even if the receiver never gets past him.
  role.timeRegulator.setTimePeriod(eng::Random::range(2.5f, 3.0f));
  role.timeRegulator.reset();
  if (role.player->posType == PosType::MIDDLE) {
    role.speed() = eng::Random::range(1.5f, 2.0f);
    role.animationCtrl().blendSlowRun();
  } else {
    role.speed() = eng::Random::range(0.5f, 1.0f);
    role.animationCtrl().blendWalk();
  }
  // Aimed once here; update leaves the heading alone.
  role.direction() = role.calculateDirection();
}

void ManMarkWaitRunPosState::update(ManMarkRole& role, float deltaTime) {
  const Player* receiver = role.target();
  // A receiver already past him is chased at once.
  const bool behind =
      receiver && glm::dot(role.transform().forward(), receiver->transform().position() - role.transform().position()) < 0.0f;
  if (role.timeRegulator.isReady(deltaTime) || behind) role.stateMachine.changeState(ManMarkPursueState::getInstance());
}

// ---------------------------------------------------------------- pursuit and following

void ManMarkPursueState::enter(ManMarkRole& role) {
  role.animationCtrl().blendRun();
  role.timeRegulator.setTimePeriod(kPursueAimPeriod);
  role.timeRegulator.forceReady();
}

void ManMarkPursueState::update(ManMarkRole& role, float deltaTime) {
  // True means the state has already changed, so this one must do nothing more.
  if (role.chase(role.player->maxSpeed, deltaTime)) return;
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

void ManMarkSlowFollowState::enter(ManMarkRole& role) {
  role.timeRegulator.setTimePeriod(kFollowAimPeriod);
  role.timeRegulator.forceReady();
  role.animationCtrl().blendWalk();
}

// Has no way out of its own: the marker stays here until a telegram or a role change moves him on,
// even if the receiver stops side-stepping.
void ManMarkSlowFollowState::update(ManMarkRole& role, float deltaTime) {
  if (role.timeRegulator.isReady(deltaTime)) {
    role.direction() = role.calculateDirection();
    role.speed() = role.target() ? role.target()->speed : 0.0f;
  }
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

void ManMarkMidSpeedFollowState::enter(ManMarkRole& role) {
  role.timeRegulator.setTimePeriod(kFollowAimPeriod);
  role.timeRegulator.forceReady();
  role.animationCtrl().blendSlowRun();
  role.timeCount.reset();
}

void ManMarkMidSpeedFollowState::update(ManMarkRole& role, float deltaTime) {
  // Checked before the time limit, so a side-step up close wins over the return to pursuit.
  if (role.chase(role.player->midSpeed, deltaTime)) return;
  if (role.timeCount.isReady(deltaTime)) {
    role.stateMachine.changeState(ManMarkPursueState::getInstance());
    return;
  }
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

}  // namespace game
