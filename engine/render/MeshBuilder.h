#pragma once
// Appends simple low-poly shapes to a mesh, each with flat faces, one colour and an
// optional placement. Every shape keeps its own vertices so faces stay sharp.
#include "engine/render/Mesh.h"

namespace eng {

class MeshBuilder {
 public:
  explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

  // Placement for the shapes that follow (identity by default).
  void setTransform(const Mat4& m);
  void resetTransform() { setTransform(Mat4(1.0f)); }
  void setColour(const Vec4& c) { colour_ = c; }

  // A quad from four corners in counter-clockwise order seen from the front, with the
  // texture rectangle (u0, v0) at `a` to (u1, v1) at `c`.
  void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Vec4 uvRect = {0, 0, 1, 1});
  // A quad with a texture coordinate for each corner.
  void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uvA, const Vec2& uvB, const Vec2& uvC, const Vec2& uvD);
  // A flat rectangle on a horizontal plane at height y, facing up.
  void groundRect(float x0, float z0, float x1, float z1, float y, Vec4 uvRect = {0, 0, 1, 1});
  // A box centred at `centre` with full size `size`.
  void box(const Vec3& centre, const Vec3& size);
  // A cylinder (or cone) standing on `base` along +y.
  void cylinder(const Vec3& base, float radiusBottom, float radiusTop, float height, int segments, bool caps = true);
  // A cylinder between two points.
  void cylinderBetween(const Vec3& from, const Vec3& to, float radius, int segments);
  // A low-poly ellipsoid with the given half sizes.
  void ellipsoid(const Vec3& centre, const Vec3& radii, int segments, int rings);
  // One triangle.
  void triangle(const Vec3& a, const Vec3& b, const Vec3& c);

  // Finishes: recomputes bounds and bumps the version.
  void finish() { mesh_.markChanged(); }

 private:
  std::uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uv);
  Mesh& mesh_;
  Mat4 transform_{1.0f};
  Mat3 normalMatrix_{1.0f};
  Vec4 colour_{1.0f};
};

}  // namespace eng
