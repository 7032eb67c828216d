/*
 * Plays field goals, extra points and kick-offs through two state machines linked by messages. In
 * a placed kick the holder pulls the snapped ball into his hands, puts it down and tells the
 * kicker, who swings and strikes the ball at a fixed moment of his clip. A kick-off has no holder:
 * the kicker sets up the ball himself on entry and starts on the snap message. The states are
 * shared single instances, so whatever belongs to one kick is kept in the role.
 */
#include "game/players/roles/KickRoles.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/ball/BallState.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

Stadium* stadiumOf(const Player& p) { return p.team ? p.team->stadium : nullptr; }

bool isKickOff(const Player& p) {
  const Stadium* s = stadiumOf(p);
  return s && s->gameStep == GameStep::KICK_OFF;
}

bool isTutorialRunning(const Player& p) {
  const Stadium* s = stadiumOf(p);
  return s && s->isTutorialRunning();
}

// Turned about the vertical axis; positive angles turn +z towards +x.
eng::Vec3 turned(const eng::Vec3& v, float degrees) { return eng::fromEuler(0.0f, degrees, 0.0f) * v; }

}  // namespace

// ======================================================================== HolderRole

HolderRole::HolderRole() : stateMachine(*this) {}

void HolderRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  Team* team = owner.team;
  // KickState finds the holder through snapReceiver when it takes the ball from him, so this has
  // to be set before the kick.
  if (team) team->snapReceiver = &owner;
  stateMachine.initState(HolderReadyState::getInstance());
  faceDirection(-transform().right());
  Player* kicker = team ? team->ballKicker : nullptr;
  if (!kicker) return eng::Log::warning("a holder without a kicker");
  // Solved backwards from the ball: the holder's position plus his offset gives the ball's spot,
  // and taking off the kicker's offset gives the kicker's. With the holder at the origin and both
  // unrotated, x is 0.075 - 1.931 = -1.856 and z is 0.601 - 5.176 = -4.575.
  eng::Vec3 at = transform().position() + transform().rotation() * ballPutDownOffset -
                 kicker->transform().rotation() * kickerOffset;
  at.y = 0.0f;
  kicker->transform().setPosition(at);
}

void HolderRole::exit() { animationCtrl().reset(); }

void HolderReadyState::enter(HolderRole& role) { role.animationCtrl().samplePutBallDown(); }

void HolderReadyState::onMessage(HolderRole& role, const Telegram& telegram) {
  if (telegram.message == MessageType::MSG_SNAP) role.stateMachine.changeState(HolderReciveState::getInstance());
}

// Keeps update idle until the ball has left the snapper and the message below has filled in the
// path.
void HolderReciveState::enter(HolderRole& role) { role.isUpdateBall = false; }

void HolderReciveState::onMessage(HolderRole& role, const Telegram& telegram) {
  if (telegram.message != MessageType::MSG_HAS_SNAP_OUT) return;
  eng::Rigidbody* ball = role.player->getBall();
  if (!ball) return eng::Log::warning("the holder has no ball to take");
  role.ballStartPos = ball->position();
  role.ballTargetPos = role.transform().position() + role.transform().rotation() * HolderRole::receiveAnimOffset;
  role.ballMoveTime = HolderRole::BALL_MOVE_TIME;
  role.ballMoveTimeStep = 0.0f;
  // Collisions are off only for the pull into the hands; update turns them back on when the pull
  // ends.
  if (BallState* state = BallState::get()) state->setToNoCollisionBall();
  role.isUpdateBall = true;
}

void HolderReciveState::update(HolderRole& role, float deltaTime) {
  if (!role.isUpdateBall) return;
  // Each frame adds its share of the whole path, so a frame of 0.02 s out of 0.2 s moves the ball
  // a tenth of the way. The path is fixed when the message comes, which relies on the holder
  // standing still.
  if (eng::Rigidbody* ball = role.player->getBall())
    ball->setPosition(ball->position() + (role.ballTargetPos - role.ballStartPos) * (deltaTime / role.ballMoveTime));
  role.ballMoveTimeStep += deltaTime;
  if (role.ballMoveTimeStep <= role.ballMoveTime) return;
  role.isUpdateBall = false;
  role.swapBallWhenReceive();
  if (BallState* state = BallState::get()) state->revertFromNoCollision();
  // The holder is registered before the start is broadcast, so a player who looks up the ball
  // holder on that message finds him.
  role.player->setAsBallHolder();
  broadcastStartGame(role.player);
  role.stateMachine.changeState(HolderPutDownState::getInstance());
}

void HolderPutDownState::enter(HolderRole& role) {
  Player* kicker = role.player->team ? role.player->team->ballKicker : nullptr;
  if (!kicker) eng::Log::warning("the ball is down and nobody kicks it");
  // Sent as the put-down clip starts: the kicker's foot arrives KICK_CONTACT_TIME, about 0.73 s,
  // into his swing, and that is the time the holder has to get the ball down.
  MessageDispatcher::sendMessage(role.player, kicker, MessageType::MSG_KICK_BALL);
  role.animationCtrl().putBallDown();
}

// ======================================================================== KickRole

KickRole::KickRole() : stateMachine(*this) {}

// Clamped to the table's indices, so level 9 is treated as 5 and -1 as 0. The angle factors are
// read with the same index, so both tables must keep the same length.
int KickRole::kickLevel() const {
  return std::clamp(MatchHooks::career().userKickLevel(), 0, static_cast<int>(kickMaxSpeedList.size()) - 1);
}

void KickRole::enter(Player& owner) {
  BaseRole::enter(owner);
  speed() = 0.0f;
  // The user's limit comes from his career level and the computer's from its team parameters;
  // without parameters the previous value of maxKickSpeed stands.
  if (owner.team && owner.team->isUserTeam)
    maxKickSpeed = kickMaxSpeedList[static_cast<std::size_t>(kickLevel())];
  else if (const TeamParameter* parameter = owner.getParameter())
    maxKickSpeed = parameter->o_kick_maxKickSpeed;
  if (isKickOff(owner)) placeKickOffBall();
  stateMachine.initState(KickReadyState::getInstance());
  MatchHooks::camera().setKickEulerAngleX();
}

void KickRole::placeKickOffBall() {
  const Player& p = *player;
  eng::Rigidbody* ball = p.getBall();
  if (!ball) return eng::Log::warning("a kick-off without a ball");
  ball->object().setActive(true);
  // Collisions stay off while the ball waits on the tee; kickOut turns them on again just before
  // the strike.
  if (BallState* state = BallState::get()) state->setToNoCollisionBall();
  // A team attacking BACK plays towards lower z, so its own side, and its tee, is at positive z.
  const float z = p.getAttackDireciton() == AttackDirection::BACK ? KICK_OFF_TEE_Z : -KICK_OFF_TEE_Z;
  const eng::Vec3 tee{0.0f, KICK_OFF_TEE_HEIGHT, z};
  ball->setPosition(tee);
  // Standing on its tip.
  ball->setRotation(eng::fromEuler(90.0f, 0.0f, 0.0f));
  // Places the kicker so that the tee lies at kickerOffset in his own frame, as for a placed kick.
  // It uses his present rotation, so he must already face the right way.
  transform().setPosition(tee - transform().rotation() * HolderRole::kickerOffset);
  const int turn = eng::Random::range(-KICK_OFF_MAX_TURN, KICK_OFF_MAX_TURN);
  // Drawn once here and kept until contact, where it replaces the direction worked out at the
  // start of the swing.
  kickOffDirection = turned(p.getAttackDirectionVector3(), static_cast<float>(turn));
}

void KickRole::exit() {
  StateMachineRole<KickRole>::exit();
  // Undoes the camera tilt set on entry.
  MatchHooks::camera().resetEulerAngleX();
}

float KickRole::distanceToPosts() const {
  const Stadium* s = stadiumOf(*player);
  // Without a stadium the kick counts as a long one, which gives the highest speed and the
  // flattest angle.
  if (!s) return LONG_KICK;
  const float z = player->getPosZ();
  // Measured to the edge being attacked: on a field from -50 to 50, a kicker at z = 20 has 70 to
  // go when attacking BACK and 30 the other way.
  return player->getAttackDireciton() == AttackDirection::BACK ? z - s->boundry.y : s->boundry.yMax() - z;
}

float KickRole::kickSpeedFor(float distance, float minSpeed, float maxSpeed) {
  if (distance > LONG_KICK) return maxSpeed;
  // Linear between the two distances and held at the minimum below the short one: from 25 with
  // speeds 13 to 18 the share is 15 / 30, which gives 15.5.
  return minSpeed + eng::clamp01((distance - SHORT_KICK) / (LONG_KICK - SHORT_KICK)) * (maxSpeed - minSpeed);
}

float KickRole::kickAngleFor(float distance, float minAngle, float maxAngle) {
  if (distance > LONG_KICK) return minAngle;
  // Runs opposite to the speed, so near kicks go up steeply: with angles 45 to 60, a kick from 10
  // or less gets 60, from 25 it gets 52.5 and from 40 on 45.
  return minAngle + eng::clamp01(1.0f - (distance - SHORT_KICK) / (LONG_KICK - SHORT_KICK)) * (maxAngle - minAngle);
}

float KickRole::calculateKickSpeed() const { return kickSpeedFor(distanceToPosts(), minKickSpeed, maxKickSpeed); }

float KickRole::calculateKickAngle() const {
  const float d = distanceToPosts();
  if (d < SHORT_KICK) eng::Log::debug("distanceToPosts < 10", eng::LogLevel::Warning);
  return kickAngleFor(d, minKickAngle, maxKickAngle);
}

float KickRole::mapFlickAngle(float a, float f) {
  constexpr float kDamped = 30.0f;
  constexpr float kFree = 45.0f;
  if (a < kDamped) return f * a;
  // Climbs from the damped value back to the true angle, so there is no jump at either limit. With
  // f = 1/3, 15 becomes 5, 30 becomes 10, 36 becomes 10 + 6 * 35 / 15 = 24, and 45 stays 45.
  if (a < kFree) return f * kDamped + (a - kDamped) * (kFree - f * kDamped) / (kFree - kDamped);
  return a;
}

float KickRole::getFixedRandomKickAngle(float angle) const {
  // Nothing random happens here: the factor depends on the level alone. A flick 12 degrees off
  // becomes 4 at level 0 and 1.5 at level 5.
  return mapFlickAngle(angle, kickAngleMapFactorList[static_cast<std::size_t>(kickLevel())]);
}

eng::Vec3 KickRole::calculateKickDirection() {
  const eng::Vec3 ahead = player->getAttackDirectionVector3();
  if (!player->team || !player->team->isUserTeam) {
    // The computer misses by a random angle up to this spread on either side; without parameters
    // it kicks straight.
    const float spread = player->getParameter() ? player->getParameter()->o_kick_kickOffset : 0.0f;
    return turned(ahead, eng::Random::range(-spread, spread));
  }
  const eng::Vec2 flick = StadiumSnapState::getInstance()->gesture.getFlickDirection();
  // The angle from straight up on the screen has no sign, so the side is taken from flick.x below.
  // A flick 15 degrees to the right at level 0 turns the kick by +5.
  const float raw = eng::angleBetween(eng::Vec3{flick.x, flick.y, 0.0f}, eng::Vec3{0.0f, 1.0f, 0.0f});
  const float mapped = getFixedRandomKickAngle(raw);
  eng::Log::debug("a: " + eng::formatFloat(raw));
  eng::Log::debug("b: " + eng::formatFloat(mapped));
  return turned(ahead, flick.x > 0.0f ? mapped : -mapped);
}

void KickReadyState::enter(KickRole& role) { role.animationCtrl().blendIdle(); }

void KickReadyState::onMessage(KickRole& role, const Telegram& telegram) {
  // In a placed kick the snap only starts the holder's work, so the kicker waits for the holder's
  // message. In a kick-off the snap itself is his signal.
  const bool kick = telegram.message == MessageType::MSG_KICK_BALL ||
                    (telegram.message == MessageType::MSG_SNAP && isKickOff(*role.player));
  if (kick) role.stateMachine.changeState(KickState::getInstance());
}

void KickState::enter(KickRole& role) {
  role.hasKickOut = false;
  role.animationCtrl().kick();
  // The aim is taken at the start of the swing, while speed and elevation are settled at contact.
  role.kickDirection = role.calculateKickDirection();
  role.timeRegulator.setTimePeriod(KickRole::CAMERA_FIRST_FOLLOW);
  role.timeRegulator.reset();
  role.timeFlag = 0.0f;
}

void KickState::kickOut(KickRole& role) {
  Player& p = *role.player;
  Team* team = p.team;
  const bool kickOff = isKickOff(p);
  if (!kickOff) {
    role.kickSpeed = role.calculateKickSpeed();
    role.kickAngle = role.calculateKickAngle();
    Player* holder = team ? team->snapReceiver : nullptr;
    // The holder's role gives up the ball first, before kickBall sends it off.
    if (holder && holder->currentRole)
      holder->currentRole->swapBallWhenThrow();
    else
      eng::Log::warning("the kick finds no holder with the ball");
    // The tutorial overrides the flick with a fixed kick: slowest, steepest and straight ahead.
    if (isTutorialRunning(p)) {
      role.kickSpeed = role.minKickSpeed;
      role.kickAngle = role.maxKickAngle;
      role.kickDirection = p.getAttackDirectionVector3();
    }
  } else {
    if (BallState* state = BallState::get()) state->revertFromNoCollision();
    role.kickDirection = role.kickOffDirection;
    // With a kickOffSpeed of 18 this draws between 17.8 and 18.5.
    role.kickSpeed = eng::Random::range(role.kickOffSpeed - 0.2f, role.kickOffSpeed + 0.5f);
    role.kickAngle = role.kickOffAngle;
  }
  role.kickBall(role.kickDirection, role.kickSpeed, role.kickAngle);
  role.hasKickOut = true;
  MatchHooks::sound().playSound(AudioName::KICK);
  const bool userKicks = team && team->isUserTeam;
  if (!kickOff) {
    MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_HAS_KICK_OUT);
    if (userKicks) MatchHooks::camera().setState(CameraState::FOLLOW_BALL);
    return;
  }
  broadcastStartGame(&p);
  // The receiver takes up his role only now, after kickBall, when the ball is already on its way.
  Player* receiver = team && team->opponent ? team->opponent->kickOffReceiver : nullptr;
  if (receiver)
    receiver->changeRole(RoleType::RECEIVE);
  else
    eng::Log::warning("a kick-off with nobody to receive it");
  // The index is checked against the team's size before it is used. The player it names may be the
  // kicker himself, and the change to USER then replaces the role that is still running.
  const int userIndex = team ? team->formation.userIndex : -1;
  if (p.isUserControlled() && userIndex >= 0 && userIndex < Team::PLAYER_COUNT && team->players[static_cast<std::size_t>(userIndex)]) {
    team->players[static_cast<std::size_t>(userIndex)]->changeRole(RoleType::USER);
  } else {
    CameraHook& camera = MatchHooks::camera();
    camera.setState(CameraState::FOLLOW_BALL);
    camera.setAutoSetToFollowPlayer(true);
    camera.setSmoothFollow(false);
  }
}

void KickState::update(KickRole& role, float deltaTime) {
  role.timeFlag += deltaTime;
  if (!role.hasKickOut && role.timeFlag > KickRole::KICK_CONTACT_TIME) {
    kickOut(role);
    // The kick-off may have made the kicker the user's player.
    if (role.player->currentRole.get() != &role) return;
  }
  // The regulator gets time only after contact, so the first look comes about 0.1 s after the
  // strike and later ones every 5 s. Only the computer's placed kicks move the camera here, since
  // kickOut has already dealt with the others.
  if (role.hasKickOut && role.timeRegulator.isReady(deltaTime)) {
    role.timeRegulator.setTimePeriod(KickRole::CAMERA_FOLLOW_PERIOD);
    const bool computerKick = !role.player->team || !role.player->team->isUserTeam;
    if (computerKick && !isKickOff(*role.player)) {
      MatchHooks::camera().setState(CameraState::FOLLOW_BALL);
      MatchHooks::camera().forceToFollowPos();
    }
  }
  if (role.animationCtrl().isPlaying()) return;
  role.animationCtrl().recoverFromAnimationMove();
  // After a kick-off the kicker becomes a defender. After a placed kick he goes back to the ready
  // state and can answer another kick message.
  if (isKickOff(*role.player))
    role.player->changeRole(RoleType::ZONE_DEFENSE);
  else
    role.stateMachine.changeState(KickReadyState::getInstance());
}

}  // namespace game
