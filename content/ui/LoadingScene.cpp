/*
 * Builds the loading screen as one object carrying a full-screen picture and the Loading
 * component, and registers it under its fixed scene index.
 */
#include "content/ui/LoadingScene.h"

#include "content/ui/UiArt.h"
#include "content/ui/UiPalette.h"
#include "content/ui/UiWidgets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/Loading.h"
#include "game/ui/UIController.h"

namespace content::ui {

// The game switches scenes by its own constant, so a mismatch must stop the build.
static_assert(kLoadingScene == game::UIController::LOADING_SCENE);

void buildLoadingScene(eng::Scene& scene) {
  eng::Object* root = scene.createObject("Loading");
  addFullScreenPicture(*root, "Backdrop", stadiumBackdrop(), depth::BACKGROUND);
  root->addComponent<game::Loading>();
}

void registerLoadingScene(eng::SceneManager& scenes) { scenes.registerScene(kLoadingScene, "Loading", buildLoadingScene); }

}  // namespace content::ui
