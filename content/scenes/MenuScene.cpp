/*
 * Fills the menu scene in a fixed order: resources are registered, lighting is set, and then the
 * objects are created. The main menu and the team-versus screen are built outright and handed to a
 * getter object, while the larger screens get a small creator object each. Popups and the start-up
 * object follow at the end.
 */
#include "content/scenes/MenuScene.h"

#include "content/audio/AudioControllerPrefab.h"
#include "content/look/StadiumLook.h"
#include "content/match/MatchAssets.h"
#include "content/screens/MenuScreens.h"
#include "content/ui/Popups.h"
#include "content/ui/ScreenControllerBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/host/GameController.h"
#include "game/screens/menu/UIMainMenu.h"
#include "game/screens/menu/UITeamVS.h"
#include "game/ui/StartUIConfig.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMenuUIGetter.h"
#include "game/ui/UIScreenCreator.h"

namespace content {

// The screen controller has its own constant for the menu's scene index; if the two ever differ,
// the build stops here instead of the wrong scene being loaded at run time.
static_assert(kMenuScene == game::UIController::MENU_SCENE);

namespace {

// What the menus play: their music, the buttons and the upgrades.
constexpr game::AudioName kMenuSounds[] = {game::AudioName::MENU, game::AudioName::BUTTON_PRESS, game::AudioName::SKILL_UP};

// Makes a root object that carries one component of the given creator type; the name is the
// object's name in the scene.
template <typename Creator>
void addCreator(eng::Scene& scene, const char* name) {
  scene.createObject(name)->addComponent<Creator>();
}

}  // namespace

void buildMenuScene(eng::Scene& scene) {
  eng::Engine& engine = eng::Engine::current();
  registerAudioController(engine.resources());
  registerMatchAssets(engine.resources());
  ui::registerMenuScreens(engine.resources());
  // The turning player of the team selection is lit like the match.
  applyStadiumLighting();

  scene.createObject("GameController")->addComponent<game::GameController>();
  // Hands over the short list of menu sounds; the match scene calls the same builder without a
  // list.
  buildAudioController(scene, nullptr, kMenuSounds);
  ui::buildScreenController(scene);

  auto* getter = scene.createObject("UIMenuUIGetter")->addComponent<game::UIMenuUIGetter>();
  // Both fields point at screens that already exist in this scene, so they are set here and not by
  // a creator.
  getter->uiMainMenu = ui::buildMainMenu(scene);
  getter->uiTeamVS = ui::buildTeamVersus(scene);
  addCreator<game::UIWelcomeCreator>(scene, "UIWelcomeCreator");
  addCreator<game::UISelectTeamCreator>(scene, "UISelectTeamCreator");
  addCreator<game::UISettingCreator>(scene, "UISettingCreator");
  addCreator<game::UIChampionshipsCreator>(scene, "UIChampionshipsCreator");
  addCreator<game::UIStoreCreator>(scene, "UIStoreCreator");
  addCreator<game::UIStatisticsCreator>(scene, "UIStatisticsCreator");
  addCreator<game::UIAchievementsCreator>(scene, "UIAchievementsCreator");

  ui::buildAchievementPopup(scene);
  ui::buildSaveFailureNotice(scene);
  scene.createObject("StartUIConfig")->addComponent<game::StartUIConfig>();
}

void registerMenuScene(eng::SceneManager& scenes) { scenes.registerScene(kMenuScene, "Menu", buildMenuScene); }

}  // namespace content
