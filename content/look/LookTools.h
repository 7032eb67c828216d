#pragma once
// Small helpers the look builders share: a fixed pattern hash for authored variety (it
// never touches the game's random source, so building the look cannot change a match),
// colour mixing, and shorthand for materials and mesh renderers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng {
class Object;
class MeshRenderer;
}  // namespace eng

namespace content {

// A well-mixed value in [0, 1) for the given integers; the same inputs give the same value.
float patternHash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

eng::Vec4 mixColour(const eng::Vec4& a, const eng::Vec4& b, float t);
eng::Vec4 scaleColour(const eng::Vec4& c, float k);  // rgb only

// A square texture `size` texels across, each texel's colour given by its distance from the
// middle (1 on the edge of the disc that fits inside, more in the corners): blobs and glows.
std::shared_ptr<eng::Texture> radialTexture(int size, std::string name, const std::function<eng::Vec4(float distance)>& colourAt);

// A mesh renderer on `object` drawing `mesh` with `material`.
eng::MeshRenderer* addMesh(eng::Object& object, std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> material);

}  // namespace content
