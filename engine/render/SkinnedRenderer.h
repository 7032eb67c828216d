#pragma once
// A character drawn as one rigid mesh part per bone of its rig. Each part uses one of
// three material slots: the team's kit, the skin, and the shirt-number sheet (a row of
// numbers side by side, picked by the sheet's horizontal texture offset).
//
// For drawing, the parts of a slot are gathered once into a batch: one mesh whose vertices
// stay in their part's frame and name their part (Mesh::bones), so the backend uploads it
// once and moves it every frame with one matrix per part (see partMatrix).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace eng {

class Object;

class SkinnedRenderer : public Renderer {
 public:
  enum Slot { Kit = 0, Skin = 1, Number = 2, SlotCount = 3 };
  // The most parts one batch moves (the size of the matrix palette of one draw).
  static constexpr std::size_t kMaxBatchParts = 32;

  struct Part {
    Ref<Object> bone;
    std::shared_ptr<Mesh> mesh;
    int slot = Kit;
    Mat4 offset{1.0f};  // the part's pose in the bone's frame
  };

  // The parts of one slot (at most kMaxBatchParts) in one mesh; vertex bone k belongs to
  // part `parts[k]`.
  struct Batch {
    int slot = Kit;
    std::shared_ptr<Mesh> mesh;
    std::vector<std::uint32_t> parts;
  };

  void addPart(Object& bone, std::shared_ptr<Mesh> mesh, int slot, const Mat4& offset = Mat4(1.0f));
  const std::vector<Part>& parts() const { return parts_; }
  void clearParts();
  // World matrix of a part (bone pose times offset); false when its bone is gone.
  bool partMatrix(std::size_t index, Mat4& out) const;
  // The batches to draw, slot by slot; gathered again when a part or a part's mesh changed.
  const std::vector<Batch>& batches() const;

  // Each renderer has its own three materials, so one player's number never shows on another.
  Material& material(int slot) { return materials_[clampSlot(slot)]; }
  const Material& material(int slot) const { return materials_[clampSlot(slot)]; }
  void setMaterial(int slot, const Material& m) { materials_[clampSlot(slot)] = m; }

  // Picks number `index` of a sheet that holds `count` numbers side by side.
  void setNumber(int index, int count);
  // The number sheet's horizontal offset, as the game sets it directly.
  void setNumberOffset(float x) { materials_[Number].textureOffset.x = x; }
  float numberOffset() const { return materials_[Number].textureOffset.x; }

  Bounds worldBounds() const override;

 private:
  static std::size_t clampSlot(int slot) { return slot < 0 ? 0u : (slot >= SlotCount ? SlotCount - 1u : static_cast<std::size_t>(slot)); }
  bool batchesCurrent() const;
  void gatherBatches() const;

  std::vector<Part> parts_;
  std::array<Material, SlotCount> materials_{};
  // Gathered on demand; the part mesh versions they were gathered from.
  mutable std::vector<Batch> batches_;
  mutable std::vector<std::uint64_t> gatheredVersions_;
  mutable bool gathered_ = false;
};

}  // namespace eng
