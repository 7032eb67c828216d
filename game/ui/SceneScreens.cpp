/*
 * Maps a screen id to the live screen object of the running scene and hands it to the screen
 * controller. Large screens come from their creators' static instances, and two come from fields
 * of the menu scene's getter. Nothing is cached here: each lookup reads the current instances, so
 * the answer follows the scene, and null means the screen is not there.
 */
#include "game/ui/SceneScreens.h"

#include <string>

#include "engine/base/Log.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMenuUIGetter.h"
#include "game/ui/UIScreenCreator.h"

namespace game {

namespace {

// The template argument picks whose static instance is read; a null instance passes through as "no
// such screen".
template <typename Creator>
UIBase* creator() {
  return Creator::instance;
}

// Takes a pointer to member so that both menu screens share one null check on the getter.
UIBase* inMenuScene(eng::Ref<UIBase> UIMenuUIGetter::*screen) {
  const UIMenuUIGetter* getter = UIMenuUIGetter::instance;
  return getter ? (getter->*screen).get() : nullptr;
}

}  // namespace

UIBase* sceneScreen(ScreenId id) {
  switch (id) {
    case ScreenId::UIWelcome: return creator<UIWelcomeCreator>();
    case ScreenId::UIMainMenu: return inMenuScene(&UIMenuUIGetter::uiMainMenu);
    case ScreenId::UISelectTeam: return creator<UISelectTeamCreator>();
    case ScreenId::UISetting: return creator<UISettingCreator>();
    case ScreenId::UITeamVS: return inMenuScene(&UIMenuUIGetter::uiTeamVS);
    case ScreenId::UIChampionships: return creator<UIChampionshipsCreator>();
    case ScreenId::UIStoreSwiper: return creator<UIStoreCreator>();
    case ScreenId::UIStatistics: return creator<UIStatisticsCreator>();
    case ScreenId::UIAchievements: return creator<UIAchievementsCreator>();
    case ScreenId::UIGuessCoin: return creator<UIGuessCoinCreator>();
    case ScreenId::UIPrepare: return creator<UIPrepareCreator>();
    case ScreenId::UIGameOver: return creator<UIGameOverCreator>();
    // The match overlays live in the match scene and are reached through their own classes.
    case ScreenId::UIPause:
    // These ids are listed rather than left to a default label, so a compiler that checks enum
    // switches can point out a newly added id.
    case ScreenId::UIHalftime:
    case ScreenId::UISetFormation:
    case ScreenId::UISnap:
    case ScreenId::UIPlaying:
    case ScreenId::UIEndDown:
    case ScreenId::Tutorial: break;
  }
  return nullptr;
}

bool switchToScreen(ScreenId id, UIChangeType changeType) {
  UIController* ui = UIController::instance;
  UIBase* screen = sceneScreen(id);
  if (!ui || !screen) {
    // A missing controller is named first, even when the screen is missing too.
    eng::Log::warning(std::string("no ") + (ui ? "screen " + std::string(screenLook(id).name) : "screen controller") +
                      " to switch to in this scene");
    return false;
  }
  ui->changeUI(screen, changeType);
  return true;
}

}  // namespace game
