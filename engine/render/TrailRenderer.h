#pragma once
// A ribbon behind a moving object: a point is dropped every frame (after the late
// updates) and lives for `time` seconds of game time; its width runs from `startWidth`
// at the head to `endWidth` at the tail.
#include <vector>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vec3 position;
    float birth;  // game time
  };

  float time = 1.0f;  // lifetime of a point, seconds
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  Vec4 startColour{1.0f};
  Vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.05f;
  bool emitting = true;
  std::shared_ptr<Material> material;

  // Forgets every point (a new pass starts without the old ribbon).
  void clear() { points_.clear(); }
  // Oldest first.
  const std::vector<Point>& points() const { return points_; }

  // Drops expired points and adds the current position; called by the frame loop.
  void sample(float now);
  // The ribbon as triangles facing `viewer`, with colours and alpha along its length.
  void buildMesh(const Vec3& viewer, float now, Mesh& out) const;

  Bounds worldBounds() const override;
  void onLateUpdate(float) override;

 private:
  // A short list (a lifetime of frames): dropping from its front is cheap, and once it has
  // reached its longest it never allocates again, where a deque would every few frames.
  std::vector<Point> points_;
};

}  // namespace eng
