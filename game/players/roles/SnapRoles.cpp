/*
 * Carries players from standing ready through the snap to the moment someone runs with the ball,
 * with each step started by a message. On MSG_SNAP the centre plays his snap, and at the release
 * time he sends MSG_HAS_SNAP_OUT to the team's snapReceiver. That player becomes the ball holder
 * and starts the game for the others, and MSG_START_GAME then releases the waiting players into
 * their play roles. In a run play the running back goes to a hand-off point worked out beforehand
 * and takes over as holder. SnapReceiveRole::enter must have run before the snap, because it
 * registers the receiver and sets that point.
 */
#include "game/players/roles/SnapRoles.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"

namespace game {

namespace {

constexpr int LEFT_SLOT = 0;
constexpr int RIGHT_SLOT = Team::PLAYER_COUNT - 1;
constexpr float kGoToQBTurnRate = 10.0f;
constexpr float kAfterReceiveTurnRate = 5.0f;

const Stadium* stadiumOf(const Player& p) { return p.team ? p.team->stadium : nullptr; }

OffensiveType playType(const Player& p) {
  const Stadium* s = stadiumOf(p);
  // A player without a team or stadium is treated as being in a run play.
  return s ? s->offensiveType : OffensiveType::RUN;
}

GameStep gameStep(const Player& p) {
  const Stadium* s = stadiumOf(p);
  return s ? s->gameStep : GameStep::NORMAL;
}

// Unit vector on the ground from `from` towards `to`; zero when they coincide.
eng::Vec2 groundHeading(const eng::Vec3& from, const eng::Vec3& to) {
  return eng::safeNormalize(eng::Vec2{to.x - from.x, to.z - from.z});
}

// The end of the defensive line that the waves start from for the run's side: slot 0 when
// the run goes right, slot 5 when it does not.
bool isWaveLeadSlot(const Team& team, int slot) {
  // Without an opposing team the run counts as not going right, so the last slot leads.
  const bool runRight = team.opponent && team.opponent->isRunRightAttack;
  return (slot == LEFT_SLOT && runRight) || (slot == RIGHT_SLOT && !runRight);
}

}  // namespace

// ======================================================================== SnapReadyRole

void SnapReadyRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // Each player waits his own random time before taking up his ready pose, so a line does not move
  // as one.
  timeRegulator.setTimePeriod(eng::Random::range(0.0f, MAX_READY_DELAY));
  timeRegulator.reset();
  isStartGame = false;
  speed() = 0.0f;
  if (owner.readyIdleType == IMMEDIATE_READY_TYPE) {
    animationCtrl().blendIdle(owner.readyIdleType);
    // Marks the pose as done, so that update does not blend it a second time.
    delayStarIdleOver = true;
  } else {
    animationCtrl().blendIdle();
    delayStarIdleOver = false;
  }
}

// The timer that delayed the ready pose is reused for the start delay, so its period is replaced
// here and its running time is cleared at the end.
void SnapReadyRole::armStart() {
  isStartGame = true;
  const Player& p = *player;
  // Linemen leave without delay, except at a kick-off, where they draw a random delay like the
  // others.
  const bool lineman = p.originType == RoleType::RESIST && gameStep(p) != GameStep::KICK_OFF;
  timeRegulator.setTimePeriod(lineman ? 0.0f : eng::Random::range(START_DELAY.x, START_DELAY.y));
  // Against a run the lead end of the line leaves at once.
  if (p.team && !p.isOffensive() && !p.team->isCompleteWave && isWaveLeadSlot(*p.team, p.indexInTeam))
    timeRegulator.setTimePeriod(0.0f);
  timeRegulator.reset();
}

void SnapReadyRole::onMessage(const Telegram& telegram) {
  switch (telegram.message) {
    case MessageType::MSG_START_GAME: armStart(); break;
    case MessageType::MSG_RESIST_YOU:
      // The answer goes out before the role change, while this role is still the player's own.
      MessageDispatcher::sendMessage(player, telegram.sender, MessageType::MSG_CAN_RESIST);
      player->changeRole(RoleType::BLOCKED);
      break;
    default: break;
  }
}

// The checks are in order of precedence: the user's player first, then a defender with a drawn
// path, then the lead end of a wave, and otherwise the original role. A defender who has a path
// and leads the wave therefore blitzes.
RoleType SnapReadyRole::playRole() const {
  const Player& p = *player;
  const Team* team = p.team;
  const OffensiveType type = playType(p);
  // In a pass or field goal play the user's player is not given the USER role here and goes
  // through the later checks like anyone else.
  if (p.isUserControlled() && team && p.indexInTeam == team->formation.userIndex && type != OffensiveType::PASS &&
      type != OffensiveType::FIELD_GOAL)
    return RoleType::USER;
  if (team && !p.isOffensive()) {
    if (p.runPath && !p.runPath->empty()) return RoleType::BLITZ;
    if (!team->isCompleteWave && team->isPlayerInWaveList(p.indexInTeam) && isWaveLeadSlot(*team, p.indexInTeam))
      return RoleType::LB_RUN_TO_POS;
  }
  return p.originType;
}

void SnapReadyRole::update(float deltaTime) {
  if (!delayStarIdleOver && timeRegulator.isReady(deltaTime)) {
    animationCtrl().blendIdle(player->readyIdleType);
    delayStarIdleOver = true;
  }
  if (isStartGame && timeRegulator.isReady(deltaTime)) {
    // Cleared before the role change, so the start happens once and nothing in this role is
    // written after it has been replaced.
    isStartGame = false;
    const RoleType next = playRole();
    if (next == player->originType)
      player->revertToOrigeRole();
    else
      player->changeRole(next);
  }
}

// ======================================================================== CenterRole

CenterRole::CenterRole() : stateMachine(*this) {}

void CenterRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  stateMachine.initState(CenterReadyState::getInstance());
}

void CenterReadyState::enter(CenterRole& role) { role.animationCtrl().blendIdle(role.player->readyIdleType); }

void CenterReadyState::onMessage(CenterRole& role, const Telegram& telegram) {
  // A start message that arrives before the snap has no effect on the centre; only CenterSnapState
  // answers it.
  if (telegram.message == MessageType::MSG_SNAP) role.stateMachine.changeState(CenterSnapState::getInstance());
}

void CenterSnapState::enter(CenterRole& role) {
  role.animationCtrl().snap();
  role.hasThrowOut = false;
  role.snapStartTime = eng::Time::time();
}

void CenterSnapState::update(CenterRole& role, float /*deltaTime*/) {
  // The ball leaves partway through the animation. hasThrowOut lets this happen once per snap,
  // although update keeps running afterwards.
  if (role.hasThrowOut || eng::Time::time() - role.snapStartTime <= CenterRole::SNAP_RELEASE_TIME) return;
  role.hasThrowOut = true;
  role.swapBallWhenThrow();
  // The receiver is whoever last entered SnapReceiveRole on this team.
  Player* receiver = role.player->team ? role.player->team->snapReceiver : nullptr;
  if (!receiver) eng::Log::warning("the snap has nobody to go to");
  MessageDispatcher::sendMessage(role.player, receiver, MessageType::MSG_HAS_SNAP_OUT);
}

void CenterSnapState::onMessage(CenterRole& role, const Telegram& telegram) {
  if (telegram.message != MessageType::MSG_START_GAME) return;
  // After the snap the centre becomes one more receiver in a pass play and a blocker in all
  // others.
  role.player->changeRole(playType(*role.player) == OffensiveType::PASS ? RoleType::RUN_POSITION : RoleType::RESIST);
}

// ======================================================================== SnapReceiveRole

SnapReceiveRole::SnapReceiveRole() : stateMachine(*this) {}

void SnapReceiveRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  Team* team = owner.team;
  if (team) team->snapReceiver = &owner;
  if (team && team->isExistCenter && team->ballHolder) {
    // The team's ball holder is taken to be the centre here. Turning the offset by his rotation
    // puts the receiver in the right place for either attack direction.
    const eng::Transform& center = team->ballHolder->transform();
    transform().setPosition(center.position() + center.rotation() * snapReceiverOffsetFromCenter);
  }
  stateMachine.initState(SnapReciveReadyState::getInstance());
  // Must follow the move above, because the hand-off point is measured from the receiver's final
  // position and rotation.
  setRBReceiveType();
}

void SnapReceiveRole::setRBReceiveType() {
  // Only a run play has a hand-off; in other plays the hand-off fields keep their values.
  if (playType(*player) != OffensiveType::RUN) return;
  Player* rb = player->team ? player->team->RBReceiver : nullptr;
  if (!rb) return eng::Log::debug("can't get RB");
  const float firstX = rb->runPath && !rb->runPath->empty() ? rb->runPath->front().x : 0.0f;
  // Right and left swap with the attack direction: a first route point at x = 3 is a right pass
  // going forward and a left one going back. With no route x is 0, which gives left both ways.
  isRightPass = player->getAttackDireciton() == AttackDirection::FORWARD ? firstX > 0.0f : firstX < 0.0f;
  const eng::Quat rotation = transform().rotation();
  const eng::Vec3& hand = isRightPass ? offsetBallHandPassFromSnapReceiver_right : offsetBallHandPassFromSnapReceiver_left;
  // The hand-off happens where he will be after stepping back, at the hand on the chosen side.
  // Both offsets turn with him, and the height is dropped because the running back runs on the
  // ground.
  receivePos = transform().position() + rotation * snapReceiveGoBackOffset + rotation * hand;
  receivePos.y = 0.0f;
  eng::Vec3 away = rb->transform().position() - receivePos;
  away.y = 0.0f;
  away = eng::safeNormalize(away);
  // The normalized vector has length 1, or 0 when the running back stands on the hand-off point,
  // and 0.5 separates the two. In the second case he is placed straight behind it.
  if (glm::dot(away, away) < 0.5f) away = -player->getAttackDirectionVector3();
  // Keeps the running back's bearing but fixes his distance, so his run to the ball has the same
  // length in each play. receiveDirection then points along that run.
  rb->transform().setPosition(receivePos + away * RB_START_DISTANCE);
  receiveDirection = -away;
}

void SnapReciveReadyState::enter(SnapReceiveRole& role) { role.animationCtrl().sampleSnapReceiver(); }

void SnapReciveReadyState::onMessage(SnapReceiveRole& role, const Telegram& telegram) {
  // With a centre he must wait until the ball is really out; without one, the snap message itself
  // is the only signal he gets.
  const bool hasCenter = role.player->team && role.player->team->isExistCenter;
  const bool snapped = telegram.message == MessageType::MSG_HAS_SNAP_OUT ||
                       (telegram.message == MessageType::MSG_SNAP && !hasCenter);
  if (snapped) role.stateMachine.changeState(SnapReciveGoBackState::getInstance());
}

void SnapReciveGoBackState::enter(SnapReceiveRole& role) {
  Player* p = role.player;
  role.swapBallWhenReceive();
  role.animationCtrl().snapGoBack(role.isRightPass);
  // He becomes the holder before the two broadcasts, so players who react to them already find him
  // with the ball. Route runners also take the sender of the first as their passer.
  p->setAsBallHolder();
  MessageDispatcher::broadcastMessage(p, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_CHANGE_BALL_HOLDER);
  broadcastStartGame(p);
}

void SnapReciveGoBackState::update(SnapReceiveRole& role, float /*deltaTime*/) {
  if (role.animationCtrl().isPlaying()) return;
  Player* p = role.player;
  // In a run play he waits, since the running back will carry the ball; otherwise he becomes the
  // carrier himself.
  p->changeRole(playType(*p) == OffensiveType::RUN ? RoleType::WAIT : p->carrierRole());
}

// ======================================================================== RBReceiveRole

RBReceiveRole::RBReceiveRole() : stateMachine(*this) {}

void RBReceiveRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  stateMachine.initState(RBReceiveReadyState::getInstance());
}

void RBReceiveReadyState::enter(RBReceiveRole& role) { role.animationCtrl().blendIdle(role.player->readyIdleType); }

void RBReceiveReadyState::onMessage(RBReceiveRole& role, const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_START_GAME) role.stateMachine.changeState(RBReceiveGoToQBState::getInstance());
}

void RBReceiveGoToQBState::enter(RBReceiveRole& role) {
  const Player* snapper = role.player->team ? role.player->team->snapReceiver : nullptr;
  // The hand-off point can be read only while the receiver still has his SnapReceiveRole, and the
  // cast gives null once he has changed.
  const auto* handOff = snapper ? dynamic_cast<const SnapReceiveRole*>(snapper->currentRole.get()) : nullptr;
  if (handOff) {
    role.receivePos = handOff->receivePos;
    role.receiveDirection = handOff->receiveDirection;
  } else {
    // It runs to where the last hand-off was.
    eng::Log::debug("no snap receiver", eng::LogLevel::Warning);
  }
  role.startPos = role.transform().position();
  // The heading is set once and not corrected on the way, so it depends on the receiver's point
  // having been copied first.
  role.direction() = groundHeading(role.startPos, role.receivePos);
  role.speed() = RBReceiveRole::MAX_SPEED;
  role.animationCtrl().blendRun();
  role.timeRegulator.setTimePeriod(RBReceiveRole::snapReceiverGoBackTime);
  role.timeRegulator.reset();
}

void RBReceiveGoToQBState::update(RBReceiveRole& role, float deltaTime) {
  role.smoothFaceCurrentDirection(deltaTime * kGoToQBTurnRate);
  // The timer and MSG_RB_RECEIVE_BALL both lead to the receiving state, and whichever comes first
  // ends the run.
  if (role.timeRegulator.isReady(deltaTime)) role.stateMachine.changeState(RBRecieveState::getInstance());
}

void RBReceiveGoToQBState::onMessage(RBReceiveRole& role, const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_RB_RECEIVE_BALL) role.stateMachine.changeState(RBRecieveState::getInstance());
}

void RBRecieveState::enter(RBReceiveRole& role) {
  role.hasReceive = false;
  role.animationCtrl().RBReceive();
  role.receiveTimeFlag = 0.0f;
}

void RBRecieveState::update(RBReceiveRole& role, float deltaTime) {
  Player& p = *role.player;
  // The player and the team are kept in locals because they are still needed after the role has
  // been given up below.
  Team* team = p.team;
  role.speed() = RBReceiveRole::MAX_SPEED;
  if (!role.hasReceive) {
    if (role.receiveTimeFlag > RBReceiveRole::timeReceive) {
      Player* snapper = team ? team->snapReceiver : nullptr;
      if (p.ballRender) p.ballRender->setEnabled(true);
      // The running back's ball is shown and the receiver's hidden in the same frame, so one ball
      // seems to change hands. The last test keeps him from hiding his own.
      if (snapper && snapper->ballRender && snapper != &p) snapper->ballRender->setEnabled(false);
      // The ball changes hands here; the tacklers go for whoever holds it.
      p.setAsBallHolder();
      // Ensures that the hand-over runs once; later frames take the other branch, which turns him
      // towards his path.
      role.hasReceive = true;
      MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL_OPPONENTS, MessageType::MSG_CHANGE_BALL_HOLDER);
      MatchHooks::camera().setState(CameraState::FOLLOW_PLAYER);
      MatchHooks::camera().setSmoothRotationSnap(true);
      role.nextPathPoint = p.getNextPathPoint();
      role.direction() = groundHeading(role.transform().position(), role.nextPathPoint);
    }
  } else {
    role.smoothFaceCurrentDirection(deltaTime * kAfterReceiveTurnRate);
    // The time limit ends the state even if the animation is still playing.
    if (!role.animationCtrl().isPlaying() || role.receiveTimeFlag > RBReceiveRole::RECEIVE_END_TIME) {
      // The role goes back to the pool here: only the player is touched afterwards.
      p.changeRole(p.carrierRole());
      if (team) team->hasRBReceiveBall = true;
      MatchHooks::camera().setSmoothRotationSnap(false);
      MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_RB_RECEIVED_BALL);
      if (GameData::isInTutorial) MessageDispatcher::sendToStadium(&p, MessageType::MSG_RB_RECEIVED_BALL);
      // Leaves before the time is added below, which would write to a role already handed back.
      return;
    }
  }
  role.receiveTimeFlag += deltaTime;
}

}  // namespace game
