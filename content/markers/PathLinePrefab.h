#pragma once
// The route line as the match draws it before the snap: a bright band with an arrow head,
// and the factory object that copies it.
#include <string_view>

namespace eng {
class Object;
class Resources;
class Scene;
}  // namespace eng

namespace content {

inline constexpr std::string_view kPathLinePrefab = "PathLine";

eng::Object* buildPathLine(eng::Scene& scene, eng::Object* parent);
void registerPathLine(eng::Resources& resources);
// The factory the match's route lines hang under (the prefab must be registered).
eng::Object* addPathLineFactory(eng::Scene& scene, eng::Object* parent = nullptr);

}  // namespace content
