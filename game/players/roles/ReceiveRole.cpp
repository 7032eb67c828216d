/*
 * Takes a player from a ball in flight to a catch in his hands. Entry draws a catch clip, derives
 * the flight time from its catch height, and from both the spot where the body must stand; the
 * sub-states then turn him round if needed, run him there and play the clip. They share
 * timeLeftBallFly, counted down after each sub-state update: it sets the running pace, starts the
 * clip and times the moment the ball changes hands. The role ends in carrying the ball, a
 * touchdown celebration, a fall after a hit, or just watching when no catch fits.
 */
#include "game/players/roles/ReceiveRole.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/ball/BallState.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/PassingShowType.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/players/roles/PassRoleMotion.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

using PassRoleMotion::groundDistance;
using PassRoleMotion::groundHeading;

namespace {

constexpr float kTurnRate = 10.0f;
constexpr float kKickOffFaceRate = 5.0f;
constexpr float kContestProbability = 0.5f;
// Closer than this to the spot counts as standing on it.
constexpr float kOnTheSpot = 0.01f;
// Metres here and degrees below; exceeding either is logged and changes nothing else.
constexpr float kDistanceWarning = 1.0f;
constexpr float kDirectionWarning = 10.0f;
// Run and slow run from 3.5 and 2.5 m/s, walk below.
constexpr PassRoleMotion::PaceBands kRunUpPace{3.5f, 2.5f, -1.0f, true};

// Null for a player without a team, so callers test the result before using it.
const Stadium* stadiumOf(const Player& p) { return p.team ? p.team->stadium : nullptr; }

// A ball a chosen catcher goes for must not land before he gets there.
void keepBallInTheAir() {
  if (BallState* ball = BallState::get()) ball->notFallGround();
}

eng::Vec3 heldBallPoint(const Player& p) {
  return p.ballTransform ? p.ballTransform->position() : p.transform().position();
}

// The catcher's side learns of the catch after the match controller and the other side.
void broadcastReceivedBall(Player* catcher) {
  MessageDispatcher::broadcastMessage(catcher, MessageSendTarget::STADIUM, MessageType::MSG_RECEIVED_BALL);
  MessageDispatcher::broadcastMessage(catcher, MessageSendTarget::ALL_OPPONENTS, MessageType::MSG_RECEIVED_BALL);
  MessageDispatcher::broadcastMessage(catcher, MessageSendTarget::BOTH_TEAMS, MessageType::MSG_RECEIVED_BALL);
}

// Mean world height of the contact points; an empty list gives 0 instead of a division by zero.
float averageContactHeight(const eng::Collision& collision) {
  if (collision.contacts.empty()) return 0.0f;
  float sum = 0.0f;
  for (const eng::ContactPoint& c : collision.contacts) sum += c.point.y;
  return sum / static_cast<float>(collision.contacts.size());
}

}  // namespace

// ---------------------------------------------------------------- catch geometry

eng::Vec3 ReceiveRole::landingPoint(const eng::Vec3& position, const eng::Vec3& velocity, float time) {
  // Gravity bends the height alone, and that is discarded, so a straight line is enough for x and
  // z. From (0, 2, 0) at (3, 4, 12) for 1.5 s the point is (4.5, 0, 18).
  eng::Vec3 l = position + velocity * time;
  l.y = 0.0f;
  return l;
}

ReceiveRole::CatchRow ReceiveRole::catchRow(int type) {
  // Out-of-range types are clamped, so -1 reads the first row. In a row, y is the catch height,
  // and x and z are the hands' offset from the body.
  const auto t = static_cast<std::size_t>(std::clamp(type, 0, RECEIVE_COUNT - 1));
  const eng::Vec3& row = receiveAnimOffsetList[t];
  return {row.y, receiveAnimTimeList[t], {row.x, row.z}};
}

eng::Vec3 ReceiveRole::standingPoint(const eng::Vec3& landing, const eng::Vec3& facing, int type) {
  const CatchRow row = catchRow(type);
  eng::Vec3 ahead = eng::safeNormalize(eng::Vec3{facing.x, 0.0f, facing.z});
  // A zero or vertical facing has no ground heading, and lookRotation needs one.
  if (glm::dot(ahead, ahead) == 0.0f) ahead = eng::kForward;
  // The offset is turned from the body's frame into the world, then taken off the landing point so
  // that the hands, not the feet, meet the ball. Facing +x with hands 0.5 m ahead and the ball
  // landing at (10, 0, 20), he stands at (9.5, 0, 20).
  const eng::Vec3 hands = eng::lookRotation(ahead) * eng::Vec3{row.horizontalOffset.x, 0.0f, row.horizontalOffset.y};
  eng::Vec3 spot = landing - hands;
  spot.y = 0.0f;
  return spot;
}

float ReceiveRole::ballTimeTo(const Player& player, float height) {
  const eng::Rigidbody* ball = player.getBall();
  if (!ball) return 0.0f;
  return MathHelper::getBallFlyTime(ball->velocity().y, ball->position().y, height);
}

// ---------------------------------------------------------------- the role

ReceiveRole::ReceiveRole() : stateMachine(*this) {}

bool ReceiveRole::isKickOff() const {
  const Stadium* s = stadiumOf(*player);
  return s && s->gameStep == GameStep::KICK_OFF;
}

// Changing the row changes the catch height, so timeLeftBallFly has to be worked out again after
// this.
void ReceiveRole::takeRow(int type) {
  const CatchRow row = catchRow(type);
  receiveHeight = row.height;
  receiveAnimTime = row.animTime;
  receiveAnimHorizontalOffset = row.horizontalOffset;
}

int ReceiveRole::getReceiveType() {
  const eng::Rigidbody* ball = player->getBall();
  if (!ball) return -1;
  for (;;) {
    // Draws among the catches still open to the player. A draw that fails the reach test is struck
    // off his own list below, so the loop ends with a fitting catch or with -1 once none is left.
    const int t = MathHelper::getRandomIndexByTrue(player->canReceiveList);
    if (t < 0) return -1;
    takeRow(t);
    // Each row has its own height, so flight time and landing point are redone for each draw. With
    // the ball 0.4 m away, a catch that reaches 0.6 m is rejected.
    timeLeftBallFly = ballTimeTo(*player, receiveHeight);
    const eng::Vec3 l = landingPoint(ball->position(), ball->velocity(), timeLeftBallFly);
    // A reach longer than the way to the ball would overshoot it.
    if (groundDistance(transform().position(), l) >= glm::length(receiveAnimHorizontalOffset)) return t;
    player->canReceiveList[static_cast<std::size_t>(t)] = false;
  }
}

// Needs currentReceiveType already chosen, and t worked out for that catch's height. The team is
// given the ball's landing point, while the result is where the catcher stands.
eng::Vec3 ReceiveRole::getDestination(const eng::Vec3& p, const eng::Vec3& v, float t) {
  const eng::Vec3 l = landingPoint(p, v, t);
  // The returner of a kick-off catches facing the kicker, the way he then turns to run.
  eng::Vec3 facing = isKickOff() ? player->getAttackDirectionVector3() : l - transform().position();
  // A catcher already on the landing point has no direction to it, so he keeps his own facing.
  if (glm::dot(facing, facing) < 1e-8f) facing = transform().forward();
  if (player->team) player->team->setBallFlyInfo(l, t);
  return standingPoint(l, facing, currentReceiveType);
}

// Tells the defence about the catch and gives the catcher's marker a part in it. It sends
// destination, so that must be set first.
void ReceiveRole::setTargetRole() {
  if (isKickOff()) return;
  Player& p = *player;
  const Team* other = p.team ? p.team->opponent : nullptr;
  if (p.isOffensive() && other && other->zoneDefender)
    MessageDispatcher::sendMessage(&p, other->zoneDefender, MessageType::MSG_WILL_RECEIVE_BALL, destination);
  Player* marker = p.target;
  if (!marker) return;
  // A marker farther off than CONTEST_DISTANCE does not contest; a nearer one does about half the
  // time.
  const bool contests = MathHelper::isProbabilityTrue(kContestProbability) &&
                        groundDistance(marker->transform().position(), transform().position()) <= CONTEST_DISTANCE;
  if (contests) {
    marker->changeRole(RoleType::FAKE_RECEIVE);
    return;
  }
  // Set before the role change, so the new role can read it as it starts.
  marker->passingShowType = static_cast<int>(eng::Random::range(0, 2) == 0 ? PassingShowType::FOLLOW_RECEIVER
                                                                             : PassingShowType::SLOW_RUN_TO_BALL);
  marker->changeRole(RoleType::PASSING_SHOW);
}

void ReceiveRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // The state the object was last left in must not run for this player.
  stateMachine.setCurrentState(nullptr);
  owner.runPath.reset();
  // The role object can serve again, so nothing from an earlier catch may carry over, least of all
  // the flags that let the swap and the announcement happen once.
  currentReceiveType = -1;
  destination = startPos = eng::Vec3{0.0f};
  receiveHeight = receiveAnimTime = timeLeftBallFly = animTimeFlag = 0.0f;
  receiveAnimHorizontalOffset = eng::Vec2{0.0f};
  hasReceivedBall = hasArriveDestination = hasTurn = hasAnnouncedCatch = false;

  const bool kickOff = isKickOff();
  if (kickOff) owner.canReceiveList[KICK_OFF_RECEIVE_TYPE] = true;
  currentReceiveType = getReceiveType();
  if (kickOff) {
    // A kick-off has one fixed catch. The draw above may have left another row's height and time
    // behind, so both are loaded again for this one.
    currentReceiveType = KICK_OFF_RECEIVE_TYPE;
    takeRow(currentReceiveType);
    timeLeftBallFly = ballTimeTo(owner, receiveHeight);
    MatchHooks::camera().changeTarget(owner);
    keepBallInTheAir();
  }
  const eng::Rigidbody* ball = owner.getBall();
  // Without a usable catch or a ball the player just watches. This comes before the collider, the
  // ball holder and the marker are touched.
  if (currentReceiveType < 0 || !ball) {
    eng::Log::debug("don't recevie!!!!!!!!!!!");
    owner.passingShowType = static_cast<int>(PassingShowType::LOOK_BALL);
    owner.changeRole(RoleType::PASSING_SHOW);
    return;
  }
  if (isTutorialRunning()) keepBallInTheAir();

  destination = getDestination(ball->position(), ball->velocity(), timeLeftBallFly);
  // The collider stays off during the approach and comes back when the ball reaches the hands.
  owner.disableCollider();
  // He counts as the ball holder from here on, while the ball is still in the air.
  owner.setAsBallHolder();
  setTargetRole();

  // A spot more than 90 degrees off his facing is behind him and needs the turn first. The flag is
  // kept, as it also decides which tip the catch earns.
  hasTurn = eng::angleBetween(transform().forward(), destination - transform().position()) > 90.0f;
  stateMachine.initState(hasTurn ? static_cast<State<ReceiveRole>*>(ReceiveTurnState::getInstance())
                                 : ReceiveRunToBallState::getInstance());
}

// Covers a role that ends before the catch, when the collider would otherwise stay off.
void ReceiveRole::exit() { player->enableCollider(); }

void ReceiveRole::update(float deltaTime) {
  stateMachine.update(deltaTime);
  // The sub-state may have handed the player to another role, in which case the countdown is left
  // alone. Counting after the update means the sub-states see the time left at the start of the
  // frame.
  if (isCurrent()) timeLeftBallFly -= deltaTime;
}

void ReceiveRole::onCollisionEnter(const eng::Collision& collision) {
  if (!player->isOffensive()) return;
  if (collision.layer != LayerGetter::getLayer(MyLayer::PLAYER) &&
      collision.layer != LayerGetter::getLayer(MyLayer::PLAYER_OUT_SIDE)) {
    eng::Log::debug("isn't player touch me", eng::LogLevel::Warning);
    return;
  }
  // The collider may sit on a child object, so the player is looked for up the hierarchy.
  Player* hitter = collision.object ? collision.object->getComponentInParent<Player>() : nullptr;
  if (!hitter) {
    eng::Log::debug("other player is null");
    return;
  }
  const PlayerState state = hitter->getPlayerState();
  // An attacking hitter knocks the catcher down at any height. One who is getting up does so if
  // the contact is high enough on average, so a brush against a man still low does not count.
  bool knockedDown = state == PlayerState::ATTACKING;
  if (!knockedDown && state == PlayerState::STAND_UP) {
    const float height = averageContactHeight(collision);
    if (eng::Log::debugFlag()) eng::Log::debug("averageCollideHeight:" + eng::formatFloat(height), eng::LogLevel::Info);
    knockedDown = height > KNOCK_DOWN_HEIGHT;
  }
  if (!knockedDown) return;
  if (hitter->animationCtrl && hitter->animationCtrl->dashType == DashType::HOLD) hitter->animationCtrl->dashHoldOver();
  // Recorded before the role change, so the role that follows can find who made the hit.
  target() = hitter;
  player->disableCollider();
  hitter->disableCollider();
  player->changeRole(RoleType::TRIP);
}

// ---------------------------------------------------------------- turning round

void ReceiveTurnState::enter(ReceiveRole& role) {
  role.animationCtrl().runStop(false);
  role.speed() = 0.0f;
  role.animationCtrl().blendIdle();
  // The heading is set once and the body eases towards it in update.
  role.direction() = groundHeading(role.transform().position(), role.destination);
}

void ReceiveTurnState::update(ReceiveRole& role, float deltaTime) {
  role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
  // The clip's end finishes the turn, not the angle reached; the run goes on easing the facing.
  if (!role.animationCtrl().isRunStopPlaying()) role.stateMachine.changeState(ReceiveRunToBallState::getInstance());
}

// ---------------------------------------------------------------- the run to the spot

float ReceiveRunToBallState::runSpeed(const ReceiveRole& role) {
  const Player& p = *role.player;
  if (role.isKickOff()) return p.maxSpeed;
  const float distance = groundDistance(role.transform().position(), role.destination);
  // The team's receiving limit can raise the player's top speed for this run but not lower it.
  const float fastest = std::max(p.maxSpeed, p.team ? p.team->receiveMaxSpeed : 0.0f);
  const float pace =
      PassRoleMotion::arrivalSpeed(distance, role.timeLeftBallFly - role.receiveAnimTime, p.maxSpeed, fastest);
  // The time to get there is the flight less the clip's lead: with 2 s of flight and a 0.5 s lead,
  // 1.5 s. The lowest speed applies to distance type 0; arriving early is fine, as he waits on the
  // spot.
  return p.receiveDistanceType == 0 ? std::max(pace, ReceiveRole::MIN_RUN_SPEED) : pace;
}

void ReceiveRunToBallState::enter(ReceiveRole& role) {
  // Measured after any turn, since arrival is judged from where the run itself began.
  role.startPos = role.transform().position();
  role.direction() = groundHeading(role.startPos, role.destination);
  // Set once for the whole run, from the flight time still left, so time spent turning is already
  // counted.
  role.speed() = runSpeed(role);
  PassRoleMotion::blendByPace(role.animationCtrl(), role.speed(), kRunUpPace);
}

void ReceiveRunToBallState::update(ReceiveRole& role, float deltaTime) {
  if (!role.hasArriveDestination) {
    role.smoothFaceCurrentDirection(deltaTime * kTurnRate);
    // The distance test also covers a run that starts on its own spot.
    if (role.isArriveDestination(role.startPos, role.destination) ||
        groundDistance(role.transform().position(), role.destination) < kOnTheSpot) {
      role.speed() = 0.0f;
      // The hands' offset was worked out for this exact point, so the small error of the last step
      // is removed.
      role.transform().setPosition(role.destination);
      role.hasArriveDestination = true;
      role.animationCtrl().blendIdle();
    }
  } else if (role.isKickOff()) {
    const eng::Vec3 ahead = role.player->getAttackDirectionVector3();
    AnimationController& animation = role.animationCtrl();
    // While a clip is moving the body, the fastener is turned in place of the player, and more
    // slowly: in a 0.02 s frame by 2 percent of the remaining angle, against a rate of 5 per
    // second below.
    if (animation.isPlayMoveAnim() && animation.positionFanstener) {
      eng::Transform& fastener = animation.positionFanstener->transform();
      fastener.setRotation(glm::slerp(fastener.rotation(), eng::lookRotation(ahead), eng::clamp01(deltaTime)));
    } else {
      role.smoothFaceDirection(ahead, deltaTime * kKickOffFaceRate);
    }
  }
  // Tested whether or not he has arrived, because the clip has to start receiveAnimTime before the
  // ball comes. With a lead of 0.5 s it starts on the first frame that has less than 0.5 s left.
  if (role.timeLeftBallFly < role.receiveAnimTime) role.stateMachine.changeState(ReceiveBallState::getInstance());
}

// ---------------------------------------------------------------- the catch

void ReceiveBallState::enter(ReceiveRole& role) {
  const eng::Vec3 at = role.transform().position();
  if (groundDistance(at, role.destination) > kDistanceWarning) eng::Log::debug("distance error", eng::LogLevel::Warning);
  const eng::Vec3 heading{role.direction().x, 0.0f, role.direction().y};
  if (eng::angleBetween(heading, role.transform().forward()) > kDirectionWarning)
    eng::Log::debug("direction error", eng::LogLevel::Warning);
  // The tutorial swaps the clip alone; height, offset and timing still come from the chosen row.
  role.animationCtrl().receive(role.isTutorialRunning() ? ReceiveRole::TUTORIAL_RECEIVE_CLIP : role.currentReceiveType);
  role.animationCtrl().blendIdle();
  role.speed() = 0.0f;
  // On entry this was done for kick-offs and the tutorial; here it covers each catch.
  keepBallInTheAir();
  role.animTimeFlag = 0.0f;
}

void ReceiveBallState::update(ReceiveRole& role, float deltaTime) {
  Player& p = *role.player;
  // Below zero the ball has come down to the catch height, so it is moved to the hands, once.
  if (!role.hasReceivedBall && role.timeLeftBallFly < 0.0f) {
    role.hasReceivedBall = true;
    role.swapBallWhenReceive();
    if (p.team && p.team->isUserTeam && !role.isKickOff()) {
      // For the user's team a catch taken without turning round is the perfect one and is counted;
      // kick-offs earn no tip.
      if (role.hasTurn) {
        MatchHooks::tips().showTip(TipType::IMG_GREAT_PASS);
      } else {
        MatchHooks::tips().showTip(TipType::IMG_PERFECT_PASS);
        ++p.team->perfectCount;
      }
    }
    // From here he can be hit and knocked down like a carrier.
    p.enableCollider();
    const Stadium* s = stadiumOf(p);
    // An offensive catch inside the end zone in normal play scores at once. Returning here skips
    // the received-ball messages and the change to a carrier role.
    if (!role.isTutorialRunning() && s && s->gameStep == GameStep::NORMAL && p.isOffensive() &&
        role.isInEndZone(heldBallPoint(p))) {
      broadcastTouchDown(&p);
      p.changeRole(RoleType::TOUCH_DOWN_HAPPY);
      return;
    }
  }
  // The ball must be in the hands before the catch can end, whatever the clip says.
  if (role.hasReceivedBall && !role.hasAnnouncedCatch &&
      (!role.animationCtrl().isPlaying() || role.animTimeFlag > ReceiveRole::MAX_CATCH_TIME)) {
    // Set before the broadcast, whose listeners may act on this player straight away.
    role.hasAnnouncedCatch = true;
    p.setAsBallHolder();
    broadcastReceivedBall(&p);
    const Stadium* s = stadiumOf(p);
    // Those listeners may already have given him another role or ended the down; he becomes the
    // carrier if neither happened.
    if (role.isCurrent() && !(s && s->isEndDown())) {
      role.followCarrierWithoutUser();
      p.changeRole(p.carrierRole());
    }
    return;
  }
  // Counts from the start of the clip, not from the swap, so MAX_CATCH_TIME bounds a clip that
  // keeps playing too long.
  role.animTimeFlag += deltaTime;
}

}  // namespace game
