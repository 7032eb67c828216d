#include "game/players/roles/StandInRoles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/MatchField.h"
#include "game/match/Stadium.h"
#include "game/match/ball/BallState.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"
#include "game/team/TeamStates.h"

namespace game {

namespace {

constexpr std::array<RoleType, 0> kStandIns{};

constexpr float kTurnRate = 10.0f;
constexpr float kArrived = 0.4f;          // metres
constexpr float kCarrierPace = 0.9f;      // of the player's top speed
constexpr float kSideStepRange = 7.0f;    // defenders ahead and nearer than this are dodged
constexpr float kSideStep = 4.0f;         // metres aside per dodge
constexpr float kRunningRoom = MatchField::SIDELINE - 3.0f;
constexpr float kSupportAhead = 3.0f;
constexpr float kThrowUp = 0.70710677f;   // a throw leaves at 45 degrees
constexpr float kMinThrowSpeed = 8.0f;
constexpr float kMaxThrowSpeed = 24.0f;
constexpr float kLeadTime = 1.0f;         // at most this far ahead a chaser aims

eng::Vec3 ground(eng::Vec3 v) {
  v.y = 0.0f;
  return v;
}

float groundDistance(const eng::Vec3& a, const eng::Vec3& b) { return glm::length(ground(a - b)); }

const Stadium* stadiumOf(const Player& p) { return p.team ? p.team->stadium : nullptr; }

bool isFieldGoalKick(const Player& p) {
  const Stadium* s = stadiumOf(p);
  return s && s->offensiveType == OffensiveType::FIELD_GOAL && s->gameStep != GameStep::KICK_OFF;
}

// The free ball while it flies (not held, not yet dead).
eng::Rigidbody* ballInFlight(const Player& p) {
  eng::Rigidbody* ball = p.getBall();
  return ball && ball->object().activeInHierarchy() ? ball : nullptr;
}

// Where the ball comes down to catching height, on the ground.
eng::Vec3 landingPoint(const eng::Rigidbody& ball) {
  const eng::Vec3 at = ball.position();
  const eng::Vec3 v = ball.velocity();
  const float t = MathHelper::getBallFlyTime(v.y, at.y, StandInRole::CATCH_HEIGHT);
  return ground(at + v * t);
}

}  // namespace

void StandInRole::enter(Player& owner) {
  WaitRole::enter(owner);
  // The line-up pose the formation gives, so a waiting side still looks ready to play.
  animationCtrl().blendIdle(owner.readyIdleType);
  speed() = 0.0f;
  throwDelay_ = eng::Random::range(1.0f, 2.2f);
  pace_ = eng::Random::range(0.8f, 0.95f);
  heldTime_ = 0.0f;
  routePoint_ = 0;
  hasEndedPlay_ = false;
  isRunning_ = false;
  // The user's role has the camera follow its player, and only players on screen may dive.
  if (type == RoleType::USER) {
    CameraHook& camera = MatchHooks::camera();
    camera.changeTarget(owner);
    camera.setState(CameraState::FOLLOW_PLAYER);
  }
}

PlayerState StandInRole::getPlayerState() { return speed() > 0.0f ? PlayerState::MOVING : PlayerState::IDLE; }

// From the start of the play (the team in its play state) to its end (back to idle).
bool StandInRole::isPlayLive() const {
  const State<Team>* state = player->team ? player->team->stateMachine.currentState() : nullptr;
  return state && state != TeamIdleState::getInstance();
}

void StandInRole::update(float deltaTime) {
  if (!isPlayLive()) return stand();
  if (player->isHoldBall()) return carry(deltaTime);
  if (!player->isOffensive()) return defend();
  support();
}

void StandInRole::runTowards(const eng::Vec3& point, float runSpeed) {
  const eng::Vec3 to = ground(point - transform().position());
  if (glm::length(to) < kArrived) return stand();
  direction() = eng::safeNormalize(eng::Vec2{to.x, to.z});
  speed() = runSpeed;
  if (!isRunning_) {
    animationCtrl().blendRun();
    isRunning_ = true;
  }
  smoothFaceCurrentDirection(eng::Time::deltaTime() * kTurnRate);
}

void StandInRole::stand() {
  speed() = 0.0f;
  if (!isRunning_) return;
  animationCtrl().blendIdle();
  isRunning_ = false;
}

void StandInRole::carry(float deltaTime) {
  Player& p = *player;
  Team& team = *p.team;
  const eng::Vec3 at = transform().position();
  const eng::Vec3 ahead = p.getAttackDirectionVector3();
  if (team.canPass && !p.isBeyongScrimmageLine()) {
    heldTime_ += deltaTime;
    if (heldTime_ >= throwDelay_) return throwPass();
    return runTowards(at - ahead * 2.0f, DROP_BACK_SPEED);
  }
  if (hasEndedPlay_) return stand();
  if (isInEndZone(at)) {
    hasEndedPlay_ = true;
    stand();
    return broadcastTouchDown(&p);
  }
  if (!isInStadium(at) && p.isOffensive()) {
    hasEndedPlay_ = true;
    stand();
    return MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL, MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY);
  }
  // Straight for the end zone, stepping aside from the nearest defender in the way.
  float x = at.x;
  float nearest = kSideStepRange;
  for (const Player* d : p.getAllOpponents()) {
    if (!d || !d->object().activeInHierarchy()) continue;
    const eng::Vec3 dp = d->transform().position();
    const float along = glm::dot(dp - at, ahead);
    const float distance = groundDistance(dp, at);
    if (along <= 0.0f || distance >= nearest) continue;
    nearest = distance;
    x = at.x + (dp.x > at.x ? -kSideStep : kSideStep);
  }
  x = std::clamp(x, -kRunningRoom, kRunningRoom);
  runTowards(eng::Vec3{x, 0.0f, at.z} + ahead * 5.0f, p.maxSpeed * kCarrierPace);
}

void StandInRole::throwPass() {
  Player& p = *player;
  Team& team = *p.team;
  const eng::Vec3 at = transform().position();
  team.ballReceivers.clear();
  for (Player* r : team.players)
    if (r && r != &p && (r->originType == RoleType::RUN_POSITION || r->originType == RoleType::TE))
      team.ballReceivers.push_back(r);
  team.canPass = false;
  if (team.ballReceivers.empty()) return;  // nobody to throw to: he runs with it
  const Player* receiver =
      team.ballReceivers[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(team.ballReceivers.size())))];
  const eng::Vec3 target = receiver->transform().position() + receiver->velocity() * kLeadTime;
  float distance = groundDistance(target, at);
  if (team.maxPassDistance > 0.0f) distance = std::min(distance, team.maxPassDistance);
  // A 45-degree throw covers 2 v^2 sin45 / g on the ground.
  const float g = 9.81f;
  const float throwSpeed = std::clamp(std::sqrt(distance * g / (2.0f * kThrowUp)), kMinThrowSpeed, kMaxThrowSpeed);
  swapBallWhenThrow();
  if (BallState* ball = BallState::get()) ball->revertFromNoCollision();
  throwBall(target - at, throwSpeed);
  team.ballHolder = nullptr;
  team.onPass();
  MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_PASS_BALL);
  p.changeRole(RoleType::WAIT);
}

void StandInRole::defend() {
  Player& p = *player;
  Player* carrier = p.team->opponent ? p.team->opponent->ballHolder : nullptr;
  // A kick is played by the ball alone: nobody tackles the holder once it is away.
  if (carrier && !isFieldGoalKick(p)) {
    if (carrier->isRole(RoleType::TRIP)) return stand();
    const eng::Vec3 at = transform().position();
    const eng::Vec3 there = carrier->transform().position();
    const float distance = groundDistance(there, at);
    if (distance < TACKLE_REACH) {
      stand();
      carrier->target = &p;
      carrier->changeRole(RoleType::TRIP);
      return;
    }
    const float chase = carrier->canPass() ? PASS_RUSH_SPEED : p.maxSpeed * pace_;
    const float lead = std::min(distance / std::max(chase, 1.0f), kLeadTime);
    return runTowards(there + carrier->velocity() * lead, chase);
  }
  if (eng::Rigidbody* ball = ballInFlight(p)) return runTowards(landingPoint(*ball), p.midSpeed);
  stand();
}

void StandInRole::support() {
  Player& p = *player;
  if (p.runPath && routePoint_ < p.runPath->size()) {
    const eng::Vec3 point = (*p.runPath)[routePoint_];
    if (groundDistance(point, transform().position()) < kArrived * 2.0f) ++routePoint_;
    return runTowards(point, p.midSpeed);
  }
  const Player* carrier = p.team->ballHolder;
  if (!carrier || carrier == &p || isFieldGoalKick(p)) return stand();
  runTowards(carrier->transform().position() + p.getAttackDirectionVector3() * kSupportAhead, p.slowSpeed);
}

std::span<const RoleType> StandInRoles::types() { return kStandIns; }

bool StandInRoles::covers(RoleType type) {
  return std::find(kStandIns.begin(), kStandIns.end(), type) != kStandIns.end();
}

}  // namespace game
