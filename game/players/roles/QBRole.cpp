// The carrier role itself: entering and leaving, contact, the choice of heading and the aim
// of a pass. The sub-states are in QBStates.cpp.
#include "game/players/roles/QBRole.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Gravity.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

// Fills straight ahead first, then pairs turned by 22.5, 45, 67.5 and 90 degrees to either side;
// for i = 2, slots 3 and 4 hold plus and minus 45. The order counts, because calculateRunDirection
// settles ties in favour of the earlier slot and so of the smaller turn.
QBRole::RunDirections buildDirections(const eng::Vec3& straight) {
  QBRole::RunDirections d{};
  d[0] = straight;
  for (int i = 1; i <= 4; ++i) {
    const float turn = 22.5f * static_cast<float>(i);
    d[static_cast<std::size_t>(2 * i - 1)] = MathHelper::rotateDirection(straight, turn);
    d[static_cast<std::size_t>(2 * i)] = MathHelper::rotateDirection(straight, -turn);
  }
  return d;
}

// The collider may sit on a child object, so the player is looked up through its parents; null
// when there is none.
Player* playerOf(const eng::Collision& collision) {
  return collision.object ? collision.object->getComponentInParent<Player>() : nullptr;
}

bool isHoldingDive(const Player& tackler) {
  return tackler.animationCtrl && tackler.animationCtrl->dashType == DashType::HOLD;
}

}  // namespace

// Built once, on the first call, for attacks along +z.
const QBRole::RunDirections& QBRole::runDirectionsForward() {
  static const RunDirections directions = buildDirections(eng::Vec3{0.0f, 0.0f, 1.0f});
  return directions;
}

const QBRole::RunDirections& QBRole::runDirectionsBack() {
  static const RunDirections directions = buildDirections(eng::Vec3{0.0f, 0.0f, -1.0f});
  return directions;
}

QBRole::QBRole() : stateMachine(*this) {}

void QBRole::start(Player& owner) {
  BaseRole::start(owner);
  stateMachine.setGlobalState(GlobalQBState::getInstance());
}

bool QBRole::isTutorial() const { return isTutorialRunning(); }

void QBRole::enter(Player& owner) {
  BaseRole::enter(owner);
  // The state the object was last left in must not hear what follows.
  stateMachine.setCurrentState(nullptr);
  // Animated even off screen while it carries: the body follows the pose tacklers hit.
  previousCulling = animationCtrl().animCullingType();
  // The old culling type is saved in every case, because exit restores it without asking about the
  // tutorial.
  if (!isTutorial()) animationCtrl().setAnimCullingType(eng::CullingType::AlwaysAnimate);
  playerWillJuke = nullptr;
  if (const TeamParameter* parameter = owner.getParameter()) owner.maxSpeed = parameter->o_run_QBMaxSpeed;
  hasOutBoundry = false;
  hasInEndZone = false;
  // Each spell as carrier begins on the planned route; calculateRunDirection clears this when the
  // route runs out.
  isPathRun = true;
  wantedPassTo = nullptr;
  route.start(owner);
  isTouchDown = false;
  isFrezzDirection = false;
  hasThrowOut = false;
  hasTripOver = false;

  MatchHooks::fieldMarkers().showBallHolderFlag(owner);
  owner.setAsBallHolder();
  // With nobody at the controls the camera watches the carrier, as it would the user's player.
  if (!isTutorial()) followCarrierWithoutUser();
  // The tutorial carrier gets its own state, and no change of ball holder is broadcast.
  if (isTutorial()) {
    stateMachine.initState(QBRobotState::getInstance());
    return;
  }
  MessageDispatcher::broadcastMessage(&owner, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_CHANGE_BALL_HOLDER);
  // A listener may have changed this player's role during the broadcast, and then no state may be
  // started for it.
  if (!isCurrent()) return;
  const Stadium* stadium = owner.team ? owner.team->stadium : nullptr;
  const bool passPlay = stadium && stadium->offensiveType == OffensiveType::PASS;
  // A pass play alone is not enough: a carrier who cannot pass runs.
  if (passPlay && owner.canPass())
    stateMachine.initState(QBPassPrepareState::getInstance());
  else
    stateMachine.initState(QBRunState::getInstance());
}

void QBRole::exit() {
  MatchHooks::fieldMarkers().hideBallHolderFlag();
  animationCtrl().setAnimCullingType(previousCulling);
  StateMachineRole::exit();
  player->isInMoveAnimation = false;
}

void QBRole::update(float deltaTime) {
  StateMachineRole::update(deltaTime);
  // Once his dive is over he can bring the carrier down again with the next one; until then
  // onCollisionEnter ignores him.
  if (playerWillJuke && playerWillJuke->getPlayerState() != PlayerState::ATTACKING) playerWillJuke = nullptr;
}

void QBRole::onMessage(const Telegram& telegram) { reactThenForward(telegram); }

// Getting up counts as tripping, so a carrier on his way up cannot be brought down a second time.
bool QBRole::isTripping() const {
  return stateMachine.isInState(QBTripState::getInstance()) || stateMachine.isInState(QBStandUpState::getInstance());
}

PlayerState QBRole::getPlayerState() { return isTripping() ? PlayerState::TRIP : PlayerState::MOVING; }

eng::Vec3 QBRole::getMoveAnimationVelocity() {
  const bool left = stateMachine.isInState(QBJukeLeftState::getInstance());
  if (!left && !stateMachine.isInState(QBJukeRightState::getInstance())) return BaseRole::getMoveAnimationVelocity();
  // The clip carries the body in the frame the move started in.
  const AnimationController& a = animationCtrl();
  const eng::Quat frame = a.positionFanstener ? a.positionFanstener->transform().rotation() : transform().rotation();
  return frame * (left ? JUKE_LEFT_VELOCITY : JUKE_RIGHT_VELOCITY);
}

// ---------------------------------------------------------------- contact

void QBRole::onCollisionEnter(const eng::Collision& collision) {
  if (collision.layer != LayerGetter::getLayer(MyLayer::PLAYER) &&
      collision.layer != LayerGetter::getLayer(MyLayer::PLAYER_OUT_SIDE)) {
    eng::Log::debug("isn't player touch me", eng::LogLevel::Warning);
    return;
  }
  Player* attacker = playerOf(collision);
  // Only the other side's dive brings the carrier down.
  if (!attacker || attacker->team == player->team || attacker->getPlayerState() != PlayerState::ATTACKING) return;
  // A tackler whose dive the carrier has already beaten passes through, and a carrier already down
  // does not fall again.
  if (attacker == playerWillJuke || isTripping()) return;

  // Read before dashHoldOver ends the hold, because the bonus test below needs the kind of dive at
  // contact.
  const bool holding = isHoldingDive(*attacker);
  if (holding) attacker->ensureAnimationCtrl().dashHoldOver();
  // Set before the state change so that the trip state finds the tackler in place.
  target() = attacker;
  stateMachine.changeState(QBTripState::getInstance());
  // Only a user's dive that is not a hold earns the tips, the count and the career credit.
  if (attacker->isRole(RoleType::USER) && !holding) {
    MatchHooks::tips().showTip(TipType::IMG_PERFECT_TACKLE);
    MatchHooks::tips().showTip(TipType::TOP_EXTRA_BONUS);
    if (attacker->team) ++attacker->team->perfectCount;
    MatchHooks::career().onTackle();
  }
  // With both colliders off, the two bodies do not report further contacts during the fall.
  player->disableCollider();
  attacker->disableCollider();
}

// Brings the carrier down without a collision. It checks neither the other player's team nor his
// dive, and a user gets the tip but no bonus, count or career credit.
void QBRole::forceTrip(Player& other) {
  if (isTripping()) return;
  target() = &other;
  stateMachine.changeState(QBTripState::getInstance());
  if (other.isUser()) MatchHooks::tips().showTip(TipType::IMG_PERFECT_TACKLE);
  player->disableCollider();
  other.disableCollider();
}

void QBRole::endPlayOnTheGround() {
  Player& p = *player;
  // The ball decides, not the body: a carrier who falls short but has the ball over the line still
  // scores. Without a ball transform his own position stands in.
  const eng::Vec3 ball = p.ballTransform ? p.ballTransform->position() : transform().position();
  if (!hasInEndZone && p.isOffensive() && isInEndZone(ball)) {
    // Both flags are raised before the broadcast, so whoever reacts to it sees the score already
    // recorded.
    isTouchDown = true;
    hasInEndZone = true;
    broadcastTouchDown(&p);
  } else {
    broadcastTackled(&p);
  }
}

// ---------------------------------------------------------------- the run

eng::Vec3 QBRole::getTargetDirection() const {
  const eng::Vec3* point = route.current(*player);
  if (!point) {
    eng::Log::debug("forget to set path to runposer", eng::LogLevel::Warning);
    // Without a route he simply heads the way his team attacks.
    return player->getAttackDirectionVector3();
  }
  return eng::safeNormalize(*point - transform().position());
}

bool QBRole::setNextPathPoint() { return route.advance(*player, transform().position()); }

// Progress is judged along z alone, so passing a point wide still counts. For a point at z = 20, a
// forward attack has arrived at 20.3, while the opposite attack arrives only at 20 or below.
// Having no point counts as arrived, which makes the caller ask for the next one.
bool QBRole::isArrivePathPoint() const {
  const eng::Vec3* point = route.current(*player);
  if (!point) return true;
  if (route.hasPassed(*player)) return true;
  const float z = player->getPosZ();
  return player->getAttackDireciton() == AttackDirection::FORWARD ? z >= point->z : z <= point->z;
}

// Follows the route while it has points, moving to the next one on arrival. After that it scores
// the nine directions: 4 for staying inside the field, 2 for being clear of tacklers. A straight
// run that is clear but leaves the field scores 2, a turn inside but threatened 4, and one that is
// both 6, so the field always outweighs the tacklers.
eng::Vec2 QBRole::calculateRunDirection() {
  if (isPathRun) {
    if (!isArrivePathPoint() || setNextPathPoint()) {
      const eng::Vec3 d = getTargetDirection();
      return eng::safeNormalize(eng::Vec2{d.x, d.z});
    }
    isPathRun = false;
    eng::Log::debug("QB path run over");
    eng::Log::debug("QB isArrivePathPoint");
  }
  const RunDirections& directions =
      player->getAttackDireciton() == AttackDirection::FORWARD ? runDirectionsForward() : runDirectionsBack();
  std::size_t best = 0;
  int bestScore = -1;
  for (std::size_t i = 0; i < directions.size(); ++i) {
    const int score = (checkSafePosFromTackles(directions[i]) ? 2 : 0) + (checkBeyondBoundry(directions[i]) ? 4 : 0);
    // Strictly greater, so among equals the first and least turned direction wins.
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return {directions[best].x, directions[best].z};
}

// True means clear. Only tacklers closer than maxDistanceForCheckSafePos count, and one of them
// blocks the direction if he lies within SAFE_ANGLE of it.
bool QBRole::checkSafePosFromTackles(const eng::Vec3& direction) const {
  const eng::Vec3 at = transform().position();
  for (const Player* tackler : player->defendingTackles()) {
    if (!tackler) continue;
    const eng::Vec3 toHim = tackler->transform().position() - at;
    const float distance = glm::length(toHim);
    if (distance >= maxDistanceForCheckSafePos) continue;
    // Right on top of the carrier there is no angle to measure, so every direction counts as
    // blocked.
    if (distance < 1e-5f || eng::angleBetween(direction, toHim) < SAFE_ANGLE) return false;
  }
  return true;
}

// True means the point one direction vector ahead is still inside, which is why
// calculateRunDirection rewards it.
bool QBRole::checkBeyondBoundry(const eng::Vec3& direction) const { return isInStadium(transform().position() + direction); }

float QBRole::calculateRunSpeed() const { return player->maxSpeed; }

void QBRole::freezeDirection() {
  isFrezzDirection = true;
  // Freezing again while already frozen starts the time over.
  freezeTimer.reset();
}

// A holding dive always freezes the carrier. Against other players a failed roll changes nothing,
// and the last tackler has his own chance; against the user a failed roll freezes the carrier
// instead. Without parameters the chances are zero.
void QBRole::reactToTackle(Player& tackler) {
  if (isHoldingDive(tackler)) return freezeDirection();
  const TeamParameter* parameter = player->getParameter();
  if (!tackler.isUser()) {
    const float chance = !parameter                 ? 0.0f
                         : tackler.isLastOneTackle ? parameter->o_run_QBProbabilityJuke_Last
                                                   : parameter->o_run_QBProbabilityJuke;
    if (!MathHelper::isProbabilityTrue(chance)) return;
    // Only here is the beaten tackler remembered, so his contact is ignored. A user's dive is not
    // recorded and can still bring down a juking carrier.
    playerWillJuke = &tackler;
    return jukeAway(tackler);
  }
  if (MathHelper::isProbabilityTrue(parameter ? parameter->o_run_QBProbabilityJuke_User : 0.0f)) return jukeAway(tackler);
  freezeDirection();
}

void QBRole::jukeAway(Player& tackler) {
  const eng::Vec3 v = transform().position() - tackler.transform().position();
  const eng::Vec3 f = tackler.transform().forward();
  // The carrier on the tackler's left (as he faces) jukes to its right, away from him.
  if (v.z * f.x - v.x * f.z > 0.0f)
    stateMachine.changeState(QBJukeRightState::getInstance());
  else
    stateMachine.changeState(QBJukeLeftState::getInstance());
  // Sent after the state change, so a tackler who looks at the carrier on hearing it finds the
  // juke already begun.
  MessageDispatcher::sendMessage(player, &tackler, MessageType::MSG_QB_WILL_JUKE);
}

// ---------------------------------------------------------------- the pass

float QBRole::passRange(float c, float cap) { return c < SHORTEST_PASS ? SHORTEST_PASS : std::min(c, cap); }

// Inverts the level-ground range formula, range = v² sin(2a) / g, for sin(2a) = 1/√2, which
// belongs to a launch angle of 22.5 or 67.5 degrees. A range of 20 with g = 10 gives the root of
// 141.4, about 11.9.
float QBRole::throwSpeedFor(float range) {
  const float g = std::fabs(eng::Gravity::value().y);
  return std::sqrt(range * g / std::sqrt(2.0f));
}

// The boundary rectangle lies on the ground, with its y and height running along world z. For x
// from 0 to 50 and z from 0 to 100, a carrier at (40, 90) heading (0.6, 0.8) meets the x side
// after 16.7 and the z side after 12.5, so 12.5 is returned. No stadium or no ground direction
// gives 0.
float QBRole::distanceToBoundry(const eng::Vec3& direction) const {
  const Stadium* stadium = player->team ? player->team->stadium : nullptr;
  const eng::Vec3 d = eng::safeNormalize(eng::Vec3{direction.x, 0.0f, direction.z});
  if (!stadium || d == eng::Vec3{0.0f}) return 0.0f;
  const eng::Rect& b = stadium->boundry;
  const eng::Vec3 p = transform().position();
  // The first of the boundary's lines the ray from the carrier meets.
  float reach = 1e9f;
  // The strict sign tests also keep a zero component from being divided by.
  if (d.x > 0.0f) reach = std::min(reach, (b.x + b.width - p.x) / d.x);
  if (d.x < 0.0f) reach = std::min(reach, (b.x - p.x) / d.x);
  if (d.z > 0.0f) reach = std::min(reach, (b.y + b.height - p.z) / d.z);
  if (d.z < 0.0f) reach = std::min(reach, (b.y - p.z) / d.z);
  // A carrier already outside and heading away gets a negative reach, which becomes 0.
  return std::max(0.0f, reach);
}

// Picks a receiver at random and sets wantedPassTo, throwDirection and throwSpeed for the throw.
// On false, direction and speed keep their old values, so they must not be used.
bool QBRole::aimPass() {
  Team* team = player->team;
  if (!team || team->ballReceivers.empty()) return false;
  const auto count = static_cast<int>(team->ballReceivers.size());
  wantedPassTo = team->ballReceivers[static_cast<std::size_t>(eng::Random::range(0, count))];
  if (!wantedPassTo) return false;
  const TeamParameter& parameter = team->parameter;
  eng::Vec3 toReceiver = wantedPassTo->transform().position() - transform().position();
  // Flattened so that the length is the ground distance that throwSpeedFor expects.
  toReceiver.y = 0.0f;
  const float spread = parameter.o_pass_QBPassDirectionOffset;
  throwDirection = MathHelper::rotateDirection(toReceiver, -eng::Random::range(-spread, spread));
  const eng::Vec2 error = parameter.o_pass_QBPassDistanceOffset;
  const float c = glm::length(toReceiver) + eng::Random::range(error.x, error.y);
  // Measured along the direction after its random error, since that is where the ball will fly. A
  // receiver 20 m away with an error of 1.5 gives c = 21.5; with the boundary at 18 the throw is
  // cut to 18. A c below SHORTEST_PASS is raised to that length instead.
  const float cap = std::min(distanceToBoundry(throwDirection), parameter.o_pass_QBMaxPassDistance);
  throwSpeed = throwSpeedFor(passRange(c, cap));
  return true;
}

}  // namespace game
