/*
 * Runs the deep defender as a small state machine chosen on entry from the match situation:
 * kick-off, run or pass. The chosen state steers through the role's shared target, targetPos,
 * startPos and speed, and hands the player over by changing his role. Messages reach the role
 * first, which may switch role at once, and go on to the state only if it did not. The regulator
 * timeRegulator is shared too, so each state sets its own period on entering.
 */
#include "game/players/roles/ZoneDefenseRole.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/players/roles/PassRoleMotion.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

using PassRoleMotion::groundDistance;
using PassRoleMotion::groundHeading;

namespace {

constexpr float kTurnRate = 10.0f;
constexpr float kWatchTurnRate = 5.0f;
constexpr float kKickOffCheckPeriod = 0.5f;
constexpr float kPassStatePeriod = 2.0f;
// Closer than this to his spot he is on it.
constexpr float kOnTheSpot = 0.01f;
// Run and slow run above 4 and 2 m/s, walk above 0.1, else stand.
constexpr PassRoleMotion::PaceBands kMirrorPace{4.0f, 2.0f, 0.1f, false};

const Stadium* stadiumOf(const Player& p) { return p.team ? p.team->stadium : nullptr; }

}  // namespace

ZoneDefenseRole::ZoneDefenseRole() : stateMachine(*this) {}

void ZoneDefenseRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalZoneDefenseState::getInstance());
}

void ZoneDefenseRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // Drops the state left from an earlier stint, so the early return below leaves the role with no
  // state to run.
  stateMachine.setCurrentState(nullptr);
  isIdle = false;
  targetPos = startPos = transform().position();
  timeRegulator.reset();
  extraTimeRegulator.reset();
  target() = owner.getBallHolder();
  const Stadium* s = stadiumOf(owner);
  // In the tutorial the deep man only stands there.
  if (!s || isTutorialRunning()) return;
  // The kick-off is tested first because the offence's play type matters only outside it.
  if (s->gameStep == GameStep::KICK_OFF)
    stateMachine.initState(ZoneDefenseKickOffState::getInstance());
  else if (s->offensiveType == OffensiveType::RUN)
    stateMachine.initState(ZoneDefenseRunOffenseState::getInstance());
  else
    stateMachine.initState(ZoneDefensePassOffenseState::getInstance());
}

void ZoneDefenseRole::update(float deltaTime) { stateMachine.update(deltaTime); }

void ZoneDefenseRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // The base handler may itself have led to a role change; a role no longer current must not act
  // on the message. The cases below that change role return for the same reason, before the state
  // machine sees the telegram.
  if (!isCurrent()) return;
  switch (telegram.message) {
    case MessageType::MSG_CHANGE_BALL_HOLDER: target() = telegram.sender; break;
    case MessageType::MSG_TEAM_GO_TACKLE:
    case MessageType::MSG_GO_TACKLE: player->changeRole(RoleType::TACKLE); return;
    case MessageType::MSG_TEAM_GO_RESIST: player->changeRole(RoleType::WAIT); return;
    default: break;
  }
  stateMachine.handleMessage(telegram);
}

// Works along z from the scrimmage line in the offence's attacking direction. With the line at z =
// 10, attackSign 1 and a 30-yard range, 40 yards are about 36.6 m, giving 46.6; an end zone middle
// at z = 45 caps that to 45. When attackSign is negative the cap is a lower bound, hence max.
// Without an opponent or stadium the defender keeps his present z.
float ZoneDefenseRole::passDefenceDepth() const {
  const Team* own = player->team;
  const Team* offence = own ? own->opponent : nullptr;
  const Stadium* s = stadiumOf(*player);
  if (!offence || !s) return transform().position().z;
  const float range = offence->isUserTeam ? MatchHooks::career().userMaxPassDistance()
                                          : offence->parameter.o_pass_QBMaxPassDistance;
  const float sign = offence->attackSign();
  const float depth = s->scrimmageLine + sign * MathHelper::yard2meter(range + DEPTH_MARGIN_YARDS);
  const eng::Rect& endZone = offence->getEndZone();
  const float middle = endZone.y + endZone.height * 0.5f;
  return sign > 0.0f ? std::min(depth, middle) : std::max(depth, middle);
}

void ZoneDefenseRole::runTo(const eng::Vec3& point) {
  targetPos = point;
  startPos = transform().position();
  isIdle = false;
  direction() = groundHeading(startPos, targetPos);
  speed() = player->maxSpeed;
  animationCtrl().blendRun();
}

// ---------------------------------------------------------------- after the kick-off

void ZoneDefenseKickOffState::enter(ZoneDefenseRole& role) {
  role.timeRegulator.setTimePeriod(kKickOffCheckPeriod);
  role.timeRegulator.reset();
  role.speed() = 0.0f;
  role.animationCtrl().blendIdle();
}

void ZoneDefenseKickOffState::update(ZoneDefenseRole& role, float deltaTime) {
  if (!role.timeRegulator.isReady(deltaTime)) return;
  const Player* carrier = role.target();
  const Stadium* s = stadiumOf(*role.player);
  if (!carrier || !s || !s->currentCtrlTeam) return;
  const float z = carrier->getPosZ();
  // Midfield is z = 0, and which side counts as past it depends on the way the team in control
  // attacks: below zero for BACK, above zero otherwise.
  const bool pastMidfield = s->currentCtrlTeam->attackDirection == AttackDirection::BACK ? z < 0.0f : z > 0.0f;
  if (pastMidfield) role.player->changeRole(RoleType::TACKLE);
}

// ---------------------------------------------------------------- against a run

void ZoneDefenseRunOffenseState::enter(ZoneDefenseRole& role) {
  role.timeRegulator.setTimePeriod(AIM_PERIOD);
  role.timeRegulator.reset();
  role.animationCtrl().blendIdle();
  role.extraTimeRegulator.reset();
}

void ZoneDefenseRunOffenseState::update(ZoneDefenseRole& role, float deltaTime) {
  Player& p = *role.player;
  const Stadium* s = stadiumOf(p);
  // The extra point is tested before isActive, so even an active defender waits out
  // extraTimeRegulator before he rushes.
  if (s && s->gameStep == GameStep::EXTRA_POINT) {
    if (role.extraTimeRegulator.isReady(deltaTime)) p.changeRole(RoleType::TACKLE);
    return;
  }
  if (p.isActive) {
    p.changeRole(RoleType::TACKLE);
    return;
  }
  const Player* carrier = role.target();
  const eng::Vec3 at = role.transform().position();
  if (carrier && role.timeRegulator.isReady(deltaTime)) {
    // Straight across, level with the carrier.
    const eng::Vec3 aim{carrier->transform().position().x, 0.0f, at.z};
    // The speed is what closes the sideways gap in one aim period: 1 m over 0.2 s asks for 5 m/s,
    // capped at maxSpeed. A gap of 0.05 m gives 0.25 m/s, under the 0.5 limit, so he keeps his
    // heading instead of twitching round over a tiny offset.
    role.speed() = std::clamp(groundDistance(at, aim) / AIM_PERIOD, 0.0f, p.maxSpeed);
    if (role.speed() > 0.5f) role.direction() = groundHeading(at, aim);
    PassRoleMotion::blendByPace(role.animationCtrl(), role.speed(), kMirrorPace);
  }
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  if (!carrier || !p.team) return;
  const eng::Vec3 him = carrier->transform().position();
  // Tested on every update, not just when he aims. Either test is enough: a carrier 20 m aside but
  // 0.5 m off in z still triggers the rush, because he is about to run past.
  if (groundDistance(him, at) < ZoneDefenseRole::JOIN_DISTANCE || std::abs(him.z - at.z) < ZoneDefenseRole::JOIN_DEPTH) {
    eng::Log::debug("start player wave", eng::LogLevel::Info);
    Team& team = *p.team;
    // The wave's call sends him to tackle; without a later wave he goes alone.
    if (!team.startPlayerWave(p.indexInTeam) && role.isCurrent()) {
      eng::Log::debug("no defense in wave???");
      p.changeRole(RoleType::TACKLE);
    }
  }
}

// ---------------------------------------------------------------- against a pass

void ZoneDefensePassOffenseState::enter(ZoneDefenseRole& role) {
  role.timeRegulator.setTimePeriod(kPassStatePeriod);
  role.timeRegulator.reset();
  role.runTo(eng::Vec3{0.0f, 0.0f, role.passDefenceDepth()});
}

void ZoneDefensePassOffenseState::update(ZoneDefenseRole& role, float deltaTime) {
  if (!role.isIdle) {
    // The second test ends a run within a centimetre of the spot, for instance one that begins on
    // it. Arrival sets isIdle, so the block below already turns him towards the ball holder in the
    // same update.
    if (role.isArriveDestination(role.startPos, role.targetPos) ||
        groundDistance(role.transform().position(), role.targetPos) < kOnTheSpot) {
      role.isIdle = true;
      role.animationCtrl().blendIdle();
      role.speed() = 0.0f;
    } else {
      role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
    }
  }
  if (role.isIdle) {
    if (const Player* holder = role.player->getBallHolder())
      role.smoothFaceDirection(holder->transform().position() - role.transform().position(), deltaTime * kWatchTurnRate);
  }
}

void ZoneDefensePassOffenseState::onMessage(ZoneDefenseRole& role, const Telegram& telegram) {
  if (telegram.message != MessageType::MSG_WILL_RECEIVE_BALL || !telegram.extraInfo) return;
  Player& p = *role.player;
  // On the user's side the user takes the deep man to go for the ball himself.
  if (p.isUserControlled()) {
    p.changeRole(RoleType::USER);
    return;
  }
  const float x = telegram.extraInfo->x;
  // Compared with the spot he is heading for, not with where he stands, so a run under way is not
  // restarted for nearly the same place. With targetPos.x at 0, a catch at x = 1.5 changes nothing
  // and one at x = 3 sends him to x = 3 at the same depth.
  if (std::abs(x - role.targetPos.x) > ZoneDefenseRole::SLIDE_THRESHOLD)
    role.runTo(eng::Vec3{x, 0.0f, role.targetPos.z});
}

}  // namespace game
