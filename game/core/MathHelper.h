#pragma once
// Geometry on the field plane, ballistics, random draws and units. Distances are metres,
// angles degrees unless a name says otherwise; a 2-D vector (a, b) is the plane point (a, 0, b).
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "game/core/Region.h"

namespace eng {
class Transform;
}

namespace game {

class MathHelper {
 public:
  static constexpr float yard = 0.9144f;
  // Whether the last meeting-point search with transforms or players found a solution.
  static bool canHit;

  static eng::Vec3 setX(eng::Vec3 v, float x) { v.x = x; return v; }
  static eng::Vec3 setY(eng::Vec3 v, float y) { v.y = y; return v; }
  static eng::Vec3 setZ(eng::Vec3 v, float z) { v.z = z; return v; }
  static eng::Vec4 setAlpha(eng::Vec4 colour, float alpha) { colour.w = alpha; return colour; }
  static eng::Vec2 vector3To2(const eng::Vec3& v) { return {v.x, v.z}; }
  static eng::Vec3 vector2To3(const eng::Vec2& v) { return {v.x, 0.0f, v.y}; }
  static std::vector<eng::Vec3> vector2ArrayTo3(const std::vector<eng::Vec2>& points);

  // Turns a heading about the vertical axis; a positive angle turns +z towards +x.
  static eng::Vec2 rotateDirection(const eng::Vec2& direction, float angle);
  static eng::Vec3 rotateDirection(const eng::Vec3& direction, float angle);
  // The unit vector to the right of a heading; zero for a (near) zero heading.
  static eng::Vec3 geDirectionRightNormal(const eng::Vec3& direction);
  static eng::Vec2 geDirectionRightNormal(const eng::Vec2& direction);
  // `other` points to the right of `me`.
  static bool isDirectionAtDirecitonRight(const eng::Vec2& me, const eng::Vec2& other);
  static bool isDirectionAtDirecitonRight(const eng::Vec3& me, const eng::Vec3& other);

  static bool isInRect(const eng::Rect& rect, const eng::Vec2& point);
  static bool isInRect(const eng::Rect& rect, const eng::Vec3& point);
  static bool isInRegion(const Region& region, const eng::Vec3& point);
  // Strictly inside the convex polygon whose corners give positive edge values; true for
  // an empty corner list.
  static bool isPosInRectangle(const eng::Vec3& point, std::span<const eng::Vec3> corners);
  static bool isTransfromAtTransformFront(const eng::Transform& me, const eng::Transform& other);
  static float pointToRayDistance(const eng::Vec3& rayStart, const eng::Vec3& rayDirection, const eng::Vec3& point);

  // Time for a ball launched upwards at v0y from height h0 to come down to h1.
  static float getBallFlyTime(float v0y, float h0, float h1);

  // Where a pursuer at `me` running at mySpeed meets a target running straight along
  // targetDirection at targetSpeed; sets canHit. The forms that take two players are in
  // PlayerMath.
  static eng::Vec3 getHitPos(const eng::Transform& me, const eng::Transform& target, float mySpeed, float targetSpeed,
                             const eng::Vec3& targetDirection);
  // The same search from a position and a velocity; leaves canHit alone.
  static eng::Vec3 getHitPos(const eng::Vec3& myPosition, const eng::Vec3& targetPosition, float mySpeed,
                             const eng::Vec3& targetVelocity);

  // True with probability p: p * 100 > a whole number drawn from [0, 100).
  static bool isProbabilityTrue(float p);
  // Index drawn by the weights (each rounded to whole percent); the last index takes the rest.
  static int getRandomByProbalility(const std::vector<float>& probabilities);
  // A uniformly chosen index among the true flags; -1 when none is.
  static int getRandomIndexByTrue(const std::vector<bool>& flags);
  // A random permutation of 0..n-1; empty for n <= 0.
  static std::vector<int> getRandomNoRepeatNums(int n);

  static float yard2meter(float yards) { return yards * 0.9144f; }
  static float meter2yard(float meters) { return meters * 1.0936f; }

  // The meeting-point search itself: `found` tells whether there is a solution.
  static eng::Vec3 meetingPoint(const eng::Vec3& pursuer, const eng::Vec3& target, float mySpeed, float targetSpeed,
                                const eng::Vec3& targetDirection, bool& found);
};

}  // namespace game
