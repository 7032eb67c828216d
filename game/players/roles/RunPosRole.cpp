// The route runner itself: entering and leaving, the drawn route, the flag and the shared
// counts, and its two states. How it picks headings and spots is in RunPosSpots.cpp.
#include "game/players/roles/RunPosRole.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/players/roles/PassRoleMotion.h"
#include "game/players/roles/SharedRoleCounters.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"
#include "game/team/TeamParameter.h"

namespace game {

using PassRoleMotion::groundDistance;
using PassRoleMotion::groundHeading;

namespace {

// Multiplied by the frame time, these give the share of the gap closed in one frame. For pace the
// share is clamped to 1, so a frame of 0.1 s or longer jumps straight to the wanted speed.
constexpr float kTurnRate = 10.0f;
constexpr float kPaceRate = 10.0f;

bool hasRoute(const Player& p) { return p.runPath && !p.runPath->empty(); }

// A heading that has vanished (standing on the point) keeps the one he runs along.
void steer(RunPosRole& role, const eng::Vec2& heading) {
  if (glm::dot(heading, heading) > 0.0f) role.direction() = heading;
}

// Past `point`, judged from `from`: on the far side of the line through it square to the way.
bool hasPassed(const eng::Vec3& at, const eng::Vec3& from, const eng::Vec3& point) {
  // With from at z = 0 and the point at z = 10, standing at z = 12 gives 2 * -10 = -20, so he is
  // past it; z = 8 gives +20. Exactly on the line the product is 0, which does not count as
  // passed.
  return glm::dot(at - point, from - point) < 0.0f;
}

}  // namespace

RunPosRole::RunPosRole() : stateMachine(*this), timeRegulatorForFlag(eng::Random::range(0.4f, 0.7f)) {}

void RunPosRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalRunPosState::getInstance());
}

// Joins the team's receiver list, then resets everything the two states read. RunPosState is set
// last, when the route, area and speed limit are in place.
void RunPosRole::enter(Player& owner) {
  BaseRole::enter(owner);
  stateMachine.setCurrentState(nullptr);
  Team* team = owner.team;
  if (team) {
    std::vector<Player*>& receivers = team->ballReceivers;
    // The search keeps him from being listed twice. The list's size becomes runPosCount, and a
    // double entry would raise the limit that getRunPosPoint compares against.
    if (std::find(receivers.begin(), receivers.end(), &owner) == receivers.end()) receivers.push_back(&owner);
    RouteCounters::runPosCount = static_cast<int>(receivers.size());
  }
  // The first leg of the route is judged from where he stands now, so prePathPoint must be his own
  // position and not one left from an earlier run.
  prePathPoint = targetPos = transform().position();
  pathIndex = 0;
  flagIndex = MatchHooks::fieldMarkers().showRunPosFlag(owner);
  timeRegulatorForFlag.reset();
  isPresetPathRunOver = isSlowRightFirst = isCompleteOnceSlow = false;
  ballHolder = owner.getBallHolder();
  maxPassDistance = team ? team->maxPassDistance : 0.0f;
  if (const TeamParameter* parameter = owner.getParameter()) owner.maxSpeed = parameter->o_pass_maxSpeedRunPos;
  // Cleared directly and not through countOpen and countOutOfRange: exit has already withdrawn his
  // share, so the shared counts must not move here.
  isPreRunNotReceived = isPreGreen = false;
  // This is a copy, so a later change of the team's rectangle does not reach him until he enters
  // again.
  if (team) curRunPosRect = team->curRunPosRect;
  owner.hasRunPosInRect = false;
  getTargetPosOk = false;
  stateMachine.initState(RunPosState::getInstance());
}

// Takes back what the role added to shared state: the list entry, the flag and both counts. The
// count calls do nothing for a receiver who is not counted, so leaving works from either state.
void RunPosRole::exit() {
  if (Team* team = player->team) std::erase(team->ballReceivers, player);
  MatchHooks::fieldMarkers().hideRunPosFlag(flagIndex);
  flagIndex = -1;
  // A receiver who leaves is neither open nor on his way out of range any more.
  countOpen(false);
  countOutOfRange(false);
}

void RunPosRole::update(float deltaTime) {
  // The tutorial stops the whole state machine, so neither his running nor the timers move on.
  if (isTutorialRunning()) return;
  stateMachine.update(deltaTime);
}

void RunPosRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // Once the base class has handled the message this may no longer be the player's role. Acting on
  // it then could change the role a second time.
  if (!isCurrent()) return;
  switch (telegram.message) {
    // The sender is the new holder, so whoever broadcasts this must send it in the holder's name.
    // The range checks measure from him from now on.
    case MessageType::MSG_CHANGE_BALL_HOLDER: ballHolder = telegram.sender; break;
    case MessageType::MSG_TEAM_GO_TACKLE: player->changeRole(RoleType::TACKLE); break;
    case MessageType::MSG_TEAM_GO_RESIST: player->changeRole(RoleType::RESIST); break;
    default: break;
  }
}

PlayerState RunPosRole::getPlayerState() {
  return stateMachine.isInState(RunPosSlowLeftRightState::getInstance()) ? PlayerState::RUNPOS_LEFT_RIGHT
                                                                          : PlayerState::MOVING;
}

// ---------------------------------------------------------------- the drawn route

bool RunPosRole::isArrivePathPoint() const {
  // Without a route this stays false, so RunPosState never finishes its route phase and keeps
  // steering by the free headings of calculateDirection.
  if (!hasRoute(*player)) return false;
  return hasPassed(transform().position(), prePathPoint, (*player->runPath)[static_cast<std::size_t>(pathIndex)]);
}

bool RunPosRole::isArrivePos(const eng::Vec3& point) const {
  return hasPassed(transform().position(), prePathPoint, point);
}

// With three points and pathIndex 0, two calls move the index to 1 and 2. The third returns true
// and leaves it at 2, so the index never runs past the route.
bool RunPosRole::setNextPathPoint() {
  if (!hasRoute(*player)) return true;
  const auto& route = *player->runPath;
  // The point just passed becomes the start of the next leg, which hasPassed needs to judge the
  // following point.
  prePathPoint = route[static_cast<std::size_t>(pathIndex)];
  if (pathIndex + 1 >= static_cast<int>(route.size())) return true;
  ++pathIndex;
  return false;
}

eng::Vec2 RunPosRole::getTargetDirection() {
  if (!hasRoute(*player)) {
    eng::Log::debug("forget to set path to runposer", eng::LogLevel::Warning);
    return calculateDirection();
  }
  const eng::Vec3& point = (*player->runPath)[static_cast<std::size_t>(pathIndex)];
  // Counted again at each steering tick, because the passer moves and the same point can come into
  // or drop out of his reach.
  countOutOfRange(isBeyondPassRange(point));
  return groundHeading(transform().position(), point);
}

bool RunPosRole::isBeyondPassRange(const eng::Vec3& point) const {
  // The distance runs from the point to the passer, wherever the receiver is. With no known holder
  // nothing is out of range.
  return ballHolder && groundDistance(point, ballHolder->transform().position()) > maxPassDistance;
}

// ---------------------------------------------------------------- the flag and the counts

void RunPosRole::countOpen(bool open) {
  // isPreGreen remembers whether he is in the shared count. Repeated calls with the same value
  // change nothing, so each +1 is matched by at most one -1; countOutOfRange works the same way.
  if (open == isPreGreen) return;
  isPreGreen = open;
  RouteCounters::greenFlagCount += open ? 1 : -1;
}

void RunPosRole::countOutOfRange(bool outOfRange) {
  if (outOfRange == isPreRunNotReceived) return;
  isPreRunNotReceived = outOfRange;
  RouteCounters::runToNotReceivedCount += outOfRange ? 1 : -1;
}

void RunPosRole::updateCoverFlag() {
  FieldMarkersHook& markers = MatchHooks::fieldMarkers();
  // Only a receiver someone marks can be covered, and only he is counted.
  if (!target()) {
    // The flag shows open, but countOpen is not called, so greenFlagCount keeps what his last
    // marked check gave it.
    markers.setRunPosFlagState(flagIndex, true);
    return;
  }
  // Any man marker of the other team covers him, not just his own, and exactly 2.0 away still
  // counts. Without an opposing team he is open.
  bool covered = false;
  const Team* other = player->team ? player->team->opponent : nullptr;
  if (other) {
    const eng::Vec3 at = transform().position();
    for (const Player* marker : other->manMarks)
      if (marker && groundDistance(marker->transform().position(), at) <= COVER_DISTANCE) covered = true;
  }
  markers.setRunPosFlagState(flagIndex, !covered);
  countOpen(!covered);
}

void GlobalRunPosState::update(RunPosRole& role, float deltaTime) {
  if (role.timeRegulatorForFlag.isReady(deltaTime)) role.updateCoverFlag();
}

// ---------------------------------------------------------------- running

void RunPosState::enter(RunPosRole& role) {
  role.animationCtrl().blendRun();
  role.timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.3f));
  // Makes the first update pick a heading at once; otherwise he would run on along the old one for
  // up to 0.3 s.
  role.timeRegulator.forceReady();
}

void RunPosState::update(RunPosRole& role, float deltaTime) {
  // At 0.02 s a frame the share is 0.2: from 0 towards 8 the speed goes to 1.6, then 2.88. This
  // and the turning run every frame, while the heading waits for the timer.
  role.speed() += eng::clamp01(deltaTime * kPaceRate) * (role.player->maxSpeed - role.speed());
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  if (!role.timeRegulator.isReady(deltaTime)) return;
  if (!role.isPresetPathRunOver) {
    if (!role.isArrivePathPoint()) return steer(role, role.getTargetDirection());
    if (role.setNextPathPoint()) {
      // Set before the state change, so that when he next runs he heads for targetPos instead of
      // the finished route.
      role.isPresetPathRunOver = true;
      role.stateMachine.changeState(RunPosSlowLeftRightState::getInstance());
      return;
    }
    return steer(role, role.getTargetDirection());
  }
  // The side-stepping state sets targetPos and prePathPoint before it switches here, and this test
  // depends on both.
  if (!role.isArrivePos(role.targetPos))
    steer(role, groundHeading(role.transform().position(), role.targetPos));
  else
    role.stateMachine.changeState(RunPosSlowLeftRightState::getInstance());
}

// ---------------------------------------------------------------- side-stepping

void RunPosSlowLeftRightState::enter(RunPosRole& role) {
  role.speed() = 0.0f;
  // The first step goes to the side he already faces, and the second one goes the other way.
  role.isSlowRightFirst = glm::dot(role.transform().forward(), eng::kRight) > 0.0f;
  role.isCompleteOnceSlow = false;
  role.direction() = eng::Vec2{role.isSlowRightFirst ? 1.0f : -1.0f, 0.0f};
  role.timeRegulator.setTimePeriod(eng::Random::range(1.0f, 2.0f));
  role.timeRegulator.reset();
  role.animationCtrl().blendWalk();
  Player& p = *role.player;
  if (!p.hasRunPosInRect) {
    const eng::Rect& r = role.curRunPosRect;
    const float z = p.getPosZ();
    // Only the edge he enters by is tested. With y = 0 and height 15, attacking forward needs z >=
    // 0 and attacking back needs z <= 15. Once true it stays true until the role is entered again.
    p.hasRunPosInRect = p.getAttackDireciton() == AttackDirection::FORWARD ? z >= r.y : z <= r.y + r.height;
  }
}

void RunPosSlowLeftRightState::update(RunPosRole& role, float deltaTime) {
  role.speed() += eng::clamp01(deltaTime * kPaceRate) * (RunPosRole::SLOW_SPEED - role.speed());
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  const bool due = role.timeRegulator.isReady(deltaTime);
  if (!role.isCompleteOnceSlow) {
    if (!due) return;
    role.timeRegulator.setTimePeriod(eng::Random::range(1.0f, 2.0f));
    role.isCompleteOnceSlow = true;
    role.direction() = -role.direction();
    role.speed() = 0.0f;
    return;
  }
  // With nobody open there is no point waiting for the second step to finish.
  if (!due && RouteCounters::greenFlagCount != 0) return;
  Player& p = *role.player;
  // The new leg must be complete before the switch: where he runs to, and where he starts from.
  // With an old prePathPoint, isArrivePos would judge the spot from the wrong side.
  role.targetPos = role.getRunPosPoint();
  role.prePathPoint = role.transform().position();
  role.stateMachine.changeState(RunPosState::getInstance());
  if (p.target) MessageDispatcher::sendMessage(&p, p.target, MessageType::MSG_MID_FOLLOW_RUNPOS);
}

}  // namespace game
