#pragma once
// The main menu: a carousel of the game's entries (quick match, championship, tutorial,
// store, statistics, achievements), one page indicator per entry and two arrows, and the
// settings and more-games buttons. It opens on the entry of the mode played last. The back
// key leaves the game, saving everything.
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/GameTypes.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIListEventBase.h"
#include "game/screens/menu/CarouselScreen.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyButton;
class UIAlignList;

class UIMainMenu : public MonoInstance<UIMainMenu, CarouselScreen>, public UIListEventBase {
 public:
  // The carousel entries the menu opens on after each mode.
  static constexpr int TUTORIAL_ITEM = 2;
  static constexpr int QUICK_MATCH_ITEM = 3;
  static constexpr int CHAMPIONSHIP_ITEM = 4;

  eng::Ref<MyButton> btQuickFire;
  eng::Ref<MyButton> btSetting;
  eng::Ref<MyButton> btStore;
  eng::Ref<MyButton> btStatistics;
  eng::Ref<MyButton> btAchievements;
  eng::Ref<MyButton> btChampionships;
  eng::Ref<MyButton> btTurtorial;
  eng::Ref<MyButton> btMoreGames;
  std::vector<eng::Ref<eng::ScreenPicture>> imgFlags;   // one per entry
  std::vector<eng::Ref<eng::ScreenPicture>> imgLefRight;  // the two arrows

  UIMainMenu() : MonoInstance(ScreenId::UIMainMenu) {}

  static int itemForMode(GameMode mode);

  void show() override;

  void onListEndMove(int index) override;
  void onListStartMove() override;
  void onListMoveChangeCenter(int previousIndex, int newIndex) override;

  void onCreate() override;
  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void setFlagAlpha(int index, float alpha);
  void setArrowsAlpha(float alpha);
};

}  // namespace game
