/*
 * Sends a marker after a thrown ball as if to catch it. Entry picks a catch, works out when the
 * ball will be at its height, and sets a scattered spot and a pace, or else hands the player to
 * the watching role. Update counts the flight time down through the run and the catch clip. After
 * that the role waits for the team's tackle message, which names the carrier, before it checks
 * whether to follow him. The collider stays off from the start of the run until exit.
 */
#include "game/players/roles/FakeReceiveRole.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/players/PassingShowType.h"
#include "game/players/Player.h"
#include "game/players/roles/PassRoleMotion.h"
#include "game/players/roles/ReceiveRole.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"
#include "game/team/TeamParameter.h"

namespace game {

using PassRoleMotion::groundDistance;

namespace {
constexpr float kTurnRate = 10.0f;

// A missing team, stadium or controlling team counts as "not the computer", so the limit on
// turning round applies then too.
bool isComputerInControl(const Player& p) {
  const Team* ctrl = p.team && p.team->stadium ? p.team->stadium->currentCtrlTeam : nullptr;
  return ctrl && !ctrl->isUserTeam;
}
}  // namespace

int FakeReceiveRole::getReceiveType() { return MathHelper::getRandomIndexByTrue(player->canReceiveList); }

eng::Vec3 FakeReceiveRole::getDestination(const eng::Vec3& p, const eng::Vec3& v, float t, int type) {
  const eng::Vec3 l = ReceiveRole::landingPoint(p, v, t);
  eng::Vec3 spot = ReceiveRole::standingPoint(l, l - transform().position(), type);
  // The scatter is a point in a flat disc whose y goes into z, so the height of the spot is
  // untouched: (0.3, -0.4) moves it 0.5 along the ground.
  const eng::Vec2 scatter = eng::Random::insideUnitCircle() * SPOT_SCATTER;
  spot.x += scatter.x;
  spot.z += scatter.y;
  return spot;
}

void FakeReceiveRole::watchInstead() {
  player->passingShowType = static_cast<int>(PassingShowType::LOOK_BALL);
  player->changeRole(RoleType::PASSING_SHOW);
}

void FakeReceiveRole::enter(Player& owner) {
  BaseRole::enter(owner);
  destination = eng::Vec3{0.0f};
  receiveHeight = receiveAnimTime = timeLeftBallFly = 0.0f;
  receiveAnimHorizontalOffset = eng::Vec2{0.0f};
  isReceiving = hasPlayReceiveAnim = hasReceivedBall = hasArriveDestination = false;

  currentReceiveType = getReceiveType();
  const eng::Rigidbody* ball = owner.getBall();
  if (currentReceiveType < 0 || !ball) {
    eng::Log::debug("fake receive error");
    return watchInstead();
  }
  const ReceiveRole::CatchRow row = ReceiveRole::catchRow(currentReceiveType);
  receiveHeight = row.height;
  receiveAnimTime = row.animTime;
  receiveAnimHorizontalOffset = row.horizontalOffset;
  timeLeftBallFly = ReceiveRole::ballTimeTo(owner, receiveHeight);
  destination = getDestination(ball->position(), ball->velocity(), timeLeftBallFly, currentReceiveType);
  // Added only after the destination is worked out, so the lateness delays the clip and eases the
  // pace without moving the spot.
  timeLeftBallFly += eng::Random::range(0.0f, MAX_LATE);

  // Against the user a marker never turns round for a ball behind him.
  const eng::Vec3 at = transform().position();
  if (eng::angleBetween(transform().forward(), destination - at) > 90.0f && !isComputerInControl(owner)) {
    eng::Log::debug("fake receive error");
    return watchInstead();
  }
  direction() = PassRoleMotion::groundHeading(at, destination);
  // The run should be over when the clip starts, so the clip's lead time comes off the flight
  // time: with 1.5 s of flight and a lead of 0.4 s, 1.1 s is left for running.
  speed() = std::min(owner.maxSpeed, PassRoleMotion::arrivalSpeed(groundDistance(at, destination),
                                                                   timeLeftBallFly - receiveAnimTime, owner.maxSpeed,
                                                                   owner.maxSpeed));
  PassRoleMotion::blendByPace(animationCtrl(), speed(), PassRoleMotion::kCatchPace);
  isReceiving = true;
  owner.disableCollider();
  owner.setAsBallHolder();
}

// Also runs when entry gave up before the collider was switched off; enabling it again then
// changes nothing.
void FakeReceiveRole::exit() { player->enableCollider(); }

void FakeReceiveRole::updateToDestination(float deltaTime) {
  if (hasArriveDestination) return;
  // Stride for stride with the receiver he marks.
  if (const Player* receiver = target()) speed() = receiver->speed;
  PassRoleMotion::blendByPace(animationCtrl(), speed(), PassRoleMotion::kCatchPace);
  smoothFaceCurrentDirection(deltaTime * kTurnRate);
  if (isArriveDestination(destination, deltaTime)) {
    // Puts him exactly on the spot, whatever distance the last step left over.
    transform().setPosition(destination);
    speed() = 0.0f;
    hasArriveDestination = true;
    animationCtrl().blendIdle();
  }
}

// Without the draw for a tackle the player stays in this role, now with isReceiving off, and
// update goes on to watch the carrier.
void FakeReceiveRole::endCatch() {
  isReceiving = false;
  animationCtrl().blendIdle();
  timeLeftBallFly = 0.0f;
  const TeamParameter* parameter = player->getParameter();
  if (!isTutorialRunning() && parameter && MathHelper::isProbabilityTrue(parameter->d_pass_quickTakleReceiverProbabolity))
    player->changeRole(RoleType::TACKLE);
}

void FakeReceiveRole::update(float deltaTime) {
  if (isReceiving) {
    timeLeftBallFly -= deltaTime;
    updateToDestination(deltaTime);
    if (!hasPlayReceiveAnim) {
      // The clip has priority over the run: once the time left is shorter than its lead he counts
      // as arrived and stops where he is, even short of the spot.
      if (timeLeftBallFly < receiveAnimTime) {
        animationCtrl().receive(currentReceiveType);
        hasPlayReceiveAnim = true;
        hasArriveDestination = true;
        speed() = 0.0f;
        animationCtrl().blendIdle();
      }
    } else if (!animationCtrl().isPlaying()) {
      endCatch();
    }
    return;
  }
  // After the message target() is the ball holder, no longer the receiver marked during the run. A
  // message that comes during the catch is remembered and acted on once the catch has ended.
  const Player* carrier = target();
  if (hasReceivedBall && carrier &&
      groundDistance(carrier->transform().position(), transform().position()) > FOLLOW_DISTANCE)
    player->changeRole(RoleType::AFTER_RECEIVE_SLOW_FOLLOW);
}

void FakeReceiveRole::onMessage(const Telegram& telegram) {
  BaseRole::onMessage(telegram);
  // Asked after the base class has handled the message, so nothing is written if that handling
  // left this role no longer current.
  if (!isCurrent() || telegram.message != MessageType::MSG_TEAM_GO_TACKLE) return;
  target() = player->getBallHolder();
  hasReceivedBall = true;
}

}  // namespace game
