#pragma once
// Closest points between points, segments and boxes: the building blocks of contact
// generation and ray casts.
#include "engine/base/Math.h"
#include "engine/physics/Shape.h"

namespace eng::segment_math {

// Parameter in [0, 1] of the point of segment ab closest to p.
float closestParameter(const Vec3& p, const Vec3& a, const Vec3& b);
inline Vec3 pointAt(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

struct SegmentPair {
  float s = 0.0f;  // on the first segment
  float t = 0.0f;  // on the second
  Vec3 p1{0.0f};
  Vec3 p2{0.0f};
};
// Closest points of segments (a1, b1) and (a2, b2); degenerate segments are points.
SegmentPair closestSegmentSegment(const Vec3& a1, const Vec3& b1, const Vec3& a2, const Vec3& b2);

// The point of a box closest to p (p itself when inside).
Vec3 closestPointOnBox(const Vec3& p, const WorldShape& box);
// p in the box's frame.
Vec3 toBoxLocal(const Vec3& p, const WorldShape& box);

}  // namespace eng::segment_math
