/*
 * Builds the match scene's interface in one pass and wires its parts together. Prefabs are
 * registered first, then come the controller and the in-scene screens under one root. The large
 * screens are represented there by creator components, and the root's MatchScreens component
 * receives pointers to both kinds. Tips and hints follow, and the caller gets the main pieces back
 * in a MatchScreenSet.
 */
#include "content/screens/MatchScreens.h"

#include "content/screens/MenuScreens.h"
#include "content/ui/ScreenControllerBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/screens/match/MatchScreens.h"
#include "game/screens/match/UIEndDown.h"
#include "game/screens/match/UIHalftime.h"
#include "game/screens/match/UISetFormation.h"
#include "game/screens/match/UIPause.h"
#include "game/screens/match/UIPlaying.h"
#include "game/screens/match/UISnap.h"
#include "game/tutorial/OperationHint.h"
#include "game/ui/UIScreenCreator.h"

namespace content::ui {

namespace {

// Gives each creator a child object of its own under the root and returns the component, ready to
// be stored in MatchScreens.
template <typename Creator>
Creator* addCreator(eng::Scene& scene, eng::Object& root, const char* name) {
  return scene.createObject(name, &root)->addComponent<Creator>();
}

}  // namespace

// The store's name comes from the screen table and its builder from the menu screens, so both
// scenes register the same store under the same name.
void registerMatchScreenPrefabs(eng::Resources& resources) {
  // The store, where the prepare and game-over screens send a user short of coins.
  resources.registerPrefab(std::string(game::screenLook(game::ScreenId::UIStoreSwiper).resource), buildStore);
  registerGuessCoinPrefab(resources);
  registerPreparePrefab(resources);
  registerGameOverPrefab(resources);
  registerHintPrefabs(resources);
}

MatchScreenSet buildMatchScreens(eng::Scene& scene, eng::Camera* mainCamera) {
  // Goes to the current engine's resources, so an engine must be running when the screens are
  // built.
  registerMatchScreenPrefabs(eng::Engine::current().resources());
  MatchScreenSet set;
  set.controller = buildScreenController(scene).controller;
  eng::Object* root = scene.createObject(kMatchScreensRoot);
  set.setFormation = buildSetFormationScreen(scene, root);
  set.snap = buildSnapScreen(scene, root);
  set.playing = buildPlayingScreen(scene, root);
  set.endDown = buildEndDownScreen(scene, root);
  set.pause = buildPauseScreen(scene, root);
  // Takes the pause screen by reference, so that screen must be built first.
  set.halftime = buildHalftimeScreen(scene, root, *set.pause);
  auto* screens = root->addComponent<game::MatchScreens>();
  set.screens = screens;
  screens->uiGuessCoin = addCreator<game::UIGuessCoinCreator>(scene, *root, "UIGuessCoinCreator");
  screens->uiPrepare = addCreator<game::UIPrepareCreator>(scene, *root, "UIPrepareCreator");
  screens->uiGameOver = addCreator<game::UIGameOverCreator>(scene, *root, "UIGameOverCreator");
  screens->uiStore = addCreator<game::UIStoreCreator>(scene, *root, "UIStoreCreator");
  // Copies the pointers gathered above; before the builders have run, these fields of the set are
  // still null.
  screens->uiSetFormation = set.setFormation;
  screens->uiSnap = set.snap;
  screens->uiPlaying = set.playing;
  screens->uiEndDown = set.endDown;
  screens->uiPause = set.pause;
  screens->uiHalftime = set.halftime;
  set.tips = buildToolTips(scene);
  set.hints = buildOperationHint(scene);
  // The hints refer to two finished screens, so they are wired only after both exist.
  set.hints->uiPlaying = set.playing;
  set.hints->uiSnap = set.snap;
  set.hints->mainCamera = mainCamera;
  return set;
}

}  // namespace content::ui
