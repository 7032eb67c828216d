#include "content/look/FlashLights.h"

#include <memory>
#include <string>

#include "content/look/LookTools.h"
#include "content/look/StadiumLook.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/presentation/FlashLight.h"

namespace content {

namespace {

using eng::Vec3;

std::shared_ptr<eng::Mesh> flashMesh() {
  static std::shared_ptr<eng::Mesh> mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    m->name = "flash";
    eng::MeshBuilder b(*m);
    const float h = 0.5f * flashlights::kSize;
    b.quad({-h, -h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}, {-h, h, 0.0f});
    b.finish();
    return m;
  }();
  return mesh;
}

// A white burst fading out from its middle, added onto what is behind it.
std::shared_ptr<eng::Material> flashMaterial() {
  static std::shared_ptr<eng::Material> mat = [] {
    auto tex = radialTexture(32, "flash", [](float d) {
      return eng::Vec4(1.0f, 1.0f, 0.95f, d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d));
    });
    auto m = eng::Material::make(eng::Vec4(1.0f), eng::ShaderKind::Unlit, "flash");
    m->texture = tex;
    m->blend = eng::BlendMode::Additive;
    m->depthWrite = false;
    m->doubleSided = true;
    return m;
  }();
  return mat;
}

// A seat of the stand whose front row runs along the wall at `wall` (its inner face,
// `outward` pointing away from the field, `along` along the stand), at a head's height.
Vec3 seatPosition(const Vec3& wall, const Vec3& outward, const Vec3& along, float halfLength, std::uint32_t stand, std::uint32_t i) {
  using namespace stadium;
  const int row = static_cast<int>(patternHash(stand, i, 1) * static_cast<float>(kStandRows));
  const float depth = 0.5f + (static_cast<float>(row) + 0.5f) * kRowDepth;
  const float height = kWallHeight + 0.25f + static_cast<float>(row) * kRowRise + 0.9f;
  const float offset = (patternHash(stand, i, 2) * 2.0f - 1.0f) * (halfLength - 2.0f);
  return wall + outward * depth + along * offset + Vec3{0.0f, height, 0.0f};
}

}  // namespace

eng::Object* buildFlashLights(eng::Scene& scene) {
  using namespace stadium;
  eng::Object* root = scene.createObject("FlashLights");
  auto* flashes = root->addComponent<game::FlashLight>();
  struct Stand {
    Vec3 wall, outward, along;
    float halfLength;
    int count;
  };
  const Stand stands[] = {
      {{kWallX, 0, 0}, {1, 0, 0}, {0, 0, 1}, kWallZ, flashlights::kPerSideStand},
      {{-kWallX, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kWallZ, flashlights::kPerSideStand},
      {{0, 0, kWallZ}, {0, 0, 1}, {1, 0, 0}, kWallX, flashlights::kPerEndStand},
      {{0, 0, -kWallZ}, {0, 0, -1}, {1, 0, 0}, kWallX, flashlights::kPerEndStand},
  };
  std::uint32_t standIndex = 0;
  for (const Stand& s : stands) {
    for (int i = 0; i < s.count; ++i) {
      const Vec3 at = seatPosition(s.wall, s.outward, s.along, s.halfLength, standIndex, static_cast<std::uint32_t>(i));
      eng::Object* flash = scene.createObject("Flash" + std::to_string(flashes->flashlights.size()), root);
      // Facing the field, so the match camera sees it face on.
      flash->transform().setPose(at, eng::lookRotation(-s.outward));
      flashes->flashlights.push_back(addMesh(*flash, flashMesh(), flashMaterial()));
    }
    ++standIndex;
  }
  return root;
}

}  // namespace content
