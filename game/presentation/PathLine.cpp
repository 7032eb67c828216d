#include "game/presentation/PathLine.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace game {

namespace {

// Closer than this, two route points are the same point.
constexpr float kSamePoint = 1e-4f;
// Below this the two sides' normals cancel: the route turns straight back.
constexpr float kFoldBack = 1e-4f;

// The right-hand normal of a direction on the field (x across, z along).
eng::Vec2 rightOf(eng::Vec2 v) { return glm::normalize(eng::Vec2(v.y, -v.x)); }

eng::Vec3 onGround(eng::Vec2 p) { return {p.x, 0.0f, p.y}; }

// Where the right side of the band passes an inner point, relative to the point.
eng::Vec2 cornerOffset(eng::Vec2 previous, eng::Vec2 point, eng::Vec2 next, float halfWidth) {
  const eng::Vec2 inRight = rightOf(point - previous);
  const eng::Vec2 outRight = rightOf(next - point);
  const eng::Vec2 sum = inRight + outRight;
  const float length = glm::length(sum);
  // Straight back: no corner to reach round, so the band just turns over.
  if (length < kFoldBack) return outRight * halfWidth;
  const eng::Vec2 miter = sum / length;
  // dot(miter, outRight) is the cosine of half the turn; it is above 0 here.
  const float reach = std::min(1.0f / glm::dot(miter, outRight), PathLine::MITER_LIMIT);
  return miter * (halfWidth * reach);
}

}  // namespace

bool PathLine::buildMesh() {
  lineSideVerticals.clear();
  veticalIndexs.clear();
  std::vector<eng::Vec2>& p = distinctPoints_;
  p.clear();
  for (const eng::Vec2& point : linePoints)
    if (p.empty() || glm::distance(p.back(), point) > kSamePoint) p.push_back(point);
  if (p.size() < 2) {
    eng::Log::warning("PathLine: a route needs two different points, it has " + std::to_string(p.size()));
    return false;
  }

  const float h = width * 0.5f;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    eng::Vec2 offset;
    if (i == 0)
      offset = rightOf(p[1] - p[0]) * h;
    else if (i == n - 1)
      offset = rightOf(p[i] - p[i - 1]) * h;
    else
      offset = cornerOffset(p[i - 1], p[i], p[i + 1], h);
    lineSideVerticals.push_back(onGround(p[i] + offset));
    lineSideVerticals.push_back(onGround(p[i] - offset));
  }
  for (std::uint32_t j = 0; j + 2 < 2 * n; j += 2) veticalIndexs.insert(veticalIndexs.end(), {j, j + 1, j + 3, j, j + 3, j + 2});

  const eng::Vec2 end = p[n - 1];
  const eng::Vec2 side = rightOf(end - p[n - 2]) * h;
  const eng::Vec2 ahead = glm::normalize(end - p[n - 2]) * h;
  const auto a = static_cast<std::uint32_t>(lineSideVerticals.size());
  lineSideVerticals.push_back(onGround(end + 5.0f * side));
  lineSideVerticals.push_back(onGround(end - 5.0f * side));
  if (headType == PathHeadType::ARROW) {
    lineSideVerticals.push_back(onGround(end + 7.0f * ahead));
    veticalIndexs.insert(veticalIndexs.end(), {a, a + 1, a + 2});
  } else {
    lineSideVerticals.push_back(onGround(end - 5.0f * side + 2.0f * ahead));
    lineSideVerticals.push_back(onGround(end + 5.0f * side + 2.0f * ahead));
    veticalIndexs.insert(veticalIndexs.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
  }
  return true;
}

void PathLine::onStart() { refreshMesh(); }

void PathLine::onLateUpdate(float /*deltaTime*/) {
  if (!redraw_) return;
  redraw_ = false;
  refreshMesh();
}

void PathLine::refreshMesh() {
  auto* renderer = object().getComponent<eng::MeshRenderer>();
  if (!renderer) {
    eng::Log::warning("PathLine on '" + object().name() + "' has no mesh renderer to draw into");
    return;
  }
  std::shared_ptr<eng::Mesh> mesh = renderer->mesh();
  const bool fresh = !mesh;
  if (fresh) {
    mesh = std::make_shared<eng::Mesh>();
    mesh->name = "pathLine";
  }
  if (buildMesh()) {
    mesh->positions.assign(lineSideVerticals.begin(), lineSideVerticals.end());
    mesh->normals.assign(lineSideVerticals.size(), eng::kUp);
    mesh->indices.assign(veticalIndexs.begin(), veticalIndexs.end());
  } else {
    mesh->positions.clear();
    mesh->normals.clear();
    mesh->indices.clear();
  }
  mesh->markChanged();
  if (fresh) renderer->setMesh(std::move(mesh));
}

}  // namespace game
