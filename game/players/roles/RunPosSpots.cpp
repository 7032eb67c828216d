// Where a route runner heads once the drawn route is done: a free heading without a route,
// and new spots on the edges of the route area.
#include <cmath>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/players/Player.h"
#include "game/players/roles/PassRoleMotion.h"
#include "game/players/roles/QBRole.h"
#include "game/players/roles/RunPosRole.h"
#include "game/players/roles/SharedRoleCounters.h"

namespace game {

using PassRoleMotion::groundDistance;

namespace {

// A heading that leaves the field gets at most 4 + 2 = 6, less than the 10 that staying inside
// gives by itself.
constexpr int kNearScore = 4;      // back towards a far passer
constexpr int kEmptyScore = 2;     // no opponent along the way
constexpr int kInsideScore = 10;   // stays on the field, which outweighs the rest
// The spot lies on the edge or this much inside it.
constexpr int kInsideEdge = 1;
constexpr float kSpotBeyondEdge = 2.0f;
constexpr float kMaxSpotDepth = 1.5f;  // of the area's depth
constexpr float kSideSpotSpread = 5.0f;
constexpr float kMinSideSpot = 1.0f;

// The zero vector only fills the return value. It could also be a real place, so callers must look
// at the flag and not at the spot.
eng::Vec3 failedSpot(bool& ok, const char* why) {
  eng::Log::debug(why);
  ok = false;
  return eng::Vec3{0.0f};
}

}  // namespace

// The carrier's own nine headings: a receiver picks among the same.
static_assert(std::is_same_v<RunPosRole::RunDirections, QBRole::RunDirections>);
// Hands out the carrier's array itself by reference, without a copy, which is why the two types
// have to be the same.
const RunPosRole::RunDirections& RunPosRole::runDirectionsForward() { return QBRole::runDirectionsForward(); }
const RunPosRole::RunDirections& RunPosRole::runDirectionsBack() { return QBRole::runDirectionsBack(); }

// ---------------------------------------------------------------- free headings

bool RunPosRole::checkDistanceFromBallHolder(const eng::Vec3& d) const {
  if (!ballHolder) return false;
  // Within 15 of the passer no heading earns this score. Farther off, one must turn more than 89
  // degrees from the attack direction, which of the nine only the two at 90 degrees do.
  if (groundDistance(ballHolder->transform().position(), transform().position()) <= maxDistanceFromBallHolder)
    return false;
  return eng::angleBetween(d, player->getAttackDirectionVector3()) > COME_BACK_ANGLE;
}

// The 11.25 degrees are half the step of 22.5 between headings, so an opponent inside the fan
// blocks at most the heading nearest to him. Those more than 20 away are ignored.
bool RunPosRole::checkEmptyPosFromOpponents(const eng::Vec3& d) const {
  const eng::Vec3 at = transform().position();
  for (const Player* other : player->getAllOpponents()) {
    if (!other) continue;
    const eng::Vec3 him = other->transform().position();
    if (groundDistance(him, at) > maxDistanceForEmptyPos) continue;
    const eng::Vec3 toHim{him.x - at.x, 0.0f, him.z - at.z};
    // An opponent on the same spot has no direction and blocks every heading. That test comes
    // first so that no angle is taken to a zero vector.
    if (glm::dot(toHim, toHim) < 1e-6f || eng::angleBetween(d, toHim) < BLOCKED_ANGLE) return false;
  }
  return true;
}

bool RunPosRole::checkBeyondBoundry(const eng::Vec3& d) const {
  // True means the point 5 ahead is still inside, the opposite of what the name suggests;
  // calculateDirection adds its score on true.
  return isInStadium(transform().position() + d * LOOK_AHEAD);
}

eng::Vec2 RunPosRole::calculateDirection() const {
  const RunDirections& headings =
      player->getAttackDireciton() == AttackDirection::FORWARD ? runDirectionsForward() : runDirectionsBack();
  std::size_t best = 0;
  // Starting below the lowest score, 0, makes the first heading a valid choice. Only a higher
  // score replaces it, so a tie keeps the earlier, straighter heading: 10 for straight ahead loses
  // to 12 but not to another 10.
  int bestScore = -1;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const eng::Vec3& d = headings[i];
    const int score = (checkDistanceFromBallHolder(d) ? kNearScore : 0) + (checkEmptyPosFromOpponents(d) ? kEmptyScore : 0) +
                      (checkBeyondBoundry(d) ? kInsideScore : 0);
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return {headings[best].x, headings[best].z};
}

// ---------------------------------------------------------------- new spots

RunPosRole::PosTypeFlags RunPosRole::getCurPosTypeFlags() const {
  const eng::Rect& r = curRunPosRect;
  const eng::Vec3 at = transform().position();
  PosTypeFlags flags{};
  // With y = 0 and height 15, z = 10 leaves 5 to the top, under 7.5, so UP is ruled out. Exactly
  // in the middle he counts as in the lower half. One of the two is always flagged and the other
  // always free.
  const bool upperHalf = r.y + r.height - at.z < r.height * 0.5f;
  flags[static_cast<std::size_t>(RunPosPosType::UP)] = upperHalf;
  flags[static_cast<std::size_t>(RunPosPosType::DOWN)] = !upperHalf;
  // In an area from x = -12 to 12, standing at x = 0 leaves 12 on both sides and neither is
  // flagged. At x = -2 the left gap is 10, so LEFT is ruled out.
  flags[static_cast<std::size_t>(RunPosPosType::LEFT)] = at.x - r.x < EDGE_MARGIN;
  flags[static_cast<std::size_t>(RunPosPosType::RIGHT)] = r.x + r.width - at.x < EDGE_MARGIN;
  return flags;
}

RunPosPosType RunPosRole::getWantedPosType(const PosTypeFlags& flags) const {
  int open = 0;
  for (bool flagged : flags) open += flagged ? 0 : 1;
  // The upper end is not drawn. With UP and LEFT flagged, open is 2 and pick is 0 or 1, which the
  // loop turns into DOWN or RIGHT by counting only the free types.
  int pick = eng::Random::range(0, open);
  for (int t = 0; t < RUN_POS_POS_TYPE_COUNT; ++t) {
    if (flags[static_cast<std::size_t>(t)]) continue;
    if (pick-- == 0) return static_cast<RunPosPosType>(t);
  }
  // Every way ruled out (an area narrower than both margins): up or down is never both.
  return flags[static_cast<std::size_t>(RunPosPosType::UP)] ? RunPosPosType::DOWN : RunPosPosType::UP;
}

eng::Vec3 RunPosRole::getRandomDirectionBetweenTwo(const eng::Vec3& d1, const eng::Vec3& d2) {
  const float t = eng::Random::range(0.0f, 1.0f);
  return eng::safeNormalize(d1 * t + d2 * (1.0f - t));
}

// Draws a distance first, then finds the angle at which that distance ends at the edge or 1 short
// of it. With a = 5, a distance of 10 and inside = -1, the cosine is 0.4, so he goes 4 along and
// about 9.17 across.
eng::Vec3 RunPosRole::spotTowardsEdge(bool towardsTop) {
  const eng::Rect& r = curRunPosRect;
  const eng::Vec3 at = transform().position();
  const float a = towardsTop ? r.y + r.height - at.z : at.z - r.y;
  // Negative when he is already beyond the edge he would run to.
  if (a < 0.0f) return failedSpot(getTargetPosOk, "angle error");
  // Being 2 longer than the way to the edge keeps the cosine below 1. For a height of 15 the
  // farthest reach is 22.5, so a may be at most 20.5.
  const float nearest = a + kSpotBeyondEdge;
  const float farthest = kMaxSpotDepth * r.height;
  // Far short of the area the reach cannot get there.
  if (!(nearest <= farthest)) return failedSpot(getTargetPosOk, "angle error");
  const float range = eng::Random::range(nearest, farthest);
  const int inside = eng::Random::range(-kInsideEdge, 1);  // -1 or 0
  const float cosine = (a + static_cast<float>(inside)) / range;
  // Written as a negated range test so that a value that is not a number fails too.
  if (!(cosine >= -1.0f && cosine <= 1.0f)) return failedSpot(getTargetPosOk, "angle error");
  const float theta = std::acos(cosine) * eng::kRad2Deg;
  // Standing right on the edge with inside = -1 makes the cosine negative and the angle more than
  // 90 degrees, which would lead away from the edge.
  if (!(theta <= 90.0f)) return failedSpot(getTargetPosOk, "angle error");
  const float across = range * std::sin(theta * eng::kDeg2Rad);
  const float along = range * std::cos(theta * eng::kDeg2Rad) * (towardsTop ? 1.0f : -1.0f);
  const float side = eng::Random::range(0, 2) == 0 ? -1.0f : 1.0f;
  eng::Vec3 spot{at.x + side * across, 0.0f, at.z + along};
  // Tries the other side when the first one leaves the area. In an area from -12 to 12, x = 8 plus
  // 9.17 is outside, but 8 - 9.17 = -1.17 fits.
  if (spot.x < r.x || spot.x > r.x + r.width) spot.x = at.x - side * across;
  if (spot.x < r.x || spot.x > r.x + r.width) return failedSpot(getTargetPosOk, "error result");
  return spot;
}

eng::Vec3 RunPosRole::spotTowardsSide(bool towardsLeft) {
  const eng::Rect& r = curRunPosRect;
  const eng::Vec3 at = transform().position();
  const float edge = towardsLeft ? r.x : r.x + r.width;
  // The two corners of that side bound the directions, so a blend of them points at the side
  // between its ends.
  const eng::Vec3 d1 = eng::safeNormalize(eng::Vec3{edge, 0.0f, r.y + r.height} - at);
  const eng::Vec3 d2 = eng::safeNormalize(eng::Vec3{edge, 0.0f, r.y} - at);
  const eng::Vec3 v = getRandomDirectionBetweenTwo(d1, d2);
  const eng::Vec3 outwards = towardsLeft ? -eng::kRight : eng::kRight;
  // The straight gap divided by the cosine gives the way along v. A gap of 12 at 60 degrees makes
  // 24, and the spot is then drawn from the last 5 of it, between 19 and 24.
  const float toEdge = (towardsLeft ? at.x - r.x : r.x + r.width - at.x) /
                       std::cos(eng::angleBetween(v, outwards) * eng::kDeg2Rad);
  // Straight along the edge there is no way to it.
  if (!std::isfinite(toEdge)) return failedSpot(getTargetPosOk, "error result");
  const eng::Vec3 spot = at + v * eng::Random::range(std::max(toEdge - kSideSpotSpread, kMinSideSpot), toEdge);
  if (towardsLeft ? spot.x < r.x : spot.x > r.x + r.width) eng::Log::debug("error result");
  return spot;
}

eng::Vec3 RunPosRole::getTargetPos(RunPosPosType type) {
  // Set first because the helpers only ever clear it; a failure from an earlier call must not
  // carry over.
  getTargetPosOk = true;
  switch (type) {
    case RunPosPosType::UP: return spotTowardsEdge(true);
    case RunPosPosType::DOWN: return spotTowardsEdge(false);
    case RunPosPosType::LEFT: return spotTowardsSide(true);
    case RunPosPosType::RIGHT: return spotTowardsSide(false);
  }
  return failedSpot(getTargetPosOk, "error result");
}

eng::Vec3 RunPosRole::getRunPosPoint() {
  eng::Vec3 spot = getTargetPos(getWantedPosType(getCurPosTypeFlags()));
  // With three runners a spot is accepted while fewer than two are counted out of range, his own
  // count included. With a single runner the limit is 0, so he goes to the middle.
  const bool usable = getTargetPosOk && MathHelper::isInRect(Player::inSideRect, spot) &&
                      RouteCounters::runToNotReceivedCount < RouteCounters::runPosCount - 1;
  if (!usable) {
    // Somewhere near the middle of the area.
    const eng::Rect& r = curRunPosRect;
    const eng::Vec2 jitter = eng::Random::insideUnitCircle();
    spot = eng::Vec3{r.x + r.width * 0.5f + jitter.x, 0.0f, r.y + r.height * 0.5f + jitter.y};
  }
  // The middle spot is entered as within range without being measured, which also takes back an
  // earlier count of his.
  countOutOfRange(usable && isBeyondPassRange(spot));
  return spot;
}

}  // namespace game
