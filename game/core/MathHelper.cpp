/*
 * Implements plane geometry, interception, ball flight and random draws as static functions. The
 * plane tests work on x and z and ignore height. The interception overloads all go through
 * meetingPoint, which solves for the distance the target covers before it is met; only the
 * overload taking transforms stores the outcome in canHit.
 */
#include "game/core/MathHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Gravity.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/Rounding.h"
#include "engine/scene/Transform.h"

namespace game {

bool MathHelper::canHit = false;

std::vector<eng::Vec3> MathHelper::vector2ArrayTo3(const std::vector<eng::Vec2>& points) {
  std::vector<eng::Vec3> out;
  out.reserve(points.size());
  for (const auto& p : points) out.push_back(vector2To3(p));
  return out;
}

// Keeps the length; turning (0, 1) by 90 degrees gives (1, 0).
eng::Vec2 MathHelper::rotateDirection(const eng::Vec2& d, float angle) {
  const float a = angle * eng::kDeg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  return {d.x * c + d.y * s, d.y * c - d.x * s};
}

// The height is dropped, so the result lies flat on the plane.
eng::Vec3 MathHelper::rotateDirection(const eng::Vec3& d, float angle) {
  const float a = angle * eng::kDeg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  return {d.x * c + d.z * s, 0.0f, d.z * c - d.x * s};
}

eng::Vec3 MathHelper::geDirectionRightNormal(const eng::Vec3& d) {
  const float len = std::sqrt(d.x * d.x + d.z * d.z);
  // Guards the division below against a heading with no length on the plane.
  if (len <= 0.00001f) return eng::Vec3{0.0f};
  return eng::Vec3{d.z, 0.0f, -d.x} / len;
}

eng::Vec2 MathHelper::geDirectionRightNormal(const eng::Vec2& d) {
  const float len = glm::length(d);
  if (len <= 0.00001f) return eng::Vec2{0.0f};
  return eng::Vec2{d.y, -d.x} / len;
}

// The sign of the cross product decides, so parallel and opposite headings both give false.
bool MathHelper::isDirectionAtDirecitonRight(const eng::Vec2& me, const eng::Vec2& other) {
  return me.y * other.x - me.x * other.y > 0.0f;
}

bool MathHelper::isDirectionAtDirecitonRight(const eng::Vec3& me, const eng::Vec3& other) {
  return me.z * other.x - me.x * other.z > 0.0f;
}

bool MathHelper::isInRect(const eng::Rect& r, const eng::Vec2& p) {
  return r.x <= p.x && p.x <= r.x + r.width && r.y <= p.y && p.y <= r.y + r.height;
}

bool MathHelper::isInRect(const eng::Rect& r, const eng::Vec3& p) { return isInRect(r, eng::Vec2{p.x, p.z}); }

bool MathHelper::isInRegion(const Region& g, const eng::Vec3& p) {
  return g.xMin <= p.x && p.x <= g.xMax && g.yMin <= p.z && p.z <= g.yMax;
}

// Every edge must have the point on the same side, so the corner order matters: (0,0), (0,1),
// (1,1), (1,0) in x and z accepts (0.5, 0.5), while the reverse order rejects it. A point exactly
// on an edge is outside.
bool MathHelper::isPosInRectangle(const eng::Vec3& p, std::span<const eng::Vec3> corners) {
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const eng::Vec3& a = corners[i];
    const eng::Vec3& b = corners[(i + 1) % n];
    if (!((p.x - a.x) * (b.z - a.z) - (b.x - a.x) * (p.z - a.z) > 0.0f)) return false;
  }
  return true;
}

bool MathHelper::isTransfromAtTransformFront(const eng::Transform& me, const eng::Transform& other) {
  return glm::dot(other.position() - me.position(), me.forward()) > 0.0f;
}

// Takes the sine of the angle between the two vectors times the distance to the point. From the
// origin along +z, the point (3, 0, 4) has length 5 and cosine 0.8, giving 5 * 0.6 = 3.
float MathHelper::pointToRayDistance(const eng::Vec3& start, const eng::Vec3& dir, const eng::Vec3& point) {
  const eng::Vec3 toPoint = point - start;
  const double lenP = glm::length(toPoint);
  const double lenD = glm::length(dir);
  if (lenP * lenD < 1e-15) return 0.0f;
  double c = glm::dot(toPoint, dir) / (lenP * lenD);
  // Rounding can push the cosine just past 1, where acos would return NaN.
  c = c < -1.0 ? -1.0 : (c > 1.0 ? 1.0 : c);
  return static_cast<float>(lenP * std::sin(std::acos(c)));
}

float MathHelper::getBallFlyTime(float v0y, float h0, float h1) {
  const float g = eng::Gravity::value().y;
  if (g >= 0.0f) return 0.0f;  // nothing ever comes down
  // Only built when asked for: receivers ask every frame.
  if (eng::Log::debugFlag()) {
    eng::Log::debug("v0y:" + eng::formatFloat(v0y), eng::LogLevel::Info);
    eng::Log::debug("max height:" + eng::formatFloat(h0 - v0y * v0y / (2.0f * g)), eng::LogLevel::Info);
  }
  // Discriminant of h0 + v0y * t + g * t * t / 2 = h1; it is negative when the ball's peak stays
  // below h1.
  const float d = v0y * v0y + 2.0f * g * (h1 - h0);
  if (d < 0.0f) return 0.0f;
  // The later root, on the way down. With g = -10, v0y = 10 and equal heights, d is 100 and the
  // time is (10 + 10) / 10 = 2.
  return (std::sqrt(d) + v0y) / -g;
}

eng::Vec3 MathHelper::meetingPoint(const eng::Vec3& P, const eng::Vec3& T, float sm, float st, const eng::Vec3& u,
                                   bool& found) {
  found = false;
  // Tested before the target's speed, so a pursuer standing still counts as not found even against
  // a still target.
  if (std::fabs(sm) < 0.1f) return T;
  if (std::fabs(st) < 0.01f) {
    found = true;
    return T;
  }
  const eng::Vec3 toPursuer = P - T;
  const double D = glm::length(toPursuer);
  const double lenU = glm::length(u);
  double cosTheta = 1.0;  // theta = 0 when either vector is zero
  if (D > 1e-9 && lenU > 1e-9) {
    cosTheta = glm::dot(toPursuer, u) / (D * lenU);
    cosTheta = cosTheta < -1.0 ? -1.0 : (cosTheta > 1.0 ? 1.0 : cosTheta);
  }
  double d;
  // With d the target's run, the pursuer covers d * sm / st in the same time. The law of cosines
  // then gives k * d * d - 2 * D * cosTheta * d + D * D = 0.
  const double k = 1.0 - (static_cast<double>(sm) / st) * (static_cast<double>(sm) / st);
  // As k nears 0 the general formula would divide by almost nothing, so the equation is solved as
  // a linear one.
  if (std::fabs(st - sm) < 0.01f || k == 0.0) {
    // Equal speeds: the meeting point lies on the perpendicular bisector, which a target
    // running square to or away from the pursuer never reaches.
    if (cosTheta <= 0.0) {
      eng::Log::debug("can't hit", eng::LogLevel::Warning);
      return T;
    }
    d = D / (2.0 * cosTheta);
  } else {
    const double e = 2.0 * D * cosTheta;
    const double disc = e * e - 4.0 * k * D * D;
    if (disc < 0.0) {
      eng::Log::debug("can't hit", eng::LogLevel::Warning);
      return T;
    }
    const double root = std::sqrt(disc);
    const double d1 = (e - root) / (2.0 * k);
    const double d2 = (e + root) / (2.0 * k);
    // The smaller non-negative distance is the earliest meeting. With D = 10, a head-on target at
    // speed 5 and a pursuer at 3, k is 0.64 and the roots are 6.25 and 25, so 6.25 is taken.
    if (d1 >= 0.0 && d2 >= 0.0)
      d = d1 < d2 ? d1 : d2;
    else if (d1 >= 0.0)
      d = d1;
    else if (d2 >= 0.0)
      d = d2;
    else
      d = 1.0;
  }
  found = true;
  const eng::Vec3 dir = lenU > 1e-9 ? u / static_cast<float>(lenU) : eng::Vec3{0.0f};
  return T + dir * static_cast<float>(d);
}

eng::Vec3 MathHelper::getHitPos(const eng::Transform& me, const eng::Transform& target, float mySpeed, float targetSpeed,
                                const eng::Vec3& targetDirection) {
  bool found = false;
  const eng::Vec3 p = meetingPoint(me.position(), target.position(), mySpeed, targetSpeed, targetDirection, found);
  // Overwritten by each call, so read it before the next search.
  canHit = found;
  return p;
}

eng::Vec3 MathHelper::getHitPos(const eng::Vec3& myPosition, const eng::Vec3& targetPosition, float mySpeed,
                                const eng::Vec3& targetVelocity) {
  const float targetSpeed = glm::length(targetVelocity);
  // Returns early so that the division by targetSpeed below never sees zero.
  if (mySpeed < 0.1f || targetSpeed < 0.01f) return targetPosition;
  bool found = false;
  const eng::Vec3 p =
      meetingPoint(myPosition, targetPosition, mySpeed, targetSpeed, targetVelocity / targetSpeed, found);
  if (!found) {
    eng::Log::debug("can't hit");
    return targetPosition;
  }
  return p;
}

// At p = 0 the threshold is below every draw, and at p = 1 it is 99.9999, above the highest draw
// of 99.
bool MathHelper::isProbabilityTrue(float p) {
  // A float such as 0.3 is stored as 0.30000001; the small allowance keeps it meaning 30 in 100.
  const double threshold = static_cast<double>(p) * 100.0 - 1e-4;
  return threshold > eng::Random::range(0, 100);
}

// Walks the running sum until it passes the draw. For weights 0.2, 0.5, 0.3 a draw of 65 fails
// against 20 and passes against 70, giving index 1. The last weight is never read.
int MathHelper::getRandomByProbalility(const std::vector<float>& probabilities) {
  if (probabilities.empty()) return -1;
  const int r = eng::Random::range(0, 100);
  int sum = 0;
  const std::size_t last = probabilities.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    sum += eng::roundToInt(static_cast<double>(probabilities[i]) * 100.0);
    if (r < sum) return static_cast<int>(i);
  }
  return static_cast<int>(last);
}

int MathHelper::getRandomIndexByTrue(const std::vector<bool>& flags) {
  const int count = static_cast<int>(std::count(flags.begin(), flags.end(), true));
  if (count == 0) return -1;
  // The k-th true flag, walked to rather than listed, so a draw allocates nothing.
  int k = eng::Random::range(0, count);
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] && k-- == 0) return static_cast<int>(i);
  return -1;
}

std::vector<int> MathHelper::getRandomNoRepeatNums(int n) {
  if (n <= 0) return {};
  std::vector<int> nums(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) nums[static_cast<std::size_t>(i)] = i;
  // Swaps each slot from the end with one at or before it; j may equal k - 1, since a number must
  // be able to keep its place for all orders to be equally likely.
  for (int k = n; k >= 2; --k) {
    const int j = eng::Random::range(0, k);
    std::swap(nums[static_cast<std::size_t>(k - 1)], nums[static_cast<std::size_t>(j)]);
  }
  return nums;
}

}  // namespace game
