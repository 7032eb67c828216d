/*
 * Holds a character's rigid parts and merges their meshes into batches by material slot. Vertices
 * are copied unmoved and tagged with their part's place in the batch, so animation changes only
 * the matrices from partMatrix(), not the batches. Merging happens lazily in batches(), when the
 * parts or their mesh versions no longer match the last gathering.
 */
#include "engine/render/SkinnedRenderer.h"

#include "engine/scene/Object.h"

namespace eng {

void SkinnedRenderer::addPart(Object& bone, std::shared_ptr<Mesh> mesh, int slot, const Mat4& offset) {
  if (!mesh) return;
  // An out-of-range slot goes to the nearest valid one: -1 becomes Kit, 7 becomes Number.
  parts_.push_back(Part{Ref<Object>(&bone), std::move(mesh), static_cast<int>(clampSlot(slot)), offset});
  gathered_ = false;
}

void SkinnedRenderer::clearParts() {
  parts_.clear();
  // The flag is needed besides the size test in batchesCurrent(): clearing and then adding as many
  // parts could otherwise pass for the old set.
  gathered_ = false;
}

bool SkinnedRenderer::partMatrix(std::size_t index, Mat4& out) const {
  if (index >= parts_.size()) return false;
  const Object* bone = parts_[index].bone.get();
  if (!bone) return false;
  out = bone->transform().localToWorld() * parts_[index].offset;
  return true;
}

bool SkinnedRenderer::batchesCurrent() const {
  if (!gathered_ || gatheredVersions_.size() != parts_.size()) return false;
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (gatheredVersions_[i] != parts_[i].mesh->version()) return false;
  return true;
}

const std::vector<SkinnedRenderer::Batch>& SkinnedRenderer::batches() const {
  if (!batchesCurrent()) gatherBatches();
  return batches_;
}

void SkinnedRenderer::gatherBatches() const {
  batches_.clear();
  gatheredVersions_.clear();
  // Versions are recorded for skipped parts too, so indices match parts_ and a mesh filled in
  // later triggers a new gathering.
  for (const Part& p : parts_) gatheredVersions_.push_back(p.mesh->version());
  gathered_ = true;
  for (int slot = 0; slot < SlotCount; ++slot) {
    Batch* batch = nullptr;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      const Part& part = parts_[i];
      const Mesh& src = *part.mesh;
      if (part.slot != slot || !src.isValid() || src.indices.empty()) continue;
      // A full batch starts another for the same slot: 40 drawable parts give batches of 32 and 8.
      if (!batch || batch->parts.size() == kMaxBatchParts) {
        batches_.push_back(Batch{slot, std::make_shared<Mesh>(), {}});
        batch = &batches_.back();
      }
      Mesh& dst = *batch->mesh;
      // Taken before the part is appended, so it is the part's own index, at most 31.
      const auto bone = static_cast<std::uint8_t>(batch->parts.size());
      batch->parts.push_back(static_cast<std::uint32_t>(i));
      const auto base = static_cast<std::uint32_t>(dst.positions.size());
      const std::size_t n = src.positions.size();
      dst.positions.insert(dst.positions.end(), src.positions.begin(), src.positions.end());
      for (std::size_t v = 0; v < n; ++v) {
        // Missing attributes get defaults so that the arrays stay as long as the positions.
        dst.normals.push_back(v < src.normals.size() ? src.normals[v] : kUp);
        dst.uvs.push_back(v < src.uvs.size() ? src.uvs[v] : Vec2(0.0f));
        dst.colours.push_back(v < src.colours.size() ? src.colours[v] : Vec4(1.0f));
        dst.bones.push_back(bone);
      }
      // Source indices start at 0 in each mesh, so they move up by the vertices already merged.
      for (std::uint32_t idx : src.indices) dst.indices.push_back(base + idx);
    }
  }
  for (Batch& b : batches_) b.mesh->markChanged();
}

void SkinnedRenderer::setNumber(int index, int count) {
  if (count <= 0) return;
  Material& m = materials_[Number];
  // Index 7 of 10 gives scale 0.1 and offset 0.7. The index itself is not range-checked.
  m.textureScale.x = 1.0f / static_cast<float>(count);
  m.textureOffset.x = static_cast<float>(index) / static_cast<float>(count);
}

Bounds SkinnedRenderer::worldBounds() const {
  Bounds out;
  Mat4 m;
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (partMatrix(i, m)) out.encapsulate(parts_[i].mesh->bounds().transformed(m));
  return out;
}

}  // namespace eng
