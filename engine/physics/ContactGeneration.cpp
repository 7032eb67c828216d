/*
 * Finds where two world shapes touch, or come within a given separation, and writes points,
 * normals and separations into a manifold. generateContacts puts the pair in type order,
 * generateOrdered picks the routine for it, and the result is flipped if the shapes were swapped.
 * Normals point from the second shape towards the first, and a negative separation means
 * penetration. Round shapes reduce to closest points on segments, while box pairs use separating
 * axes followed by face clipping.
 */
#include "engine/physics/ContactGeneration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/SegmentMath.h"

namespace eng {

namespace sm = segment_math;

void ContactManifold::add(const Vec3& point, const Vec3& pointNormal, float separation) {
  // Once the manifold is full, further points are dropped whatever their depth, so the order in
  // which callers add them decides which stay.
  if (count >= kMaxPoints) return;
  ContactPoint& c = points[static_cast<std::size_t>(count++)];
  c.point = point;
  c.normal = pointNormal;
  c.separation = separation;
}

// Gives the deepest penetration or smallest gap; an empty manifold yields the largest float, so it
// compares as far apart.
float ContactManifold::minSeparation() const {
  float m = std::numeric_limits<float>::max();
  for (int i = 0; i < count; ++i) m = std::min(m, points[static_cast<std::size_t>(i)].separation);
  return m;
}

void ContactManifold::flip() {
  normal = -normal;
  // The points carry their own normals, so these must turn together with the manifold's normal.
  for (int i = 0; i < count; ++i) points[static_cast<std::size_t>(i)].normal *= -1.0f;
}

namespace {

// Compared with plain lengths in some tests and with squared lengths in others, where it amounts
// to a length of 0.001.
constexpr float kTiny = 1e-6f;
// Segments closer than this to parallel (sine of the angle) touch along an interval.
constexpr float kParallelSine = 0.01745f;  // 1 degree

// A unit vector perpendicular to `axis` (or up), for shapes whose centres coincide: any
// direction separates them, and this one is the same every run.
Vec3 fallbackNormal(const Vec3& axis) {
  const Vec3 n = safeNormalize(axis);
  if (n == Vec3{0.0f}) return kUp;
  // Crossing with a nearly parallel vector would give almost zero, so an axis lying close to
  // kRight is crossed with kForward instead.
  const Vec3 c = glm::cross(n, std::fabs(n.x) < 0.9f ? kRight : kForward);
  return glm::normalize(c);
}

// Two balls (sphere, or the closest point of a capsule's segment). `axisHint` picks the
// fallback direction when the centres coincide.
bool ballBall(const Vec3& ca, float ra, const Vec3& cb, float rb, const Vec3& axisHint, float maxSep,
              ContactManifold& out) {
  const Vec3 d = ca - cb;
  const float dist = glm::length(d);
  const float sep = dist - ra - rb;
  if (sep > maxSep) return false;
  const Vec3 n = dist > kTiny ? d / dist : fallbackNormal(axisHint);
  out.normal = n;
  // The point sits midway between the two surfaces. With radii 1 and centres 3 apart, sep is 1 and
  // the point is 1.5 from cb, halfway across the gap from 1 to 2. The same formula holds when sep
  // is negative.
  out.add(cb + n * (rb + sep * 0.5f), n, sep);
  return true;
}

bool sphereSphere(const WorldShape& a, const WorldShape& b, float maxSep, ContactManifold& out) {
  // The zero hint means spheres with the same centre separate straight up.
  return ballBall(a.center, a.radius, b.center, b.radius, Vec3{0.0f}, maxSep, out);
}

bool sphereCapsule(const WorldShape& a, const WorldShape& b, float maxSep, ContactManifold& out) {
  const Vec3 q = sm::pointAt(b.a, b.b, sm::closestParameter(a.center, b.a, b.b));
  // At its nearest segment point the capsule acts as a ball. Passing the segment as the hint
  // pushes a sphere centred on it out sideways, not along its length.
  return ballBall(a.center, a.radius, q, b.radius, b.b - b.a, maxSep, out);
}

// Direction from the second segment to the first when their closest points coincide.
Vec3 crossingNormal(const Vec3& d1, const Vec3& d2, const Vec3& fromBToA) {
  Vec3 n = safeNormalize(glm::cross(d1, d2));
  if (n == Vec3{0.0f}) n = fallbackNormal(d1);
  // The cross product's sign is arbitrary, so the offset between the centres decides which way is
  // towards the first segment.
  return glm::dot(n, fromBToA) < 0.0f ? -n : n;
}

bool capsuleCapsule(const WorldShape& a, const WorldShape& b, float maxSep, ContactManifold& out) {
  const Vec3 d1 = a.b - a.a;
  const Vec3 d2 = b.b - b.a;
  const float l1 = glm::dot(d1, d1);
  const float l2 = glm::dot(d2, d2);
  const Vec3 midOffset = (a.a + a.b - b.a - b.b) * 0.5f;
  const float rr = a.radius + b.radius;
  const Vec3 cr = glm::cross(d1, d2);
  // Compares the squared sine of the angle without dividing: the squared cross product equals l1 *
  // l2 * sine squared. Segments of almost no length are excluded first, as they have no direction
  // and t0 and t1 divide by l1.
  if (l1 > kTiny && l2 > kTiny && glm::dot(cr, cr) <= kParallelSine * kParallelSine * l1 * l2) {
    // Side by side: touch at both ends of the stretch where the segments overlap.
    const float t0 = glm::dot(b.a - a.a, d1) / l1;
    // t0 and t1 place the second segment's ends along the first. If the first runs from 0 to 4 and
    // the second beside it from 3 to 6, they are 0.75 and 1.5, and the shared stretch is 0.75 to
    // 1.
    const float t1 = glm::dot(b.b - a.a, d1) / l1;
    const float lo = std::max(0.0f, std::min(t0, t1));
    const float hi = std::min(1.0f, std::max(t0, t1));
    // Segments that lie end to end share no real stretch and fall through to the single closest
    // pair below.
    if (hi - lo > 1e-4f) {
      out.clear();
      float best = std::numeric_limits<float>::max();
      for (const float t : {lo, hi}) {
        const Vec3 p1 = a.a + d1 * t;
        const Vec3 p2 = sm::pointAt(b.a, b.b, sm::closestParameter(p1, b.a, b.b));
        const Vec3 diff = p1 - p2;
        const float dist = glm::length(diff);
        const float sep = dist - rr;
        if (sep > maxSep) continue;
        const Vec3 n = dist > kTiny ? diff / dist : crossingNormal(d1, d2, midOffset);
        out.add((p1 + p2) * 0.5f, n, sep);
        // The manifold takes its normal from the closer of the two ends, while each point keeps
        // its own.
        if (sep < best) {
          best = sep;
          out.normal = n;
        }
      }
      return out.count > 0;
    }
  }
  const sm::SegmentPair c = sm::closestSegmentSegment(a.a, a.b, b.a, b.b);
  const Vec3 diff = c.p1 - c.p2;
  const float dist = glm::length(diff);
  const float sep = dist - rr;
  if (sep > maxSep) return false;
  const Vec3 n = dist > kTiny ? diff / dist : crossingNormal(d1, d2, midOffset);
  out.normal = n;
  out.add((c.p1 + c.p2) * 0.5f, n, sep);
  return true;
}

// The face of the box that a point inside it is nearest to: its outward normal and depth.
void nearestFace(const Vec3& local, const WorldShape& box, Vec3& normal, float& depth) {
  depth = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    // Valid only for a point inside the box, where each distance is zero or more. On a tie the
    // earlier axis wins.
    const float d = box.halfExtents[i] - std::fabs(local[i]);
    if (d < depth) {
      depth = d;
      normal = box.axes[i] * (local[i] < 0.0f ? -1.0f : 1.0f);
    }
  }
}

bool sphereBox(const WorldShape& a, const WorldShape& b, float maxSep, ContactManifold& out) {
  const Vec3 local = sm::toBoxLocal(a.center, b);
  const bool inside = glm::all(glm::lessThanEqual(glm::abs(local), b.halfExtents));
  if (!inside) {
    const Vec3 q = sm::closestPointOnBox(a.center, b);
    // Outside, the nearest box point serves as a ball of radius zero.
    return ballBall(a.center, a.radius, q, 0.0f, Vec3{0.0f}, maxSep, out);
  }
  Vec3 n;
  float depth;
  nearestFace(local, b, n, depth);
  // To leave through the face, the sphere must travel the centre's depth plus its own radius. At
  // depth 0.3 and radius 0.5 sep is -0.8, and the point lies 0.1 behind the centre, midway between
  // the face and the sphere's far side.
  const float sep = -(depth + a.radius);
  out.normal = n;
  out.add(a.center + n * (depth + sep * 0.5f), n, sep);
  return true;
}

// The squared distance has its minimum at the same parameter as the distance and saves a square
// root.
float segmentBoxDistanceSq(const WorldShape& cap, const WorldShape& box, float t) {
  const Vec3 p = sm::pointAt(cap.a, cap.b, t);
  const Vec3 d = p - sm::closestPointOnBox(p, box);
  return glm::dot(d, d);
}

// The segment parameter nearest the box; the distance is convex along the segment, so a
// golden-section search finds it.
float closestSegmentParameterToBox(const WorldShape& cap, const WorldShape& box) {
  constexpr float kInvPhi = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  float x1 = hi - kInvPhi * (hi - lo), x2 = lo + kInvPhi * (hi - lo);
  float f1 = segmentBoxDistanceSq(cap, box, x1), f2 = segmentBoxDistanceSq(cap, box, x2);
  // Each pass drops the part of the interval beyond the worse inner point and reuses the other, so
  // only one new distance is computed. Forty passes shrink the interval by 0.618 each, to about
  // 4e-9 of the segment.
  for (int i = 0; i < 40; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kInvPhi * (hi - lo);
      f1 = segmentBoxDistanceSq(cap, box, x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kInvPhi * (hi - lo);
      f2 = segmentBoxDistanceSq(cap, box, x2);
    }
  }
  float best = (lo + hi) * 0.5f;
  // The ends are often the answer; the search only approaches them.
  float fb = segmentBoxDistanceSq(cap, box, best);
  for (const float t : {0.0f, 1.0f}) {
    const float f = segmentBoxDistanceSq(cap, box, t);
    // Equal distances go to an end, so a segment parallel to a face reports an end and not some
    // point in between.
    if (f <= fb) {
      fb = f;
      best = t;
    }
  }
  return best;
}

// Separating-axis test of a segment against a box, for a segment that cuts the box: the
// axis of least penetration (normal from the box towards the segment) and its depth.
void segmentBoxPenetration(const WorldShape& cap, const WorldShape& box, Vec3& normal, float& depth) {
  const Vec3 d = cap.b - cap.a;
  Vec3 axes[6];
  int n = 0;
  for (int i = 0; i < 3; ++i) axes[n++] = box.axes[i];
  for (int i = 0; i < 3; ++i) {
    const Vec3 c = glm::cross(d, box.axes[i]);
    const float len = glm::length(c);
    // A segment parallel to a box axis gives a cross product near zero, which has no usable
    // direction. The threshold grows with the segment's length because the cross product does too.
    if (len > 1e-4f * std::max(1.0f, glm::length(d))) axes[n++] = c / len;
  }
  depth = std::numeric_limits<float>::max();
  normal = kUp;
  for (int k = 0; k < n; ++k) {
    const Vec3& L = axes[k];
    const float c = glm::dot(box.center, L);
    const float r = box.halfExtents.x * std::fabs(glm::dot(box.axes[0], L)) +
                    box.halfExtents.y * std::fabs(glm::dot(box.axes[1], L)) +
                    box.halfExtents.z * std::fabs(glm::dot(box.axes[2], L));
    const float sa = glm::dot(cap.a, L), sb = glm::dot(cap.b, L);
    // If the box covers -1 to 1 on L and the segment 0.5 to 3, up is 0.5 and down is 4, so the
    // segment leaves along +L with depth 0.5.
    const float up = (c + r) - std::min(sa, sb);    // push the segment along +L
    const float down = std::max(sa, sb) - (c - r);  // push it along -L
    if (up < depth) {
      depth = up;
      normal = L;
    }
    if (down < depth) {
      depth = down;
      normal = -L;
    }
  }
}

bool capsuleBox(const WorldShape& a, const WorldShape& b, float maxSep, ContactManifold& out) {
  const float t = closestSegmentParameterToBox(a, b);
  const Vec3 p = sm::pointAt(a.a, a.b, t);
  const Vec3 q = sm::closestPointOnBox(p, b);
  const float dist = glm::length(p - q);
  // A gap here means that the segment itself stays outside the box, even if the capsule's radius
  // reaches in. Otherwise p - q has no direction and the axis test below has to supply the normal.
  if (dist > 1e-5f) {
    const float sep = dist - a.radius;
    if (sep > maxSep) return false;
    const Vec3 n = (p - q) / dist;
    out.normal = n;
    // A capsule lying along a face touches at both ends.
    bool addedEnd = false;
    if (glm::dot(a.b - a.a, a.b - a.a) > kTiny) {
      for (const Vec3& e : {a.a, a.b}) {
        const Vec3 qe = sm::closestPointOnBox(e, b);
        const Vec3 de = e - qe;
        const float le = glm::length(de);
        const float se = le - a.radius;
        // An end counts only if it is within 0.001 of the smallest separation, so a tilted capsule
        // keeps one contact and a flat one gets two.
        if (le > 1e-5f && se <= maxSep && se <= sep + 1e-3f) {
          out.add(qe + de / le * (se * 0.5f), de / le, se);
          addedEnd = true;
        }
      }
    }
    // Needed when the middle of the segment rests across an edge and neither end is close enough.
    if (!addedEnd) out.add(q + n * (sep * 0.5f), n, sep);
    return true;
  }
  Vec3 n;
  float depth;
  segmentBoxPenetration(a, b, n, depth);
  const float sep = -(depth + a.radius);
  // The segment's deepest point along the normal.
  const float da = glm::dot(a.a, n), db = glm::dot(a.b, n);
  // The end lowest along the normal is deepest; if both are level, the middle is used so that the
  // contact favours neither end.
  const Vec3 s = std::fabs(da - db) < 1e-5f ? (a.a + a.b) * 0.5f : (da < db ? a.a : a.b);
  out.normal = n;
  // With depth 0.4 and radius 0.2 the overlap runs from 0.2 below s to 0.4 above it, so the point
  // is put 0.1 above.
  out.add(s + n * ((depth - a.radius) * 0.5f), n, sep);
  return true;
}

// --- box against box: separating axes, then the incident face clipped by the reference face ---

struct Polygon {
  // A convex face starts with four corners and each of the four clips adds at most one, so eight
  // are enough.
  Vec3 v[8];
  int n = 0;
};

// Keeps the part of `in` where dot(axis, x) <= limit.
void clipPolygon(const Polygon& in, const Vec3& axis, float limit, Polygon& out) {
  // The input and output must be different polygons, since the output is emptied before the input
  // is read.
  out.n = 0;
  for (int i = 0; i < in.n; ++i) {
    const Vec3& p = in.v[i];
    const Vec3& q = in.v[(i + 1) % in.n];
    const float dp = glm::dot(axis, p) - limit;
    const float dq = glm::dot(axis, q) - limit;
    if (dp <= 0.0f && out.n < 8) out.v[out.n++] = p;
    // Strict signs skip corners lying exactly on the limit, which the line above already keeps, so
    // they aren't added twice. With dp = 1 and dq = -3 the cut is a quarter of the way from p to
    // q.
    if (((dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f)) && out.n < 8) out.v[out.n++] = p + (q - p) * (dp / (dp - dq));
  }
}

// The face of `inc` whose outward normal leans most along `towards`, as a polygon.
void incidentFace(const WorldShape& inc, const Vec3& towards, Polygon& face) {
  int best = 0;
  float bestDot = -2.0f, sign = 1.0f;
  for (int j = 0; j < 3; ++j) {
    const float d = glm::dot(inc.axes[j], towards);
    if (std::fabs(d) > bestDot) {
      bestDot = std::fabs(d);
      best = j;
      sign = d < 0.0f ? -1.0f : 1.0f;
    }
  }
  const int u = (best + 1) % 3, w = (best + 2) % 3;
  const Vec3 c = inc.center + inc.axes[best] * (sign * inc.halfExtents[best]);
  const Vec3 du = inc.axes[u] * inc.halfExtents[u];
  const Vec3 dw = inc.axes[w] * inc.halfExtents[w];
  face.n = 4;
  // The corners go round the face in order, because clipPolygon treats neighbouring entries as
  // edges.
  face.v[0] = c + du + dw;
  face.v[1] = c - du + dw;
  face.v[2] = c - du - dw;
  face.v[3] = c + du - dw;
}

// Contacts of face `index` of `ref` (outward normal `outward`) with box `inc`; every point
// gets `pointNormal`.
void faceContacts(const WorldShape& ref, int index, const Vec3& outward, const WorldShape& inc, const Vec3& pointNormal,
                  float maxSep, ContactManifold& out) {
  Polygon poly, tmp;
  incidentFace(inc, -outward, poly);
  // The two axes other than the face's own give the four side planes. Each pass clips into tmp and
  // back, so the result ends up in poly again.
  for (int k = 1; k <= 2; ++k) {
    const int i = (index + k) % 3;
    const float c = glm::dot(ref.axes[i], ref.center);
    clipPolygon(poly, ref.axes[i], c + ref.halfExtents[i], tmp);
    clipPolygon(tmp, -ref.axes[i], -c + ref.halfExtents[i], poly);
  }
  const float face = glm::dot(outward, ref.center) + ref.halfExtents[index];
  for (int i = 0; i < poly.n; ++i) {
    // Measured from the reference face along its outward normal: negative behind the face,
    // positive in front. The contact is then moved half that distance to sit midway.
    const float sep = glm::dot(outward, poly.v[i]) - face;
    if (sep <= maxSep) out.add(poly.v[i] - outward * (sep * 0.5f), pointNormal, sep);
  }
}

bool boxBox(const WorldShape& a, const WorldShape& b, float maxSep, ContactManifold& out) {
  const Vec3 t = b.center - a.center;
  float R[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(a.axes[i], b.axes[j]);
      // The small addition makes rounding in nearly parallel axes lean towards overlap, not
      // towards a false gap.
      absR[i][j] = std::fabs(R[i][j]) + 1e-6f;
    }
  float faceOverlap = std::numeric_limits<float>::max();
  int faceAxis = -1;  // 0..2 on a, 3..5 on b
  for (int i = 0; i < 3; ++i) {
    const float rb = b.halfExtents[0] * absR[i][0] + b.halfExtents[1] * absR[i][1] + b.halfExtents[2] * absR[i][2];
    const float o = a.halfExtents[i] + rb - std::fabs(glm::dot(t, a.axes[i]));
    // A negative overlap is a gap, and the boxes are at least that far apart. With half extents 1
    // and 1 and centres 2.5 apart along the axis the overlap is about -0.5, which is rejected if
    // maxSep is below 0.5.
    if (o < -maxSep) return false;
    if (o < faceOverlap) {
      faceOverlap = o;
      faceAxis = i;
    }
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = a.halfExtents[0] * absR[0][j] + a.halfExtents[1] * absR[1][j] + a.halfExtents[2] * absR[2][j];
    const float o = ra + b.halfExtents[j] - std::fabs(glm::dot(t, b.axes[j]));
    if (o < -maxSep) return false;
    if (o < faceOverlap) {
      faceOverlap = o;
      faceAxis = 3 + j;
    }
  }
  float edgeOverlap = std::numeric_limits<float>::max();
  int edgeA = -1, edgeB = -1;
  Vec3 edgeAxis{0.0f};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Vec3 L = glm::cross(a.axes[i], b.axes[j]);
      const float len = glm::length(L);
      // Parallel edges give no axis of their own; the face axes already cover that case.
      if (len < 1e-4f) continue;
      L /= len;
      float ra = 0.0f, rb = 0.0f;
      for (int k = 0; k < 3; ++k) {
        ra += a.halfExtents[k] * std::fabs(glm::dot(a.axes[k], L));
        rb += b.halfExtents[k] * std::fabs(glm::dot(b.axes[k], L));
      }
      const float o = ra + rb - std::fabs(glm::dot(t, L));
      if (o < -maxSep) return false;
      if (o < edgeOverlap) {
        edgeOverlap = o;
        edgeA = i;
        edgeB = j;
        edgeAxis = L;
      }
    }
  out.clear();
  // Face contacts are steadier; an edge pair wins only when clearly shallower.
  if (edgeA >= 0 && edgeOverlap < 0.95f * faceOverlap - 1e-3f) {
    const Vec3 n = glm::dot(t, edgeAxis) > 0.0f ? -edgeAxis : edgeAxis;  // from b towards a
    Vec3 pa = a.center, pb = b.center;
    for (int k = 0; k < 3; ++k) {
      // Moves from the centre to the middle of the edge facing the other box: against n for the
      // first box, along n for the second. The edge's own axis is skipped because the edge extends
      // both ways along it.
      if (k != edgeA) pa += a.axes[k] * (a.halfExtents[k] * (glm::dot(a.axes[k], n) > 0.0f ? -1.0f : 1.0f));
      if (k != edgeB) pb += b.axes[k] * (b.halfExtents[k] * (glm::dot(b.axes[k], n) > 0.0f ? 1.0f : -1.0f));
    }
    const Vec3 ea = a.axes[edgeA] * a.halfExtents[edgeA];
    const Vec3 eb = b.axes[edgeB] * b.halfExtents[edgeB];
    const sm::SegmentPair c = sm::closestSegmentSegment(pa - ea, pa + ea, pb - eb, pb + eb);
    out.normal = n;
    out.add((c.p1 + c.p2) * 0.5f, n, -edgeOverlap);
    return true;
  }
  if (faceAxis < 3) {
    const Vec3& axis = a.axes[faceAxis];
    const Vec3 outward = glm::dot(t, axis) > 0.0f ? axis : -axis;  // a's face towards b
    // The outward normal of the first box points at the second, so it is reversed to keep the
    // direction from second to first.
    out.normal = -outward;
    faceContacts(a, faceAxis, outward, b, out.normal, maxSep, out);
  } else {
    const Vec3& axis = b.axes[faceAxis - 3];
    const Vec3 outward = glm::dot(t, axis) > 0.0f ? -axis : axis;  // b's face towards a
    out.normal = outward;
    faceContacts(b, faceAxis - 3, outward, a, out.normal, maxSep, out);
  }
  // Clipping can leave no point within maxSep even though no axis ruled the pair out, and then
  // there is no contact.
  return out.count > 0;
}

// --- against a plane (a half-space: everything below it is inside) ---

bool spherePlane(const WorldShape& a, const WorldShape& p, float maxSep, ContactManifold& out) {
  // The plane is the set of points whose dot product with the normal equals offset. A centre at
  // height 0.8 with radius 1 gives sep -0.2 and a contact at height -0.1.
  const float sep = glm::dot(p.normal, a.center) - p.offset - a.radius;
  if (sep > maxSep) return false;
  out.normal = p.normal;
  out.add(a.center - p.normal * (a.radius + sep * 0.5f), p.normal, sep);
  return true;
}

bool capsulePlane(const WorldShape& a, const WorldShape& p, float maxSep, ContactManifold& out) {
  out.normal = p.normal;
  const bool degenerate = glm::dot(a.b - a.a, a.b - a.a) <= kTiny;
  for (const Vec3& e : {a.a, a.b}) {
    const float sep = glm::dot(p.normal, e) - p.offset - a.radius;
    if (sep <= maxSep) out.add(e - p.normal * (a.radius + sep * 0.5f), p.normal, sep);
    // Both ends of a segment with almost no length are the same spot, so a second contact would
    // only repeat the first.
    if (degenerate) break;
  }
  return out.count > 0;
}

bool boxPlane(const WorldShape& a, const WorldShape& p, float maxSep, ContactManifold& out) {
  out.normal = p.normal;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the side on each axis; i = 5 is the corner at plus x, minus y, plus z.
    const Vec3 v = a.center + a.axes[0] * (a.halfExtents.x * ((i & 1) ? 1.0f : -1.0f)) +
                   a.axes[1] * (a.halfExtents.y * ((i & 2) ? 1.0f : -1.0f)) +
                   a.axes[2] * (a.halfExtents.z * ((i & 4) ? 1.0f : -1.0f));
    const float sep = glm::dot(p.normal, v) - p.offset;
    if (sep <= maxSep) out.add(v - p.normal * (sep * 0.5f), p.normal, sep);
  }
  return out.count > 0;
}

// Expects the types in enum order, as generateContacts passes them. A pair without a routine, such
// as two planes, reports no contact.
bool generateOrdered(const WorldShape& a, const WorldShape& b, float maxSep, ContactManifold& out) {
  switch (a.type) {
    case ShapeType::Sphere:
      switch (b.type) {
        case ShapeType::Sphere: return sphereSphere(a, b, maxSep, out);
        case ShapeType::Capsule: return sphereCapsule(a, b, maxSep, out);
        case ShapeType::Box: return sphereBox(a, b, maxSep, out);
        case ShapeType::Plane: return spherePlane(a, b, maxSep, out);
      }
      break;
    case ShapeType::Capsule:
      switch (b.type) {
        case ShapeType::Capsule: return capsuleCapsule(a, b, maxSep, out);
        case ShapeType::Box: return capsuleBox(a, b, maxSep, out);
        case ShapeType::Plane: return capsulePlane(a, b, maxSep, out);
        default: break;
      }
      break;
    case ShapeType::Box:
      if (b.type == ShapeType::Box) return boxBox(a, b, maxSep, out);
      if (b.type == ShapeType::Plane) return boxPlane(a, b, maxSep, out);
      break;
    case ShapeType::Plane:
      break;
  }
  return false;
}

}  // namespace

bool generateContacts(const WorldShape& a, const WorldShape& b, float maxSeparation, ContactManifold& out) {
  out.clear();
  if (static_cast<int>(a.type) <= static_cast<int>(b.type)) {
    if (generateOrdered(a, b, maxSeparation, out)) return true;
    // A routine may have written to the manifold before failing, as capsulePlane does with the
    // normal.
    out.clear();
    return false;
  }
  if (!generateOrdered(b, a, maxSeparation, out)) {
    out.clear();
    return false;
  }
  // The shapes went in swapped, so the normals point towards b and have to be turned towards a.
  out.flip();
  return true;
}

}  // namespace eng
