#pragma once
// Triangles with readable vertex data. Built in code (the stadium, the figures, route
// lines); the backend uploads them again whenever `version` changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"

namespace eng {

class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one per position, or empty
  std::vector<Vec2> uvs;      // one per position, or empty
  std::vector<Vec4> colours;  // one per position, or empty (white)
  std::vector<std::uint32_t> indices;  // three per triangle
  // One per position, or empty: which matrix of a skinned draw's palette moves the vertex.
  std::vector<std::uint8_t> bones;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  // Drops everything.
  void clear();
  // Recomputes the bounds and bumps the version; call after editing the arrays.
  void markChanged();
  // Flat per-face normals are what a low-poly look wants; this averages shared vertices.
  void recalculateNormals();
  const Bounds& bounds() const { return bounds_; }
  std::uint64_t version() const { return version_; }
  // True when every attribute array matches the positions and every index is in range.
  bool isValid() const;

 private:
  Bounds bounds_;
  std::uint64_t version_ = 1;
};

}  // namespace eng
