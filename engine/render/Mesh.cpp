/*
 * Keeps a mesh's derived state in step with its public arrays. Edits to the arrays go unnoticed
 * until markChanged rebuilds the bounds and raises the version; clear and recalculateNormals call
 * it themselves.
 */
#include "engine/render/Mesh.h"

namespace eng {

void Mesh::clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colours.clear();
  indices.clear();
  bones.clear();
  markChanged();
}

void Mesh::markChanged() {
  bounds_ = Bounds{};
  for (const Vec3& p : positions) bounds_.encapsulate(p);
  ++version_;
}

void Mesh::recalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // Triangles with an index out of range are skipped, so this can run on a mesh that isValid
    // would reject.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more in
    // the shared normals.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) n = safeNormalize(n);
  markChanged();
}

bool Mesh::isValid() const {
  const std::size_t n = positions.size();
  if (!normals.empty() && normals.size() != n) return false;
  if (!uvs.empty() && uvs.size() != n) return false;
  if (!colours.empty() && colours.size() != n) return false;
  if (!bones.empty() && bones.size() != n) return false;
  if (indices.size() % 3 != 0) return false;
  for (std::uint32_t i : indices)
    if (i >= n) return false;
  return true;
}

}  // namespace eng
