/*
 * Describes the route line as a prefab and makes the factory object that refers to it.
 * registerPathLine stores buildPathLine under kPathLinePrefab, and the factory is given only that
 * same name, so the registration has to come first.
 */
#include "content/markers/PathLinePrefab.h"

#include <memory>
#include <string>

#include "content/look/LookTools.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/presentation/PathLine.h"
#include "game/presentation/PathLineFactory.h"

namespace content {

namespace {

// Made on the first call and then shared by every route line, so a change to it shows on all of
// them.
std::shared_ptr<eng::Material> pathLineMaterial() {
  static std::shared_ptr<eng::Material> mat = [] {
    auto m = eng::Material::make(eng::Vec4(1.0f, 0.86f, 0.18f, 0.85f), eng::ShaderKind::Unlit, "pathLine");
    m->blend = eng::BlendMode::Transparent;
    m->depthWrite = false;
    m->depthBias = 2.0f;
    // A route that turns straight back folds its band over.
    m->doubleSided = true;
    return m;
  }();
  return mat;
}

}  // namespace

eng::Object* buildPathLine(eng::Scene& scene, eng::Object* parent) {
  eng::Object* line = scene.createObject(std::string(kPathLinePrefab), parent);
  // Just above the turf and its painted lines.
  line->transform().setLocalPosition({0.0f, 0.02f, 0.0f});
  // The line starts without a mesh, as its shape depends on a route that is not known here.
  addMesh(*line, nullptr, pathLineMaterial());
  auto* path = line->addComponent<game::PathLine>();
  path->headType = game::PathHeadType::ARROW;
  path->width = 0.5f;
  return line;
}

void registerPathLine(eng::Resources& resources) { resources.registerPrefab(std::string(kPathLinePrefab), buildPathLine); }

eng::Object* addPathLineFactory(eng::Scene& scene, eng::Object* parent) {
  eng::Object* holder = scene.createObject("PathLineFactory", parent);
  // Only the name is handed over; no line is built at this point.
  holder->addComponent<game::PathLineFactory>()->prefabLine = std::string(kPathLinePrefab);
  return holder;
}

}  // namespace content
