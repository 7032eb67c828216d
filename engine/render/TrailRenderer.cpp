/*
 * Turns the recent path of a moving object into a flat ribbon mesh. Sampling drops old points from
 * the front of the list, then moves or adds the newest one at the back. buildMesh walks that list
 * from oldest to newest and emits two vertices a point, so it relies on this order and on a `now`
 * from the same clock as the births.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace eng {

void TrailRenderer::onLateUpdate(float) { sample(Time::time()); }

void TrailRenderer::sample(float now) {
  std::size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].birth > time) ++expired;
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  // Switching emission off only stops new points; the expiry above still shortens the ribbon.
  if (!emitting) return;
  const Vec3 p = transform().position();
  if (!points_.empty() && glm::length(p - points_.back().position) < minVertexDistance) {
    // Too close to the last point: keep the head where the object is.
    if (points_.size() >= 2) {
      points_.back().position = p;
      points_.back().birth = now;
    }
    return;
  }
  points_.push_back({p, now});
}

void TrailRenderer::buildMesh(const Vec3& viewer, float now, Mesh& out) const {
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.colours.clear();
  out.indices.clear();
  const std::size_t n = points_.size();
  if (n >= 2 && time > 0.0f) {
    for (std::size_t i = 0; i < n; ++i) {
      const Vec3 p = points_[i].position;
      // The newest point has no successor, so it takes the direction of the segment before it; n
      // >= 2 keeps i - 1 valid.
      const Vec3 along = i + 1 < n ? points_[i + 1].position - p : p - points_[i - 1].position;
      Vec3 side = safeNormalize(glm::cross(along, viewer - p));
      // The cross product vanishes when two points coincide or the ribbon runs straight at the
      // viewer.
      if (side == Vec3(0.0f)) side = kRight;
      // Age 0 at the head (newest point), 1 when the point is about to expire.
      const float age = clamp01((now - points_[i].birth) / time);
      const float width = lerp(startWidth, endWidth, age);
      const Vec4 colour = glm::mix(startColour, endColour, age);
      out.positions.push_back(p + side * (width * 0.5f));
      out.positions.push_back(p - side * (width * 0.5f));
      for (int k = 0; k < 2; ++k) {
        out.normals.push_back(kUp);
        out.uvs.push_back({age, static_cast<float>(k)});
        out.colours.push_back(colour);
      }
      if (i + 1 < n) {
        // Point i owns vertices 2i and 2i + 1: for i = 1 the triangles are 2, 3, 5 and 2, 5, 4.
        const auto j = static_cast<std::uint32_t>(2 * i);
        out.indices.insert(out.indices.end(), {j, j + 1, j + 3, j, j + 3, j + 2});
      }
    }
  }
  out.markChanged();
}

Bounds TrailRenderer::worldBounds() const {
  Bounds b;
  for (const Point& p : points_) b.encapsulate(p.position);
  b.expand(std::max(startWidth, endWidth) * 0.5f);
  return b;
}

}  // namespace eng
