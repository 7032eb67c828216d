/*
 * Gives the look builders repeatable variety, colour arithmetic, radial images and mesh attachment
 * through functions that keep no state between calls.
 */
#include "content/look/LookTools.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace content {

float patternHash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Each input has its own multiplier, so the order of the arguments matters.
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // A float holds 24 bits exactly, so the top 24 are used: the largest result is 16777215 /
  // 16777216. Dividing all 32 bits could round up to 1 and break callers that scale it to an
  // index.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

eng::Vec4 mixColour(const eng::Vec4& a, const eng::Vec4& b, float t) { return a + (b - a) * t; }

eng::Vec4 scaleColour(const eng::Vec4& c, float k) { return {c.x * k, c.y * k, c.z * k, c.w}; }

std::shared_ptr<eng::Texture> radialTexture(int size, std::string name, const std::function<eng::Vec4(float distance)>& colourAt) {
  auto tex = std::make_shared<eng::Texture>(size, size, std::move(name));
  const float n = static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured at texel centres: for size 32, x = 0 gives -0.96875.
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f, dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
      tex->setPixel(x, y, colourAt(std::sqrt(dx * dx + dy * dy)));
    }
  tex->markChanged();
  return tex;
}

eng::MeshRenderer* addMesh(eng::Object& object, std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material) {
  return object.addComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace content
