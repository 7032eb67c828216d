#pragma once
// The screens of the menu scene as the scene puts them together. The main menu and the
// team-versus screen live in the scene; the others are prefabs, made by their creators
// under the names of the screen table when they are shown.
namespace eng {
class Object;
class Resources;
class Scene;
}  // namespace eng

namespace game {
class UIMainMenu;
class UITeamVS;
}  // namespace game

namespace content::ui {

game::UIMainMenu* buildMainMenu(eng::Scene& scene);
game::UITeamVS* buildTeamVersus(eng::Scene& scene);

// Prefab builders, registered by registerMenuScreens.
eng::Object* buildWelcome(eng::Scene& scene, eng::Object* parent);
eng::Object* buildSelectTeam(eng::Scene& scene, eng::Object* parent);
eng::Object* buildSetting(eng::Scene& scene, eng::Object* parent);
eng::Object* buildStore(eng::Scene& scene, eng::Object* parent);
eng::Object* buildStatistics(eng::Scene& scene, eng::Object* parent);
eng::Object* buildAchievements(eng::Scene& scene, eng::Object* parent);
eng::Object* buildChampionships(eng::Scene& scene, eng::Object* parent);
// One row of the match history.
eng::Object* buildMatchStatItem(eng::Scene& scene, eng::Object* parent);

// The screen prefabs, the badge and history-row prefabs and the render texture of the
// turning player.
void registerMenuScreens(eng::Resources& resources);

}  // namespace content::ui
