/*
 * Gives a renderer a private material by copying the shared one on first use, and places its
 * mesh's bounds in the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Object.h"

namespace eng {

Material& MeshRenderer::material() {
  if (!ownsInstance_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsInstance_ = true;
  }
  return *material_;
}

Bounds MeshRenderer::worldBounds() const {
  if (!mesh_) return {};
  return mesh_->bounds().transformed(transform().localToWorld());
}

}  // namespace eng
