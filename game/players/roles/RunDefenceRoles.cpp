/*
 * Steers defenders until they are ready to tackle. On entry a role sets its pace and clip, and
 * those with an update then correct the heading, some of them on a randomised timer. A timer, a
 * finished route, a short distance or a message hands the player over to the TACKLE role, while a
 * blocker's MSG_RESIST_YOU goes to acceptBlock in the roles that let themselves be held. Changing
 * role replaces the running one, so code after a change must not go on steering.
 */
#include "game/players/roles/RunDefenceRoles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/Telegram.h"
#include "game/players/Player.h"
#include "game/players/roles/BlockRoles.h"
#include "game/players/roles/RoleSteering.h"
#include "game/presentation/AnimationController.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

constexpr float kTurnRate = 10.0f;
constexpr float kArriveTime = 0.2f;  // the linebacker slows so as to reach its spot in this

float tackleSpeedOf(const Player& p) {
  const TeamParameter* parameter = p.getParameter();
  return parameter ? parameter->d_global_maxSpeedTackle : p.maxSpeed;
}

void headFor(BaseRole& role, const eng::Vec3& point) {
  const eng::Vec2 h = RoleSteering::groundHeading(role.transform().position(), point);
  // A zero heading means the player is on the point; the old direction is kept so that it still
  // has one to face.
  if (h != eng::Vec2{0.0f}) role.direction() = h;
}

bool isSideSlot(const Player& p) { return p.indexInTeam == 0 || p.indexInTeam == Team::PLAYER_COUNT - 1; }

}  // namespace

// ---------------------------------------------------------------- linebacker

void LBRole::enter(Player& owner) {
  BaseRole::enter(owner);
  if (const Player* holder = owner.getBallHolder()) headFor(*this, holder->transform().position());
  speed() = eng::Random::range(0.5f, 1.0f);
  animationCtrl().blendWalk();
  // Keeps the index inside the table: seven repeats use the last factor, 0.3.
  const int repeats = std::clamp(FormationController::repeatCount, 0, static_cast<int>(diffcultyFactor.size()) - 1);
  // After two repeats the factor is 0.6, so the read takes 0.48 to 0.9 s instead of 0.8 to 1.5 s.
  timeRegulator.setTimePeriod(eng::Random::range(0.8f, 1.5f) * diffcultyFactor[static_cast<std::size_t>(repeats)]);
  timeRegulator.reset();
  isToRunToPos = false;
  const Team* offence = owner.team ? owner.team->opponent : nullptr;
  const float x = transform().position().x;
  // Within 1 m of the middle a linebacker belongs to neither side and goes on to tackle.
  if (!owner.isActive && offence && std::fabs(x) > 1.0f) {
    // The linebacker on the side away from the run drops back.
    const bool right = offence->isRunRightAttack;
    const bool awaySide = right ? x < 0.0f : x > 0.0f;
    // Right and left swap with the direction of attack. For a run to the right, a linebacker at x
    // = -5 drops back against a FORWARD offence and tackles against the other.
    isToRunToPos = offence->attackDirection == AttackDirection::FORWARD ? awaySide : !awaySide;
  }
}

void LBRole::update(float deltaTime) {
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
  if (timeRegulator.isReady(deltaTime)) player->changeRole(isToRunToPos ? RoleType::LB_RUN_TO_POS : RoleType::TACKLE);
}

void LBRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // The base handler may already have changed the role; reacting after that would override the
  // change.
  if (!isCurrent()) return;
  switch (telegram.message) {
    case MessageType::MSG_GO_TACKLE: player->changeRole(RoleType::TACKLE); break;
    case MessageType::MSG_RB_RECEIVED_BALL:
      // An active linebacker cuts its read short; the others let the timer run out.
      if (player->isActive) player->changeRole(RoleType::TACKLE);
      break;
    case MessageType::MSG_RESIST_YOU: acceptBlock(*player, telegram.sender); break;
    default: break;
  }
}

// ---------------------------------------------------------------- linebacker dropping back

void LBRunToPosRole::enter(Player& owner) {
  BaseRole::enter(owner);
  timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.3f));
  timeRegulator.forceReady();
  // The two outer slots release their blocker on leaving, so that it does not go on chasing them
  // downfield.
  if (isSideSlot(owner))
    if (Player* blocker = owner.getWhoResistMe()) blocker->changeRole(RoleType::FAKE_RESIST);
  // Drawn once per entry, which keeps the aim from jumping sideways at each timer tick.
  offsetX = eng::Random::range(-3.0f, 3.0f);
}

bool LBRunToPosRole::aimPoint(eng::Vec3& aim) const {
  const Team* team = player->team;
  const Player* deep = team ? team->zoneDefender : nullptr;
  if (!deep || !team->opponent) return false;
  // Behind the play is away from the offence: further along the way it attacks.
  const Team& offence = *team->opponent;
  const float behind = offence.attackSign();
  const eng::Vec3 z = deep->transform().position();
  const bool side = isSideSlot(*player);
  const float depth = z.z + behind * (side ? SIDE_DEPTH : offsetZ);
  // Never past the goal line it defends: a deep man near it would send a linebacker off the
  // field, through the end zone and into the wall.
  const float goal = offence.stadium ? offence.getGoalLine() : depth;
  // The limit follows the sign. With behind = 1, a deep man at z 30 and a side depth of 30 give
  // 60, cut to 50 by a goal line there; with -1 the depths shrink, so the larger value is the
  // nearer one. Without a stadium goal equals depth and nothing is cut.
  const float aimZ = behind > 0.0f ? std::min(depth, goal) : std::max(depth, goal);
  // The outer slots spread around the middle of the field, the others around the deep man.
  aim = side ? eng::Vec3{offsetX, 0.0f, aimZ} : eng::Vec3{z.x + offsetX, z.y, aimZ};
  return true;
}

void LBRunToPosRole::update(float deltaTime) {
  if (timeRegulator.isReady(deltaTime)) {
    eng::Vec3 aim{0.0f};
    if (aimPoint(aim)) {
      const float distance = glm::length(aim - transform().position());
      // At 8 m/s the slowing starts 1.6 m from the spot; at 0.6 m the speed is down to 3 m/s.
      speed() = std::min(player->maxSpeed, distance / kArriveTime);
      headFor(*this, aim);
    } else {
      eng::Log::debug("a linebacker dropping back without a deep defender", eng::LogLevel::Warning);
      speed() = 0.0f;
    }
    AnimationController& a = animationCtrl();
    // These steps are higher than those of RoleSteering::blendBySpeed, where the full run starts
    // at 2 m/s.
    if (speed() > 4.0f)
      a.blendRun();
    else if (speed() > 2.0f)
      a.blendSlowRun();
    else if (speed() > 0.1f)
      a.blendWalk();
    else
      a.blendIdle();
  }
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

void LBRunToPosRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  if (isCurrent() && telegram.message == MessageType::MSG_GO_TACKLE) player->changeRole(RoleType::TACKLE);
}

// ---------------------------------------------------------------- blitz

void BlitzRole::enter(Player& owner) {
  BaseRole::enter(owner);
  route.start(owner);
  speed() = tackleSpeedOf(owner);
  animationCtrl().blendRun();
}

void BlitzRole::update(float deltaTime) {
  Player& p = *player;
  const eng::Vec3* point = route.current(p);
  const bool onTheWay = !route.hasPassed(p) || route.advance(p, *point);
  // On a drawn route this comes when its last point is crossed. Until then each crossed point
  // becomes the place from which the next is judged.
  if (!onTheWay) {
    p.changeRole(RoleType::TACKLE);
    return;
  }
  if (const eng::Vec3* next = route.current(p)) {
    headFor(*this, *next);
  } else {
    eng::Log::debug("forget to set path to runposer", eng::LogLevel::Warning);
    const eng::Vec3 ahead = p.getAttackDirectionVector3();
    direction() = {ahead.x, ahead.z};
  }
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

void BlitzRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  if (!isCurrent()) return;
  // Unlike LBRole, a blitzer reacts to this whether or not it is active.
  if (telegram.message == MessageType::MSG_RB_RECEIVED_BALL) player->changeRole(RoleType::TACKLE);
  else if (telegram.message == MessageType::MSG_RESIST_YOU) acceptBlock(*player, telegram.sender);
}

// ---------------------------------------------------------------- the deep man shadowing the carrier

void ZoneDefensePursueRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // Changes the player's own limit, not just the current speed, and nothing in this role puts it
  // back.
  owner.maxSpeed = tackleSpeedOf(owner);
  animationCtrl().blendRun();
  timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.3f));
  timeRegulator.forceReady();
  // Without a ball holder the earlier target stays.
  if (Player* holder = owner.getBallHolder()) target() = holder;
}

void ZoneDefensePursueRole::update(float deltaTime) {
  const Player* carrier = target();
  const eng::Vec3 me = transform().position();
  if (timeRegulator.isReady(deltaTime)) {
    speed() = player->maxSpeed;
    // Straight across the field: level with the carrier, never closing along it.
    if (carrier) headFor(*this, eng::Vec3{carrier->transform().position().x, 0.0f, me.z});
  }
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
  // Tested every frame on the full distance. As the defender moves only across the field, the
  // carrier himself closes the gap along it.
  if (carrier && glm::length(carrier->transform().position() - me) < TACKLE_DISTANCE) player->changeRole(RoleType::TACKLE);
}

void ZoneDefensePursueRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // A new holder from the defender's own team is ignored, so it never chases a teammate.
  if (isCurrent() && telegram.message == MessageType::MSG_CHANGE_BALL_HOLDER && RoleSteering::isOpponent(*player, telegram.sender))
    target() = telegram.sender;
}

// ---------------------------------------------------------------- cutting in front

void MoveToForwardRole::enter(Player& owner) {
  BaseRole::enter(owner);
  animationCtrl().blendRun();
}

eng::Vec3 MoveToForwardRole::aimPoint(float distance) const {
  const eng::Transform& him = target()->transform();
  // k runs from 0 at 7 m or less to 1 at 8 m or more, fading the lead out on approach: at 7.5 m
  // the aim is 3.5 m ahead of the target. Needs a target, which update checks.
  float k = std::clamp(distance, LEAD, LEAD + 1.0f) - LEAD;
  // Off to the side or behind, the full 7 m lead holds at any distance, so the defender cuts in
  // front rather than trailing.
  if (eng::angleBetween(him.forward(), transform().position() - him.position()) > ASIDE_ANGLE) k = 1.0f;
  return him.position() + him.forward() * (k * LEAD);
}

void MoveToForwardRole::update(float deltaTime) {
  const Player* him = target();
  if (!him) {
    speed() = 0.0f;
    return;
  }
  const float d = glm::length(him->transform().position() - transform().position());
  headFor(*this, aimPoint(d));
  speed() = player->maxSpeed;
  if (d < TACKLE_DISTANCE) {
    player->changeRole(RoleType::TACKLE);
    return;
  }
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
}

// ---------------------------------------------------------------- walking away from the user

void PassAwayFromUserRole::enter(Player& owner) {
  BaseRole::enter(owner);
  animationCtrl().blendWalk();
  speed() = WALK_SPEED;
  if (const Player* user = owner.getUser()) {
    // Taken from the user towards this player, hence away from him. It is picked once on entry,
    // and faceDirection turns the body to match at the start of the walk.
    const eng::Vec2 away = RoleSteering::groundHeading(user->transform().position(), transform().position());
    if (away != eng::Vec2{0.0f}) direction() = away;
    faceDirection(direction());
  }
}

void PassAwayFromUserRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  if (isCurrent() && telegram.message == MessageType::MSG_RESIST_YOU) acceptBlock(*player, telegram.sender);
}

}  // namespace game
