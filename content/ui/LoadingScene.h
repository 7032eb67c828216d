#pragma once
// The loading scene (index 2) between the menus and the match: the stadium picture the
// curtain came down with, while the next scene is loaded.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace content::ui {

inline constexpr int kLoadingScene = 2;

void buildLoadingScene(eng::Scene& scene);
void registerLoadingScene(eng::SceneManager& scenes);

}  // namespace content::ui
