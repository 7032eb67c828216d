/*
 * Runs the main menu from two sides. The carousel calls back as it moves, and the callbacks only
 * dim or brighten the page indicators and arrows. Each frame the update reads the back key and
 * then the buttons, and at most one of them acts. Modes and store type are written to shared state
 * before the next screen or scene is asked for, so that it can read them on opening.
 */
#include "game/screens/menu/UIMainMenu.h"

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/screens/menu/LaunchWait.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/QuitGame.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStoreSwiper.h"

namespace game {

// Quick games break out of the switch to share the final return, which also serves any value the
// cases don't name.
int UIMainMenu::itemForMode(GameMode mode) {
  switch (mode) {
    case GameMode::TUTORIAL: return TUTORIAL_ITEM;
    case GameMode::CHAMPIONSHIPS_GROUP:
    case GameMode::CHAMPIONSHIPS_KNOCK_OUT: return CHAMPIONSHIP_ITEM;
    case GameMode::QUICK_GAME: break;
  }
  return QUICK_MATCH_ITEM;
}

void UIMainMenu::onCreate() {
  MonoInstance::onCreate();
  if (UIAlignList* list = alignList.get()) list->registerEventListener(this);
}

void UIMainMenu::onStart() {
  if (UIAlignList* list = alignList.get()) list->setItemToCenter(itemForMode(GameController::gameMode));
  // Without a host there is no page of further games to open.
  if (MyButton* more = btMoreGames.get(); more && !GameController::hasHost()) more->hide();
}

void UIMainMenu::show() {
  UIScreen::show();
  GameController::hideFeatureView();
}

void UIMainMenu::setFlagAlpha(int index, float alpha) {
  // The carousel's indices come straight in here, so one without an indicator is ignored.
  if (index < 0 || index >= static_cast<int>(imgFlags.size())) return;
  if (eng::ScreenPicture* p = imgFlags[static_cast<std::size_t>(index)].get()) p->colour.w = alpha;
}

void UIMainMenu::setArrowsAlpha(float alpha) {
  for (const auto& ref : imgLefRight)
    if (eng::ScreenPicture* p = ref.get()) p->colour.w = alpha;
}

// Repaints every indicator, which also corrects any left bright by the moves before it. When the
// carousel rests on 3, indicator 3 gets 0.5 and the others 0.25.
void UIMainMenu::onListEndMove(int index) {
  for (int i = 0; i < static_cast<int>(imgFlags.size()); ++i) setFlagAlpha(i, i == index ? 0.5f : 0.25f);
  setArrowsAlpha(0.5f);
}

void UIMainMenu::onListStartMove() { setArrowsAlpha(0.1f); }

// While the carousel is still moving, just the two indicators involved change; the arrows stay dim
// until it rests.
void UIMainMenu::onListMoveChangeCenter(int previousIndex, int newIndex) {
  setFlagAlpha(previousIndex, 0.25f);
  setFlagAlpha(newIndex, 0.5f);
}

void UIMainMenu::onUpdate(float) {
  // Opened first (a developer's start on this screen), the menu ends the launch wait itself.
  LaunchWait::isOver();
  if (!canReadInput()) return;
  if (BackKey::pressed()) {
    QuitGame::quitApplication();
    return;
  }
  // One chain, so two buttons clicked in the same frame can't start two switches; the earlier test
  // wins.
  if (takeClick(btQuickFire)) {
    GameController::gameMode = GameMode::QUICK_GAME;
    switchToScreen(ScreenId::UITeamVS);
  } else if (takeClick(btSetting)) {
    switchToScreen(ScreenId::UISetting);
  } else if (takeClick(btStore)) {
    UIStoreSwiper::storeType = StoreType::UPGRADE;
    switchToScreen(ScreenId::UIStoreSwiper);
  } else if (takeClick(btStatistics)) {
    switchToScreen(ScreenId::UIStatistics);
  } else if (takeClick(btChampionships)) {
    switchToScreen(ScreenId::UIChampionships);
  } else if (takeClick(btAchievements)) {
    switchToScreen(ScreenId::UIAchievements);
  } else if (takeClick(btTurtorial)) {
    // Both the flag and the mode are set before the fade, since the match scene starts after it.
    GameData::isInTutorial = true;
    GameController::gameMode = GameMode::TUTORIAL;
    if (UIController* ui = UIController::instance) ui->fadeToNextScene(UIController::MATCH_SCENE);
  } else if (takeClick(btMoreGames)) {
    GameController::moreGames();
  }
}

}  // namespace game
