// A match entered from the real menus and left for them again: the match scene fades out
// through the loading scene, and the menus open on the screen the match chose.
#include "MenuSceneFixture.h"
#include "content/match/MatchScene.h"
#include "game/match/Stadium.h"
#include "game/match/states/StadiumStates.h"
#include "game/screens/menu/UIMainMenu.h"
#include "game/screens/menu/UITeamVS.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStates.h"
#include "game/ui/UIAlignList.h"

namespace menus_test {
namespace {

class MatchFromTheMenus : public MenuSceneTest {
 protected:
  void registerMatchScene(eng::SceneManager& scenes) override { content::registerMatchScene(scenes); }

  void toTheMatch() {
    UITeamVS* versus = UITeamVS::instance;
    ASSERT_TRUE(isUp(versus));
    tap(versus->btPlay);
    ASSERT_TRUE(h().runUntil([] { return Stadium::instance != nullptr; }, 240)) << "the match scene came";
    // Up, and its curtain gone: no screen takes a key or a touch while it changes.
    ASSERT_TRUE(h().runUntil(
        [] { return MatchHooks::matchScreens().isShowing(MatchScreen::PREPARE) && !MatchHooks::screens().isChanging(); }, 240));
  }
  void tapMatchButton(MatchButton button) {
    const std::optional<eng::Rect> r = MatchHooks::matchScreens().buttonRect(button);
    ASSERT_TRUE(r) << "button " << static_cast<int>(button) << " is not shown";
    h().input().tap(nextFrame(), {r->x + r->width * 0.5f, r->y + r->height * 0.5f}, 2);
    h().step(4);
  }
  // The screen's instance is read afresh each frame: the menus are built anew.
  template <typename Screen>
  bool backAt(Screen* const& instance) {
    return h().runUntil([&] { return ui() && isUp(instance) && !ui()->isChangingUI; }, 240);
  }
};

TEST_F(MatchFromTheMenus, BackBeforeTheKickOffReturnsToTeamVersusAndTheMenuButtonOfThePauseToTheMainMenu) {
  savedCareer(TeamName::Team03, [] { GameData::isInTutorial = false; });
  StartUIConfig::startType = StartUIType::MAIN_MENU;
  launch();
  UIMainMenu* menu = UIMainMenu::instance;
  ASSERT_TRUE(isUp(menu));
  menu->alignList->setItemToCenter(UIMainMenu::QUICK_MATCH_ITEM);
  tap(menu->btQuickFire);
  toTheMatch();

  pressBack();
  ASSERT_TRUE(backAt(UITeamVS::instance)) << "back on the prepare screen leaves for team versus";
  EXPECT_EQ(Stadium::instance, nullptr);

  toTheMatch();
  tapMatchButton(MatchButton::PREPARE_PLAY);
  ASSERT_TRUE(h().runUntil(
      [] { return Stadium::instance->stateMachine.isInState(StadiumSnapState::getInstance()) && !MatchHooks::screens().isChanging(); },
      240));
  pressBack();
  ASSERT_TRUE(Stadium::instance->stateMachine.isInState(StadiumPauseState::getInstance()));
  tapMatchButton(MatchButton::PAUSE_MENU);
  ASSERT_TRUE(backAt(UIMainMenu::instance)) << "the pause's menu button leaves for the main menu";
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

// The main menu's tutorial entry: the lesson plays in the match scene without its skip
// button, and the back key returns to the main menu; a player who has played a match is
// then past the lesson for good.
TEST_F(MatchFromTheMenus, TheMainMenusTutorialEntryPlaysTheLessonAndTheBackKeyReturnsToTheMenu) {
  savedCareer(TeamName::Team03, [] {
    GameData::isInTutorial = false;
    GameData::hasStartPlay = true;
  });
  StartUIConfig::startType = StartUIType::MAIN_MENU;
  launch();
  UIMainMenu* menu = UIMainMenu::instance;
  ASSERT_TRUE(isUp(menu));
  menu->alignList->setItemToCenter(UIMainMenu::TUTORIAL_ITEM);
  tap(menu->btTurtorial);
  ASSERT_TRUE(h().runUntil([] { return Tutorial::instance != nullptr && !MatchHooks::screens().isChanging(); }, 240))
      << "the lesson came";
  Tutorial* lesson = Tutorial::instance;
  EXPECT_TRUE(lesson->stateMachine.isInState(TutorialWelcomeState::getInstance()));
  EXPECT_FALSE(lesson->btSkip->object().activeInHierarchy()) << "no skip button from the menu";
  pressBack();
  ASSERT_TRUE(backAt(UIMainMenu::instance)) << "the back key returns to the main menu";
  EXPECT_FALSE(GameData::isInTutorial);
  EXPECT_NE(savedFile().find("in_tutorial : 0 :"), std::string::npos);
}

}  // namespace
}  // namespace menus_test
