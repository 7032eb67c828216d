// A career from the first launch to the second, through the real screens with the finger.
//
// The match scene is the real one. Its match states (coin toss to game over) and its
// screens are still to come, so where a match would be played the journey ends it the way
// the game-over sequence will: the career events, the championship's record, one save,
// and the fade back to the menus with the start type the match sets.
#include "MenuSceneFixture.h"
#include "content/match/MatchScene.h"
#include "game/championship/ChampionshipsSchedule.h"
#include "game/match/SavedCareer.h"
#include "game/match/Stadium.h"
#include "game/screens/career/UIAchievements.h"
#include "game/screens/career/UIChampionships.h"
#include "game/screens/career/UIMatchStatItem.h"
#include "game/screens/career/UIStatistics.h"
#include "game/screens/career/UIUpgrade.h"
#include "game/screens/menu/UIMainMenu.h"
#include "game/screens/menu/UISelectTeam.h"
#include "game/screens/menu/UISetting.h"
#include "game/screens/menu/UITeamVS.h"
#include "game/screens/menu/UIWelcome.h"
#include "game/ui/MyText.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIHeadCoin.h"

namespace menus_test {
namespace {

class GameJourney : public MenuSceneTest {
 protected:
  void registerMatchScene(eng::SceneManager& scenes) override { content::registerMatchScene(scenes); }

  void openFromMainMenu(eng::Ref<MyButton> UIMainMenu::*button, float swipeBy) {
    UIMainMenu* menu = UIMainMenu::instance;
    ASSERT_TRUE(isUp(menu));
    // Turn the carousel one entry a slow drag until the entry is in the middle.
    for (int i = 0; i < 6 && menu->alignList->items[static_cast<std::size_t>(menu->alignList->getCenterItemIndex())]->itemButton() != (menu->*button).get(); ++i)
      swipe({400, 250}, {400 + swipeBy, 250}, 40);
    tap(menu->*button);
  }
  bool inMatchScene() { return Stadium::instance != nullptr; }
  // The match ends as the game-over sequence ends it, then the menus come back.
  void endTheMatch(int ourScore, int theirScore, StartUIType back) {
    MatchEndReport report;
    report.opponent = GameController::userOpponetTeam;
    report.ourScore = ourScore;
    report.opponentScore = theirScore;
    report.result = ourScore > theirScore ? MatchReulstType::Win : ourScore < theirScore ? MatchReulstType::Lose : MatchReulstType::Planish;
    report.runMeters = 120.0f;
    SavedCareer().onMatchEnd(report);
    if (isChampionshipMode(GameController::gameMode))
      ChampionshipsController::userCompelteCurrentMatch(static_cast<float>(ourScore), static_cast<float>(theirScore), report.result);
    GameData::saveAllData();
    StartUIConfig::startType = back;
    GameController::nextLevel = UIController::MENU_SCENE;
    h().engine().scenes().loadScene(UIController::LOADING_SCENE);
    ASSERT_TRUE(h().runUntil([this] { return ui() != nullptr; }, 120)) << "the menus came back";
    settle();
  }
};

TEST_F(GameJourney, FromTheFirstLaunchThroughMatchesStoreAndSeasonToTheNextLaunch) {
  // First launch: the team choice with its welcome.
  launch(5);
  UISelectTeam* teams = UISelectTeam::instance;
  ASSERT_TRUE(isUp(teams));
  tap(teams->btOk_Welcome);
  swipe({700, 300}, {560, 300});
  const TeamName team = static_cast<TeamName>(teams->choosedTeam);
  tap(teams->btConfirm);

  // A quick match of five minutes.
  openFromMainMenu(&UIMainMenu::btQuickFire, 0.0f);
  UITeamVS* versus = UITeamVS::instance;
  ASSERT_TRUE(isUp(versus));
  swipe({496, 200}, {496, 300}, 10);
  const TeamName opponent = GameController::userOpponetTeam;
  EXPECT_NE(opponent, team);
  tap(versus->btAddTime);
  tap(versus->btPlay);
  h().runFor(1.0);
  ASSERT_TRUE(inMatchScene());
  EXPECT_EQ(GameController::gameMode, GameMode::QUICK_GAME);
  EXPECT_FLOAT_EQ(GameController::totalMatchMinute, 5.0f);
  EXPECT_EQ(GameController::userOpponetTeam, opponent);
  endTheMatch(28, 14, StartUIType::MAIN_MENU);
  ASSERT_TRUE(isUp(UIMainMenu::instance));
  EXPECT_EQ(UIMainMenu::instance->alignList->getCenterItemIndex(), UIMainMenu::QUICK_MATCH_ITEM);
  const int earned = GameData::coins;
  EXPECT_GT(earned, 0);
  EXPECT_EQ(UIHeadCoin::instance->txtCoins->getText(), std::to_string(earned));

  // The store: an upgrade. One match does not pay for one; the journey skips the few
  // matches that would.
  GameData::coins = 5000;
  openFromMainMenu(&UIMainMenu::btStore, -190.0f);
  UIStoreSwiper* store = UIStoreSwiper::instance;
  ASSERT_TRUE(isUp(store));
  tap(dynamic_cast<UIUpgrade*>(store->uiUpgrade.get())->btUpgradeList[static_cast<int>(SkillType::SPEED)]);
  EXPECT_EQ(GameData::skillLevelList[static_cast<int>(SkillType::SPEED)], 1);
  EXPECT_EQ(GameData::coins, 5000 - 4000);
  tap(store->btBack);

  // The championship: its first season, then its first match.
  openFromMainMenu(&UIMainMenu::btChampionships, -190.0f);
  UIChampionships* season = UIChampionships::instance;
  ASSERT_TRUE(isUp(season));
  EXPECT_EQ(GameData::championshipsSeason, 1);
  const TeamName scheduled = ChampionshipsController::getCurrentUserOpponent()->name;
  tap(season->btNext);
  ASSERT_TRUE(isUp(UITeamVS::instance));
  tap(UITeamVS::instance->btPlay);
  h().runFor(1.0);
  ASSERT_TRUE(inMatchScene());
  EXPECT_EQ(GameController::gameMode, GameMode::CHAMPIONSHIPS_GROUP);
  EXPECT_EQ(GameController::userOpponetTeam, scheduled);
  endTheMatch(21, 7, StartUIType::CHAMPINSHIPS);
  season = UIChampionships::instance;
  ASSERT_TRUE(isUp(season)) << "a championship match returns to the championship";
  EXPECT_EQ(ChampionshipsSchedule::getCompletedMatchCount(), 1);
  EXPECT_EQ(season->userWidget()->imgGroupMatchResultList[0]->texture, season->textureMatchResultList[1]) << "a win";
  tap(season->btBack);

  // The career so far: the statistics and the achievements.
  openFromMainMenu(&UIMainMenu::btStatistics, 190.0f);
  UIStatistics* stats = UIStatistics::instance;
  ASSERT_TRUE(isUp(stats));
  ASSERT_EQ(stats->matchItems.size(), 2u);
  EXPECT_EQ(stats->matchItems[0]->score->getText(), "21:7");
  EXPECT_EQ(stats->txtDataStat[toInt(StatisticsType::WIN_COUNT_QUICK_GAME)]->getText(), "1");
  tap(stats->btBack);
  openFromMainMenu(&UIMainMenu::btAchievements, 190.0f);
  ASSERT_TRUE(isUp(UIAchievements::instance));
  pressBack();

  // The settings: the music off.
  tap(UIMainMenu::instance->btSetting);
  tap(UISetting::instance->btMusic);
  tap(UISetting::instance->btBack);
  const int coins = GameData::coins;
  pressBack();
  ASSERT_TRUE(h().engine().quitRequested());

  // The next launch finds everything as it was.
  relaunch(9);
  ASSERT_TRUE(isUp(UIWelcome::instance));
  tapAt({400, 240});
  ASSERT_TRUE(isUp(UIMainMenu::instance));
  EXPECT_EQ(GameData::userTeam, team);
  EXPECT_EQ(GameData::coins, coins);
  EXPECT_EQ(UIHeadCoin::instance->txtCoins->getText(), std::to_string(coins));
  EXPECT_EQ(GameData::skillLevelList[static_cast<int>(SkillType::SPEED)], 1);
  EXPECT_FALSE(GameData::isMusicOn);
  EXPECT_EQ(ChampionshipsSchedule::getCompletedMatchCount(), 1);
  EXPECT_EQ(GameData::matchResultList, (std::vector<std::string>{"21:7"}));
  openFromMainMenu(&UIMainMenu::btChampionships, -190.0f);
  EXPECT_EQ(GameData::championshipsSeason, 1) << "the season goes on";
  EXPECT_NE(ChampionshipsController::getCurrentUserOpponent(), nullptr);
}

}  // namespace
}  // namespace menus_test
