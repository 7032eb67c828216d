#include "engine/render/SkinnedRenderer.h"

#include "engine/scene/Object.h"

namespace eng {

void SkinnedRenderer::addPart(Object& bone, std::shared_ptr<Mesh> mesh, int slot, const Mat4& offset) {
  if (!mesh) return;
  parts_.push_back(Part{Ref<Object>(&bone), std::move(mesh), static_cast<int>(clampSlot(slot)), offset});
}

bool SkinnedRenderer::partMatrix(std::size_t index, Mat4& out) const {
  if (index >= parts_.size()) return false;
  const Object* bone = parts_[index].bone.get();
  if (!bone) return false;
  out = bone->transform().localToWorld() * parts_[index].offset;
  return true;
}

void SkinnedRenderer::setNumber(int index, int count) {
  if (count <= 0) return;
  Material& m = materials_[Number];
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
