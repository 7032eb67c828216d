#pragma once
// Draws one mesh with one material at its object's pose.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // The material as shared with other renderers.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsInstance_ = false;
  }
  // This renderer's own copy, made on first use, so changing it leaves the others alone.
  Material& material();
  bool hasOwnMaterial() const { return ownsInstance_; }

  Bounds worldBounds() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> material_;
  bool ownsInstance_ = false;
};

}  // namespace eng
