// The pass in the air: where it comes down, and who goes for it.
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/PassingShowType.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

namespace {

// Stands for "nobody" in the distance comparisons of onPass(), so it has to stay far above any
// distance on the field. A candidate also has to be nearer than this to be picked.
constexpr float kNoCandidate = 1000.0f;
constexpr float kMaxWatchDelay = 0.5f;
constexpr float kFlickAimAhead = 2.0f;    // a receiver is aimed at this far in front of him
constexpr float kFlickAimLimit = 100.0f;  // farther off the flick line than this: no aim
// A user's pass goes to the user's receiver unless a defender is this much nearer the ball;
// from the contested band on the pass skill decides.
constexpr float kUserClearMargin = 2.0f;
// With the defender 4 m from the ball, the user's receiver gets it up to 6 m, loses it beyond 7 m,
// and in between the catch probability decides.
constexpr float kUserLostMargin = 3.0f;
// The computer's receiver needs this much of a head start on the defender.
constexpr float kComputerMargin = 5.0f;

// Height is left out, so only the distance along the ground counts.
float groundDistance(const Player& p, const eng::Vec3& point) {
  const eng::Vec3 a = p.transform().position();
  return glm::length(eng::Vec2{a.x - point.x, a.z - point.z});
}

bool isWatcherRole(const Player& p) { return p.isRole(RoleType::MAN_MARK) || p.isRole(RoleType::RUN_POSITION); }

void watchPass(Player& p, int showType) {
  p.passingShowType = showType;
  // The show type is stored before the delayed change, so it is in place when the new role begins.
  // Each call draws its own delay, so players do not all turn at the same instant.
  p.delayChangeRole(RoleType::PASSING_SHOW, eng::Random::range(0.0f, kMaxWatchDelay));
}

}  // namespace

void Team::setBallFlyInfo(const eng::Vec3& destination, float time) {
  ballDestination = destination;
  ballFlyTime = time;
  if (opponent) {
    opponent->ballDestination = destination;
    opponent->ballFlyTime = time;
  }
}

// Reads the ball's present position and velocity, so it must run after the throw has set them.
// Without a ball the results of the previous pass stay in place.
void Team::calculateBallDestination() {
  const eng::Rigidbody* ball = stadium ? stadium->ball : nullptr;
  if (!ball) return eng::Log::warning("a pass without a ball");
  const eng::Vec3 from = ball->position();
  const eng::Vec3 v = ball->velocity();
  const auto landing = [&](float height, float& time) {
    // The time has to be filled in before the point is worked out from it. Sideways speed is taken
    // as constant: from x = 2 at 5 m/s for 1.5 s the ball lands at x = 9.5.
    time = MathHelper::getBallFlyTime(v.y, from.y, height);
    return eng::Vec3{from.x + v.x * time, 0.0f, from.z + v.z * time};
  };
  for (std::size_t i = 0; i < RECEIVE_COUNT; ++i)
    ballDesinationList[i] = landing(ReceiveAnimTable::receiveAnimOffsetList[i].y, ballFlyTimeList[i]);
  ballDestinationNear = landing(ReceiveAnimTable::nearReceiveStandardHeight, ballFlyTimeNear);
  ballDestinationFar = landing(ReceiveAnimTable::farReceiveStandardHeight, ballFlyTimeFar);
}

// Called on the passing team and searches the other one, testing its players against this team's
// landing lists, so calculateBallDestination() must come first. The distance is set even when
// nobody is found.
Player* Team::pickDefendingCandidate(float& distance) {
  distance = kNoCandidate;
  if (!opponent) return nullptr;
  Player* best = nullptr;
  const auto consider = [&](Player* p) {
    if (!p || !p->canReceive(ballDesinationList, ballFlyTimeList)) return;
    const float d = groundDistance(*p, ballDestinationNear);
    // On a tie the earlier candidate stays, so the zone defender goes before a marker at the same
    // distance.
    if (d < distance) {
      distance = d;
      best = p;
    }
  };
  consider(opponent->zoneDefender);
  // Against the user the markers contest the ball as well.
  if (isUserTeam)
    for (Player* m : opponent->manMarks) consider(m);
  return best;
}

void Team::sendWatchersToPassingShow(const Player* chosen, bool slowRunToBall) {
  for (Player* p : players) {
    if (!p || p == chosen || !isWatcherRole(*p)) continue;
    // Leaves the chosen player's partner alone too. A chosen defender's man is skipped here; a
    // chosen receiver's marker is reached only through the receiver, who was skipped above.
    if (chosen && p->target == chosen) continue;
    const int showType = slowRunToBall ? static_cast<int>(PassingShowType::SLOW_RUN_TO_BALL) : eng::Random::range(0, 2);
    watchPass(*p, showType);
    // A receiver and his marker get the same show type.
    if (p->target) watchPass(*p->target, showType);
  }
}

// Measures the nearest able receiver (a) and the nearest able defender (b) to the same landing
// point, lets the margins choose between them, then sends the winner to catch and the others to
// watch.
void Team::onPass() {
  calculateBallDestination();

  Player* own = nullptr;
  float a = kNoCandidate;
  for (Player* r : ballReceivers) {
    if (!r || !r->canReceive(ballDesinationList, ballFlyTimeList)) continue;
    const float d = groundDistance(*r, ballDestinationNear);
    if (d < a) {
      a = d;
      own = r;
    }
  }
  float b = kNoCandidate;
  Player* defender = pickDefendingCandidate(b);

  Player* chosen = nullptr;
  if (isUserTeam) {
    if (a <= b + kUserClearMargin)
      chosen = own;
    else if (a - b > kUserLostMargin)
      chosen = defender;
    else
      chosen = MathHelper::isProbabilityTrue(MatchHooks::career().userCatchProbability()) ? own : defender;
  } else {
    // With the defender 8 m away, the receiver must be within 3 m. When no defender can reach the
    // ball, b is 1000 and any receiver found wins.
    chosen = a <= b - kComputerMargin ? own : defender;
  }

  if (!chosen) {
    // Nobody gets there: everyone watches the ball come down.
    float time = 0.0f;
    const eng::Rigidbody* ball = stadium ? stadium->ball : nullptr;
    if (ball) {
      const eng::Vec3 from = ball->position();
      const eng::Vec3 v = ball->velocity();
      // Height 0 is used here because the ball falls to the ground and no catch height applies.
      time = MathHelper::getBallFlyTime(v.y, from.y, 0.0f);
      setBallFlyInfo({from.x + v.x * time, 0.0f, from.z + v.z * time}, time);
    }
    passReceiver = nullptr;
    // Both teams are cleared, so neither still names the catcher of an earlier pass.
    if (opponent) opponent->passReceiver = nullptr;
    sendWatchersToPassingShow(nullptr, true);
    return;
  }

  // The winner may come from either team, and just one of the two passReceiver fields is set.
  const bool ours = chosen->team == this;
  passReceiver = ours ? chosen : nullptr;
  if (opponent) opponent->passReceiver = ours ? nullptr : chosen;
  chosen->changeRole(RoleType::RECEIVE);
  sendWatchersToPassingShow(chosen, false);
}

Player* Team::wantedPassTo(const eng::Vec3& passerPosition, const eng::Vec3& direction) const {
  const Stadium* s = stadium;
  // While a tutorial runs, its designated receiver is returned and the flick is ignored.
  if (s && s->tutorial && s->tutorial->isTutorialRunning()) return s->tutorial->designatedReceiver();
  Player* best = nullptr;
  float bestDistance = kFlickAimLimit;
  for (Player* r : ballReceivers) {
    if (!r) continue;
    // A receiver at z = 10 who faces +z is aimed at as if he stood at z = 12, which favours a
    // throw into his path.
    const eng::Vec3 aim = r->transform().position() + r->transform().forward() * kFlickAimAhead;
    const float d = MathHelper::pointToRayDistance(passerPosition, direction, aim);
    if (d < bestDistance) {
      bestDistance = d;
      best = r;
    }
  }
  // A flick that points near nobody still goes to the first receiver in the list; an empty list
  // gives null.
  if (!best && !ballReceivers.empty()) best = ballReceivers.front();
  if (best)
    eng::Log::debug(std::string("pass to ") + roleTypeName(best->currentType) + " in slot " +
                    std::to_string(best->indexInTeam));
  return best;
}

}  // namespace game
