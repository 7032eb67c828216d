/*
 * Turns simple shapes into flat-shaded triangles appended to a mesh the caller owns. Shapes are
 * cut into quads and triangles, which take one normal from their corners and go through vertex(),
 * where the current transform and colour are baked in, so later changes to either leave earlier
 * shapes alone. Corner order decides both the winding and the side the normal points to. Call
 * finish() after the last shape to refresh the mesh's bounds and version.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace eng {

void MeshBuilder::setTransform(const Mat4& m) {
  transform_ = m;
  // The inverse transpose keeps normals perpendicular to their faces under uneven scale: doubling
  // x turns the normal (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible.
  normalMatrix_ = glm::transpose(glm::inverse(Mat3(m)));
}

std::uint32_t MeshBuilder::vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
  // Keep the optional arrays in step with the positions.
  if (mesh_.normals.size() < mesh_.positions.size()) mesh_.normals.resize(mesh_.positions.size(), kUp);
  if (mesh_.uvs.size() < mesh_.positions.size()) mesh_.uvs.resize(mesh_.positions.size(), Vec2(0.0f));
  // Without this padding, a mesh holding 8 positions and no colours would get the new colour at
  // index 0 instead of 8.
  if (mesh_.colours.size() < mesh_.positions.size()) mesh_.colours.resize(mesh_.positions.size(), Vec4(1.0f));
  const auto index = static_cast<std::uint32_t>(mesh_.positions.size());
  mesh_.positions.push_back(Vec3(transform_ * Vec4(p, 1.0f)));
  mesh_.normals.push_back(safeNormalize(normalMatrix_ * n));
  mesh_.uvs.push_back(uv);
  mesh_.colours.push_back(colour_);
  return index;
}

void MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 n = safeNormalize(glm::cross(b - a, c - a));
  const std::uint32_t i0 = vertex(a, n, {0, 0}), i1 = vertex(b, n, {1, 0}), i2 = vertex(c, n, {1, 1});
  mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2});
}

void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Vec4 r) {
  // The normal comes from a, b and c alone, so d must lie in their plane. The two triangles share
  // the diagonal from a to c.
  const Vec3 n = safeNormalize(glm::cross(b - a, c - a));
  const std::uint32_t i0 = vertex(a, n, {r.x, r.y});
  const std::uint32_t i1 = vertex(b, n, {r.z, r.y});
  const std::uint32_t i2 = vertex(c, n, {r.z, r.w});
  const std::uint32_t i3 = vertex(d, n, {r.x, r.w});
  mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2, i0, i2, i3});
}

void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& ua, const Vec2& ub, const Vec2& uc,
                       const Vec2& ud) {
  const Vec3 n = safeNormalize(glm::cross(b - a, c - a));
  const std::uint32_t i0 = vertex(a, n, ua), i1 = vertex(b, n, ub), i2 = vertex(c, n, uc), i3 = vertex(d, n, ud);
  mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2, i0, i2, i3});
}

// Needs x0 < x1 and z0 < z1 to face up; swapping just one pair reverses the winding and the
// normal.
void MeshBuilder::groundRect(float x0, float z0, float x1, float z1, float y, Vec4 uvRect) {
  // Counter-clockwise seen from above (+y): x right, z forward means (x0,z0) (x0,z1) (x1,z1) (x1,z0).
  quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, uvRect);
}

void MeshBuilder::box(const Vec3& c, const Vec3& size) {
  const Vec3 h = size * 0.5f;
  // The digits give the side on x, y and z, with 1 the positive one.
  const Vec3 p000 = c + Vec3(-h.x, -h.y, -h.z), p100 = c + Vec3(h.x, -h.y, -h.z);
  const Vec3 p010 = c + Vec3(-h.x, h.y, -h.z), p110 = c + Vec3(h.x, h.y, -h.z);
  const Vec3 p001 = c + Vec3(-h.x, -h.y, h.z), p101 = c + Vec3(h.x, -h.y, h.z);
  const Vec3 p011 = c + Vec3(-h.x, h.y, h.z), p111 = c + Vec3(h.x, h.y, h.z);
  quad(p001, p101, p111, p011);  // +z
  quad(p100, p000, p010, p110);  // -z
  quad(p101, p100, p110, p111);  // +x
  quad(p000, p001, p011, p010);  // -x
  quad(p010, p011, p111, p110);  // +y
  quad(p000, p100, p101, p001);  // -y
}

void MeshBuilder::cylinder(const Vec3& base, float r0, float r1, float height, int segments, bool caps) {
  if (segments < 3) segments = 3;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    // Angle 0 points to +z and grows towards +x, so b0, b1, t1, t0 runs counter-clockwise seen
    // from outside.
    const Vec3 d0{std::sin(a0), 0.0f, std::cos(a0)}, d1{std::sin(a1), 0.0f, std::cos(a1)};
    const Vec3 b0 = base + d0 * r0, b1 = base + d1 * r0;
    const Vec3 t0 = base + d0 * r1 + Vec3(0, height, 0), t1 = base + d1 * r1 + Vec3(0, height, 0);
    if (r0 > 0.0f || r1 > 0.0f) quad(b0, b1, t1, t0);
    if (caps) {
      if (r1 > 0.0f) triangle(base + Vec3(0, height, 0), t0, t1);
      if (r0 > 0.0f) triangle(base, b1, b0);
    }
  }
}

void MeshBuilder::cylinderBetween(const Vec3& from, const Vec3& to, float radius, int segments) {
  const Vec3 axis = to - from;
  const float len = glm::length(axis);
  if (len <= 0.0f) return;
  const Mat4 saved = transform_;
  const Quat q = glm::rotation(kUp, axis / len);
  // Composing onto the saved transform keeps both end points in the caller's current space; the
  // cylinder is turned from +y first, then moved to its start.
  setTransform(saved * glm::translate(Mat4(1.0f), from) * glm::toMat4(q));
  cylinder(Vec3(0.0f), radius, radius, len, segments, true);
  setTransform(saved);
}

void MeshBuilder::ellipsoid(const Vec3& c, const Vec3& r, int segments, int rings) {
  if (segments < 3) segments = 3;
  if (rings < 2) rings = 2;
  auto at = [&](int s, int k) {
    const float phi = kPi * static_cast<float>(k) / static_cast<float>(rings);  // 0 top .. pi bottom
    const float th = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    return c + Vec3(std::sin(phi) * std::sin(th) * r.x, std::cos(phi) * r.y, std::sin(phi) * std::cos(th) * r.z);
  };
  for (int k = 0; k < rings; ++k)
    for (int s = 0; s < segments; ++s) {
      // At the poles two corners coincide (a and b at the top, cc and d at the bottom), so those
      // bands use single triangles. With 8 segments and 4 rings that gives 8 + 32 + 8 = 48
      // triangles.
      const Vec3 a = at(s, k), b = at(s + 1, k), cc = at(s + 1, k + 1), d = at(s, k + 1);
      if (k == 0)
        triangle(a, d, cc);
      else if (k == rings - 1)
        triangle(a, d, b);
      else
        quad(a, d, cc, b);
    }
}

}  // namespace eng
