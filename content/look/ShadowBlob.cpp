/*
 * Builds the soft shadow under a figure from one shared unit quad and one shared material, created
 * on first use, and sizes each shadow through its object's scale.
 */
#include "content/look/ShadowBlob.h"

#include "content/look/LookTools.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

std::shared_ptr<eng::Mesh> shadowBlobMesh() {
  static std::shared_ptr<eng::Mesh> mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    m->name = "shadowBlob";
    eng::MeshBuilder b(*m);
    b.groundRect(-1.0f, -1.0f, 1.0f, 1.0f, 0.0f);
    b.finish();
    return m;
  }();
  return mesh;
}

std::shared_ptr<eng::Material> shadowBlobMaterial() {
  static std::shared_ptr<eng::Material> mat = [] {
    // Alpha falls from 0.55 at the centre to about 0.31 at d = 0.5 and 0 at the rim. The test for
    // d >= 1 matters because the squared term would rise again beyond it.
    auto tex = radialTexture(32, "shadowBlob", [](float d) {
      return eng::Vec4(0.0f, 0.0f, 0.0f, d >= 1.0f ? 0.0f : 0.55f * (1.0f - d * d) * (1.0f - d * d));
    });
    auto m = eng::Material::make(eng::Vec4(1.0f), eng::ShaderKind::Unlit, "shadowBlob");
    m->texture = tex;
    m->blend = eng::BlendMode::Transparent;
    m->depthWrite = false;
    m->depthBias = 2.0f;
    return m;
  }();
  return mat;
}

eng::Object* addShadowBlob(eng::Scene& scene, eng::Object& parent, float radius) {
  eng::Object* blob = scene.createObject("shadow", &parent);
  blob->transform().setLocalPosition({0.0f, 0.01f, 0.0f});
  // The quad runs from -1 to 1, so a radius of 0.55 gives a square 1.1 wide.
  blob->transform().setLocalScale({radius, 1.0f, radius});
  addMesh(*blob, shadowBlobMesh(), shadowBlobMaterial());
  return blob;
}

}  // namespace content
