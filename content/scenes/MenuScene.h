#pragma once
// The menu scene (index 0), where the game opens: the app-wide controller kept across
// scenes, the sound, the screen controller with the main menu and the team-versus screen in
// the scene and a creator for each larger screen, the achievement banner and the notice
// that progress cannot be saved; the start-up choice of the first screen comes last, when
// everything it may open exists.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace content {

inline constexpr int kMenuScene = 0;

void buildMenuScene(eng::Scene& scene);
void registerMenuScene(eng::SceneManager& scenes);

}  // namespace content
