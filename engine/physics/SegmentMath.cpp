/*
 * Finds nearest points by projecting onto lines and clamping to their ends or, for boxes, to their
 * faces. The segment pair solver minimises over both parameters together, then corrects one when
 * the other had to be clamped. Box queries go through the box's frame and back to world space.
 */
#include "engine/physics/SegmentMath.h"

#include <algorithm>

namespace eng::segment_math {

namespace {
// Compared with squared lengths, so a segment up to about 1e-6 long counts as a point.
constexpr float kDegenerate = 1e-12f;
}

float closestParameter(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 d = b - a;
  const float dd = glm::dot(d, d);
  if (dd <= kDegenerate) return 0.0f;
  // For a = (0,0,0), b = (4,0,0), p = (6,1,0) this is 24 / 16 = 1.5, clamped to 1, the end b.
  return std::clamp(glm::dot(p - a, d) / dd, 0.0f, 1.0f);
}

SegmentPair closestSegmentSegment(const Vec3& a1, const Vec3& b1, const Vec3& a2, const Vec3& b2) {
  const Vec3 d1 = b1 - a1;
  const Vec3 d2 = b2 - a2;
  const Vec3 r = a1 - a2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  SegmentPair out;
  if (a <= kDegenerate && e <= kDegenerate) {
    out.p1 = a1;
    out.p2 = a2;
    return out;
  }
  if (a <= kDegenerate) {
    out.t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kDegenerate) {
      out.s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments: any s works; 0 keeps it deterministic.
      out.s = denom > kDegenerate * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      out.t = (b * out.s + f) / e;
      if (out.t < 0.0f) {
        out.t = 0.0f;
        // Clamping t moves the target point, so s is solved again for that fixed end of the second
        // segment.
        out.s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (out.t > 1.0f) {
        out.t = 1.0f;
        out.s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  out.p1 = a1 + d1 * out.s;
  out.p2 = a2 + d2 * out.t;
  return out;
}

Vec3 toBoxLocal(const Vec3& p, const WorldShape& box) {
  const Vec3 d = p - box.center;
  return {glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
}

Vec3 closestPointOnBox(const Vec3& p, const WorldShape& box) {
  const Vec3 l = glm::clamp(toBoxLocal(p, box), -box.halfExtents, box.halfExtents);
  return box.center + box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

}  // namespace eng::segment_math
