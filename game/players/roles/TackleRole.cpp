/*
 * Runs a defender who chases the carrier, works round team-mates tied up in blocks and dives when
 * the way is clear. Entering the role picks a target and starts the state machine in a short wait
 * or straight in the chase; the chase swaps with the roll round a team-mate, and either can lead
 * to the dive. After a dive the player leaves the role or pauses and chases again. All tacklers
 * share TackleCounters::tacklerCount, which lets a dive start only while it is zero, so each
 * startDash must be matched by an endDash. The states share one timeRegulator, so its period has
 * to be set for the state that uses it next.
 */
#include "game/players/roles/TackleRole.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/host/GameController.h"
#include "game/core/MathHelper.h"
#include "game/players/PlayerMath.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/players/roles/RoleSteering.h"
#include "game/players/roles/SharedRoleCounters.h"
#include "game/team/Team.h"

namespace game {

namespace {

// Drops the height, so distances and angles are measured along the ground.
eng::Vec3 flat(const eng::Vec3& v) { return eng::Vec3{v.x, 0.0f, v.z}; }

// Without a team or stadium the step counts as NORMAL, so the kick-off rules don't apply.
GameStep stepOf(const Player& p) {
  return p.team && p.team->stadium ? p.team->stadium->gameStep : GameStep::NORMAL;
}

}  // namespace

TackleRole::TackleRole() : stateMachine(*this) {}

void TackleRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalTackleState::getInstance());
}

void TackleRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // The role can be entered more than once; this clears the state of the last stint before
  // initState picks a new one.
  stateMachine.setCurrentState(nullptr);
  isInTeamList = false;
  isDash = false;
  hasDashOver = false;
  // This branch returns before addAsTackle, so isInTeamList stays false and exit() has nothing to
  // take off the team's list.
  if (owner.isOffensive()) {
    // A side with the ball blocks instead.
    if (Player* blocker = owner.getWhoResistMe()) target() = blocker;
    if (eng::Log::debugFlag())
      eng::Log::debug(std::string("can't change to tackle, pre role:") + roleTypeName(owner.getPreRole()));
    owner.changeRole(RoleType::RESIST);
    return;
  }
  const eng::Vec3 f = transform().forward();
  direction() = eng::safeNormalize(eng::Vec2{f.x, f.z});
  // In the demo the player keeps the top speed he already had.
  if (!GameController::isDemo)
    if (const TeamParameter* parameter = owner.getParameter()) owner.maxSpeed = parameter->d_global_maxSpeedTackle;
  owner.addAsTackle();
  isInTeamList = true;
  lookForCarrier();
  // Only an inactive player coming straight from the snap stance waits, for one second; everyone
  // else starts chasing at once.
  if (owner.getPreRole() == RoleType::SNAP_READY && !owner.isActive) {
    timeRegulator.setTimePeriod(1.0f);
    stateMachine.initState(TackleIdleState::getInstance());
  } else {
    stateMachine.initState(TackleFollowState::getInstance());
  }
}

void TackleRole::lookForCarrier() {
  const Player& p = *player;
  Player* carrier = nullptr;
  // At the kick-off the target is the appointed receiver, not whoever holds the ball.
  if (stepOf(p) == GameStep::KICK_OFF) {
    carrier = p.team && p.team->opponent ? p.team->opponent->kickOffReceiver : nullptr;
    if (!carrier) eng::Log::debug("player.team.opponent.ballReceiver == null", eng::LogLevel::Error);
  } else {
    carrier = p.getBallHolder();
    if (!carrier) eng::Log::debug("a tackler without a ball holder keeps its target", eng::LogLevel::Warning);
  }
  // Finding nobody leaves the earlier target in place, so a target set before the role change
  // survives.
  if (carrier) target() = carrier;
}

void TackleRole::exit() {
  // Switched away in the middle of a dive: the dive no longer holds the others back.
  endDash();
  // Removes only what enter() added, since the role may be left without ever having joined the
  // list.
  if (isInTeamList) player->removeAsTackle();
  isInTeamList = false;
}

PlayerState TackleRole::getPlayerState() {
  // The dive state outlasts isDash: ATTACKING while he flies, STAND_UP for the rest of that state,
  // MOVING otherwise, even during the idle wait.
  if (isDash) return PlayerState::ATTACKING;
  return stateMachine.isInState(TackleState::getInstance()) ? PlayerState::STAND_UP : PlayerState::MOVING;
}

bool TackleRole::isInTackleDive() const { return stateMachine.isInState(TackleState::getInstance()); }

void TackleRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // Once this role is no longer the current one, the cases below must not change the player's
  // target or role.
  if (!isCurrent()) return;
  Player& p = *player;
  switch (telegram.message) {
    case MessageType::MSG_RECEIVED_BALL:
      if (Player* holder = p.getBallHolder()) target() = holder;
      break;
    case MessageType::MSG_CHANGE_BALL_HOLDER:
      // A team-mate who has just caught the ball is not chased.
      if (RoleSteering::isOpponent(p, telegram.sender)) target() = telegram.sender;
      break;
    case MessageType::MSG_RESIST_YOU:
      if (telegram.sender) meetBlocker(*telegram.sender);
      break;
    case MessageType::MSG_HAS_KICK_OUT: p.changeRole(RoleType::WAIT); break;
    // The blocker becomes the target at once, but the role change follows two seconds later, so he
    // goes on as a tackler until then.
    case MessageType::MSG_TEAM_GO_RESIST:
      if (Player* blocker = p.getWhoResistMe()) target() = blocker;
      p.delayChangeRole(RoleType::RESIST, 2.0f);
      break;
    case MessageType::MSG_START_JUKE: TackleCounters::userJukeTime = eng::Time::time(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- decisions

void TackleRole::randomDashType() {
  // The type is always MIDDLE; time, length and speed are then read from the lists at that same
  // index.
  dashType = DashType::MIDDLE;
  const auto i = static_cast<std::size_t>(dashType);
  // The clip factor divides the time and multiplies the speed, so time times speed, the ground
  // covered, stays the same.
  dashTime = dashTimeList[i] / DASH_CLIP_SPEED;
  dashLength = dashLengthList[i];
  dashSpeed = dashSpeedList[i] * DASH_CLIP_SPEED;
}

eng::Vec2 TackleRole::getTargetDirection() const {
  const Player* carrier = target();
  // A zero vector means there is no carrier; the chase then keeps its old course.
  if (!carrier) return eng::Vec2{0.0f};
  const eng::Vec3 me = transform().position();
  const eng::Vec3 aim = RoleSteering::leadPoint(me, carrier->transform().position(), carrier->velocity(),
                                                player->maxSpeed + carrier->speed);
  return RoleSteering::groundHeading(me, aim);
}

bool TackleRole::isPosInMyWay(const eng::Vec3& point, float range) const {
  const eng::Vec3 toPoint = flat(point - transform().position());
  // Both tests must pass: nearer than range, and within IN_MY_WAY_ANGLE of where the player faces.
  if (glm::length(toPoint) >= range) return false;
  return eng::angleBetween(flat(transform().forward()), toPoint) < IN_MY_WAY_ANGLE;
}

Player* TackleRole::tiedUpTeamMateInMyWay(float range) const {
  if (!player->team) return nullptr;
  for (Player* mate : player->team->players) {
    if (!mate || mate == player || !RoleSteering::isTiedUp(*mate)) continue;
    // Three points are tested, the team-mate's own spot and two along his facing, so the space in
    // front of him counts as blocked too. The first match in list order is returned, not the
    // nearest.
    const eng::Vec3 at = mate->transform().position();
    const eng::Vec3 ahead = flat(mate->transform().forward());
    if (isPosInMyWay(at, range) || isPosInMyWay(at + ahead * IN_MY_WAY_NEAR, range) ||
        isPosInMyWay(at + ahead * IN_MY_WAY_FAR, range))
      return mate;
  }
  return nullptr;
}

// Besides answering, this sets isNearDash, which startDash reads, so it has to run just before the
// switch to the dive.
bool TackleRole::isCanAttack() {
  const Player* carrier = target();
  if (!RoleSteering::isOpponent(*player, carrier)) return false;
  // A dive by any tackler blocks all others until endDash brings the shared count back to zero.
  if (carrier->getPlayerState() == PlayerState::TRIP || TackleCounters::tacklerCount != 0) return false;
  const eng::Vec3 me = transform().position();
  const eng::Vec3 him = carrier->transform().position();
  const float d = glm::length(flat(him - me));
  // At this range the prediction and the corridor check are skipped.
  if (d < NEAR_DASH_DISTANCE) {
    isNearDash = true;
    eng::Log::debug("very close to user", eng::LogLevel::Warning);
    return true;
  }
  isNearDash = false;
  if (d > MAX_DASH_DISTANCE) return false;
  // Reach is judged against where the carrier will be at the hit, so one running away may be out
  // of reach though he is near enough now.
  const eng::Vec3 predicted = him + carrier->velocity() * (timeToHit * dashFactor);
  if (glm::length(flat(predicted - me)) >= dashLength * dashFactor) return false;

  // Nobody but the carrier in the corridor ahead.
  const eng::Vec3 r = eng::safeNormalize(flat(transform().right())) * CORRIDOR_HALF_WIDTH;
  // Scaled to the distance d, so the corridor ends level with the carrier and opponents beyond him
  // don't matter.
  const eng::Vec3 f = eng::safeNormalize(flat(transform().forward())) * d;
  // The corners go round the rectangle in order: near right, near left, far left, far right.
  const std::array<eng::Vec3, 4> corridor{me + r, me - r, me + f - r, me + f + r};
  for (const Player* other : player->getAllOpponents())
    if (other && other != carrier && MathHelper::isPosInRectangle(other->transform().position(), corridor)) return false;
  return tiedUpTeamMateInMyWay(d) == nullptr;
}

bool TackleRole::isActiveInCurrentWave() const {
  const Team* team = player->team;
  return team && player->isActive && team->isPlayerInCurrentWave(player->indexInTeam);
}

bool TackleRole::leaveWhenBeaten() {
  Player& p = *player;
  Team* team = p.team;
  const Player* carrier = target();
  // True is returned only when the role has been left; a completed wave, a missing carrier or one
  // not yet past keeps the tackler here.
  if (!team || team->isCompleteWave || !carrier || !RoleSteering::isPastCarrier(p, *carrier)) return false;
  if (p.isActive) {
    // An active player whose wave has not been called stays a tackler even when beaten.
    if (!team->isPlayerInCurrentWave(p.indexInTeam)) return false;
    team->completeWave(p.indexInTeam);
    // Read again because completing the wave can change it; a player still active keeps chasing.
    if (p.isActive) return false;
  }
  p.changeRole(RoleType::WAIT);
  return true;
}

void TackleRole::endDash() {
  // Several paths call this for the same dive; the flag makes sure only the first lowers the
  // shared count.
  if (!isDash) return;
  isDash = false;
  TackleCounters::tacklerCount = std::max(0, TackleCounters::tacklerCount - 1);
}

void TackleRole::meetBlocker(Player& blocker) {
  if (stateMachine.isInState(TackleState::getInstance())) {
    // Too late to hold a diving man.
    blocker.changeRole(RoleType::BE_GOTTEN_RID_OF_RESIST);
    return;
  }
  Player& p = *player;
  const Team* team = p.team;
  bool holds = false;
  if (stepOf(p) != GameStep::KICK_OFF) {
    // Away from the kick-off an active tackler in an unfinished wave sheds the block; an inactive
    // one, or any once the wave is complete, is held.
    holds = !team || team->isCompleteWave || !p.isActive;
  } else {
    const int minTackle = team ? team->parameter.d_kickoff_minTackle : 0;
    const float chance = blocker.team ? blocker.team->parameter.o_kickoff_probabilityResist : 0.0f;
    // A block may hold only while more than minTackle tacklers are listed. With a minimum of 3, a
    // list of 4 leaves it to the blocker's chance, while a list of 3 always sheds him.
    holds = team && static_cast<int>(team->tackles.size()) > minTackle && MathHelper::isProbabilityTrue(chance);
  }
  if (holds) {
    // Sent while this role is still current, because the change to BLOCKED below leaves it.
    MessageDispatcher::sendMessage(&p, &blocker, MessageType::MSG_CAN_RESIST);
    p.changeRole(RoleType::BLOCKED);
    return;
  }
  p.changeRole(RoleType::GET_RID_OF_RESIST);
  blocker.changeRole(RoleType::BE_GOTTEN_RID_OF_RESIST);
}

void TackleRole::startDash() {
  isDashTimeOut = false;
  speed() = 0.0f;
  isDash = true;
  hasDashOver = false;
  dashTimeFlag = 0.0f;
  ++TackleCounters::tacklerCount;
  // Replaces the speed from randomDashType for this dive only; the next entry into the chase works
  // it out afresh.
  if (isNearDash) dashSpeed = dashSpeedList[static_cast<std::size_t>(dashType)] * NEAR_DASH_SPEED_FACTOR;

  Player* carrier = target();
  const eng::Vec3 me = transform().position();
  // With no carrier he dives straight ahead.
  eng::Vec3 aim = me + transform().forward();
  if (carrier && carrier->isInMoveAnimation) {
    // A juke or spin carries him along its own clip, not his running line.
    const eng::Vec3 v = carrier->getMoveAnimationVelocity();
    aim = MathHelper::getHitPos(transform(), carrier->transform(), dashSpeed, glm::length(v), eng::safeNormalize(v));
  } else if (carrier) {
    aim = PlayerMath::getDashTargetPos(*player, *carrier, dashSpeed);
  }
  const eng::Vec3 toAim = eng::safeNormalize(flat(aim - me));
  // If the aim falls on his own spot there is no direction to take, so the previous one is kept.
  if (toAim != eng::Vec3{0.0f}) dashDirection = toAim;
  faceDirection(dashDirection);
  animationCtrl().dash(false, static_cast<int>(dashType), isNearDash);
  animationCtrl().blendIdle();
  // Caps the whole dive state, getting up included. The reset drops time already counted for the
  // chase or roll.
  timeRegulator.setTimePeriod(DASH_TIME_OUT);
  timeRegulator.reset();
  if (carrier) MessageDispatcher::sendMessage(player, carrier, MessageType::MSG_TACKLE_YOU);
  MatchHooks::sound().playSound(AudioName::DASH);
}

// ---------------------------------------------------------------- states

void TackleIdleState::enter(TackleRole& role) {
  role.speed() = 0.0f;
  role.animationCtrl().blendIdle();
  // The period comes from whoever switches here: one second after the snap stance, 0.2 to 0.5
  // seconds after a dive.
  role.timeRegulator.reset();
}

void TackleIdleState::update(TackleRole& role, float deltaTime) {
  if (role.timeRegulator.isReady(deltaTime)) role.stateMachine.changeState(TackleFollowState::getInstance());
}

void TackleFollowState::enter(TackleRole& role) {
  role.animationCtrl().blendRun();
  role.timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.2f));
  // Makes the first update pick a course at once instead of running on the old heading for up to
  // 0.2 seconds.
  role.timeRegulator.forceReady();
  role.randomDashType();
}

void TackleFollowState::update(TackleRole& role, float deltaTime) {
  Player& p = *role.player;
  // Only the course and the look-out for tied-up team-mates wait for the regulator; speed, turning
  // and the dive check run on every update.
  if (role.timeRegulator.isReady(deltaTime)) {
    if (Player* mate = role.tiedUpTeamMateInMyWay(TackleRole::IN_MY_WAY_RANGE)) {
      role.blockerInMyWay = mate;
      role.stateMachine.changeState(TackleRollState::getInstance());
      return;
    }
    const eng::Vec2 course = role.getTargetDirection();
    if (course != eng::Vec2{0.0f}) role.direction() = course;
  }
  // Closes a share of the gap to top speed: at 4 with a top speed of 8, a share of 0.25 gives 5.
  // The clamp stops a long frame from overshooting.
  role.speed() += eng::clamp01(deltaTime * TackleRole::SPEED_EASING) * (p.maxSpeed - role.speed());
  role.smoothFaceCurrentDirection(deltaTime * TackleRole::TURN_RATE);
  RoleSteering::blendBySpeed(role.animationCtrl(), role.speed());
  // Off screen a tackler only follows.
  if (p.isVisible && role.isCanAttack()) {
    role.stateMachine.changeState(TackleState::getInstance());
    return;
  }
  // Kept last because it may change the player's role.
  role.leaveWhenBeaten();
}

void TackleRollState::enter(TackleRole& role) {
  role.animationCtrl().blendRun();
  const Player* mate = role.blockerInMyWay;
  const eng::Vec3 me = role.transform().position();
  // The centre is fixed on entry, a little in front of the team-mate, and does not follow him if
  // he moves.
  if (mate) role.centerOfRoll = mate->transform().position() + mate->transform().forward() * TackleRole::IN_MY_WAY_NEAR;
  else role.centerOfRoll = me;
  role.speed() = role.player->maxSpeed * 0.5f;
  const Player* carrier = role.target();
  const eng::Vec3 c = role.centerOfRoll - me;
  const eng::Vec3 t = carrier ? carrier->transform().position() - me : role.transform().forward();
  role.isRollRight = MathHelper::isDirectionAtDirecitonRight(c, t);
  role.timeRegulator.setTimePeriod(eng::Random::range(0.1f, 0.2f));
  role.timeRegulator.reset();
}

void TackleRollState::update(TackleRole& role, float deltaTime) {
  Player& p = *role.player;
  role.speed() = p.maxSpeed * 0.5f;
  const eng::Vec3 me = role.transform().position();
  const Player* carrier = role.target();
  const eng::Vec3 c = flat(role.centerOfRoll - me);
  const eng::Vec3 t = carrier ? flat(carrier->transform().position() - me) : flat(role.transform().forward());
  // Running at right angles to the line to the centre takes him round it; the sign picks the side.
  const eng::Vec3 around = MathHelper::geDirectionRightNormal(c) * (role.isRollRight ? 1.0f : -1.0f);
  role.direction() = eng::Vec2{around.x, around.z};
  role.smoothFaceCurrentDirection(deltaTime * TackleRole::TURN_RATE);
  // Round it (the centre is behind, seen towards the carrier) or the carrier is nearer.
  if (eng::angleBetween(c, t) > 90.0f || glm::length(t) < glm::length(c))
    role.stateMachine.changeState(TackleFollowState::getInstance());
  // The side is chosen again every 0.1 to 0.2 seconds, as the carrier may have cut across.
  if (role.timeRegulator.isReady(deltaTime)) role.isRollRight = MathHelper::isDirectionAtDirecitonRight(c, t);
  if (p.isVisible && role.isCanAttack()) role.stateMachine.changeState(TackleState::getInstance());
}

void TackleState::enter(TackleRole& role) { role.startDash(); }

void TackleState::update(TackleRole& role, float deltaTime) {
  Player& p = *role.player;
  Team* team = p.team;
  if (!role.hasDashOver) {
    role.dashTimeFlag += deltaTime;
    if (role.dashTimeFlag >= role.dashTime) {
      // The count is released when the flight ends, so another tackler may dive while this one is
      // still getting up.
      role.endDash();
      role.hasDashOver = true;
      // A finished dive uses up his turn, whether or not it brought the carrier down.
      if (team && !team->isCompleteWave && p.isActive && team->isPlayerInCurrentWave(p.indexInTeam))
        team->completeWave(p.indexInTeam);
    }
  }
  if (role.timeRegulator.isReady(deltaTime)) {
    role.isDashTimeOut = true;
    role.animationCtrl().stopOnceAnim();
  }
  // Stays until the clip ends or the time-out fires, whichever comes first.
  if (role.animationCtrl().isPlaying() && !role.isDashTimeOut) return;
  // Covers a clip that ends before dashTime; otherwise the count is already released and this does
  // nothing.
  role.endDash();
  const Team* users = RoleSteering::userTeam(p);
  if (users && users->canPass) {
    p.changeRole(RoleType::PASS_AWAY_FROM_USER);
  } else if (!p.isActive) {
    p.changeRole(RoleType::WAIT);
  } else {
    // Set before the switch, because the idle state only resets the regulator and keeps its
    // period.
    role.timeRegulator.setTimePeriod(eng::Random::range(0.2f, 0.5f));
    role.stateMachine.changeState(TackleIdleState::getInstance());
  }
}

void TackleState::exit(TackleRole& role) {
  role.animationCtrl().recoverFromAnimationMove();
  // Also reached when the state is left in mid-dive, where the shared count would otherwise stay
  // raised and block every later dive.
  role.endDash();
}

}  // namespace game
