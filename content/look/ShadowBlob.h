#pragma once
// A soft dark disc on the ground under a figure: the cheap shadow that keeps players from
// floating over the turf.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

std::shared_ptr<eng::Mesh> shadowBlobMesh();
std::shared_ptr<eng::Material> shadowBlobMaterial();
// A shadow object under `parent`, `radius` metres across, just above the ground.
eng::Object* addShadowBlob(eng::Scene& scene, eng::Object& parent, float radius = 0.55f);

}  // namespace content
