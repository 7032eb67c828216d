/*
 * Finds where a ray first enters a sphere, box, capsule or plane. raycastShape picks the helper by
 * shape type, completes the normal where the helper gives none, and applies the distance limits
 * once for all of them. The helpers assume a unit direction, so their t is a distance.
 */
#include "engine/physics/RayQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/SegmentMath.h"

namespace eng {

namespace {

// Solves t^2 + 2bt + cc = 0 for the nearer root. A sphere of radius 1 centred 5 ahead gives b =
// -5, cc = 24, disc = 1 and t = 4.
bool raySphere(const Vec3& c, float r, const Vec3& o, const Vec3& d, float& t) {
  const Vec3 m = o - c;
  const float cc = glm::dot(m, m) - r * r;
  if (cc <= 0.0f) return false;  // starts inside
  const float b = glm::dot(m, d);
  if (b > 0.0f) return false;  // points away
  const float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return true;
}

// Clips the ray against three pairs of faces in the box's own axes: the latest entry and the
// earliest exit bound the part inside. t may be negative for a box behind the origin, which
// raycastShape rejects.
bool rayBox(const WorldShape& box, const Vec3& o, const Vec3& d, float& t, Vec3& normal) {
  const Vec3 lo = segment_math::toBoxLocal(o, box);
  const Vec3 ld{glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2])};
  if (glm::all(glm::lessThanEqual(glm::abs(lo), box.halfExtents))) return false;  // starts inside
  float tEnter = -std::numeric_limits<float>::max(), tExit = std::numeric_limits<float>::max();
  int enterAxis = -1;
  float enterSign = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtents[i];
    // Parallel to these faces: the ray either misses the box or is not limited by this axis.
    if (std::fabs(ld[i]) < 1e-12f) {
      if (std::fabs(lo[i]) > h) return false;
      continue;
    }
    float t1 = (-h - lo[i]) / ld[i];
    float t2 = (h - lo[i]) / ld[i];
    float sign = -1.0f;  // entering through the negative face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  if (enterAxis < 0) return false;
  t = tEnter;
  normal = box.axes[enterAxis] * enterSign;
  return true;
}

bool rayCapsule(const WorldShape& cap, const Vec3& o, const Vec3& d, float& t, Vec3& normal) {
  const Vec3 axis = cap.b - cap.a;
  const float r = cap.radius;
  {
    const Vec3 q = segment_math::pointAt(cap.a, cap.b, segment_math::closestParameter(o, cap.a, cap.b));
    if (glm::dot(o - q, o - q) <= r * r) return false;  // starts inside
  }
  float best = std::numeric_limits<float>::max();
  const float len2 = glm::dot(axis, axis);
  if (len2 > 1e-12f) {
    // The side: distance to the axis line equals r, within the segment's span.
    const Vec3 m = o - cap.a;
    const float md = glm::dot(m, axis), nd = glm::dot(d, axis);
    const float a = len2 - nd * nd;
    const float k = glm::dot(m, m) - r * r;
    const float b = len2 * glm::dot(m, d) - nd * md;
    const float c = len2 * k - md * md;
    // Near zero the ray runs along the axis, and only the end spheres can be entered.
    if (a > 1e-12f) {
      const float disc = b * b - a * c;
      if (disc >= 0.0f) {
        const float tc = (-b - std::sqrt(disc)) / a;
        // s is the hit's position along the axis scaled by the axis length, so 0 to len2 spans the
        // segment.
        const float s = md + tc * nd;
        if (tc >= 0.0f && s >= 0.0f && s <= len2) best = tc;
      }
    }
  }
  // These also cover a capsule of no length, for which the side test is skipped.
  for (const Vec3& end : {cap.a, cap.b}) {
    float te;
    if (raySphere(end, r, o, d, te) && te < best) best = te;
  }
  if (best == std::numeric_limits<float>::max()) return false;
  t = best;
  const Vec3 p = o + d * t;
  const Vec3 q = segment_math::pointAt(cap.a, cap.b, segment_math::closestParameter(p, cap.a, cap.b));
  normal = safeNormalize(p - q);
  return true;
}

// From a height of 2 with a speed of -0.5 along the normal, t is 4.
bool rayPlane(const WorldShape& plane, const Vec3& o, const Vec3& d, float& t) {
  const float height = glm::dot(plane.normal, o) - plane.offset;
  const float speed = glm::dot(plane.normal, d);
  if (height <= 0.0f || speed >= 0.0f) return false;  // below it, or not going down into it
  t = -height / speed;
  return true;
}

}  // namespace

bool raycastShape(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance,
                  float& distance, Vec3& normal) {
  float t = 0.0f;
  bool hit = false;
  switch (shape.type) {
    case ShapeType::Sphere:
      hit = raySphere(shape.center, shape.radius, origin, direction, t);
      if (hit) normal = safeNormalize(origin + direction * t - shape.center);
      break;
    case ShapeType::Box:
      hit = rayBox(shape, origin, direction, t, normal);
      break;
    case ShapeType::Capsule:
      hit = rayCapsule(shape, origin, direction, t, normal);
      break;
    case ShapeType::Plane:
      hit = rayPlane(shape, origin, direction, t);
      if (hit) normal = shape.normal;
      break;
  }
  // distance is untouched on a miss, but normal may have been written, so use it only on true.
  if (!hit || t < 0.0f || t > maxDistance) return false;
  distance = t;
  return true;
}

}  // namespace eng
