// A career from the first launch to the second, through the real screens with the finger.
// The matches are played in the real match scene, the autopilot at its screens from the
// first screen to the game over and its button back to the menus; the rest of the journey
// reads what those matches came to.
#include <bitset>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "content/match/MatchScene.h"
#include "game/championship/ChampionshipsSchedule.h"
#include "game/control/Autopilot.h"
#include "game/tutorial/Tutorial.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/Stadium.h"
#include "game/presentation/AudioController.h"
#include "game/progress/UserCenter.h"
#include "game/team/Team.h"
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
  // What a match came to, read on its game-over screen, and the match screens it showed.
  struct PlayedMatch {
    int ours = 0;
    int theirs = 0;
    int coins = 0;
    int fans = 0;
    MatchReulstType result = MatchReulstType::Null;
    std::bitset<MATCH_SCREEN_COUNT> screensShown;
    bool showed(MatchScreen screen) const { return screensShown.test(static_cast<std::size_t>(screen)); }
    std::string score() const { return std::to_string(ours) + ":" + std::to_string(theirs); }
  };
  // The autopilot plays the user's part from the match's first screen to its game over and
  // presses the button there that leaves for the menus; then the finger has the menus again.
  PlayedMatch playTheMatch(std::uint64_t seed) {
    PlayedMatch played;
    Autopilot autopilot(seed);
    h().engine().setInputProvider(&autopilot);
    const bool over = h().runUntil(
        [&played] {
          const MatchScreen up = MatchHooks::matchScreens().currentScreen();
          if (Stadium::instance && up != MatchScreen::NONE) played.screensShown.set(static_cast<std::size_t>(up));
          return Stadium::instance && up == MatchScreen::GAME_OVER;
        },
        kMatchFrames);
    if (const Stadium* s = Stadium::instance; over && s) {
      played.ours = s->blueTeam->score;
      played.theirs = s->redTeam->score;
      played.coins = s->addCoins;
      played.fans = s->addFans;
      played.result = s->matchResult;
    }
    const bool back = over && h().runUntil([this] { return !Stadium::instance && ui() && !ui()->isChangingUI; }, kLeavingFrames);
    h().engine().setInputProvider(&h().input());
    EXPECT_TRUE(over) << "the match reached its game over";
    EXPECT_TRUE(back) << "the game-over screen left for the menus";
    EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "no slow motion in the menus";
    settle();
    const AudioController* sounds = AudioController::instance;
    EXPECT_TRUE(sounds && sounds->source(AudioName::MENU) && sounds->source(AudioName::MENU)->isPlaying()) << "the menu music again";
    for (AudioName matchSound : {AudioName::MATCH_BACK, AudioName::GAMEOVER})
      EXPECT_FALSE(sounds && sounds->source(matchSound) && sounds->source(matchSound)->isPlaying()) << static_cast<int>(matchSound);
    return played;
  }
  // Far more than a 3-minute match takes, with every pause between its plays.
  static constexpr std::uint64_t kMatchFrames = 60 * 60 * 30;
  static constexpr std::uint64_t kLeavingFrames = 60 * 30;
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

  // A quick match of the shortest length.
  openFromMainMenu(&UIMainMenu::btQuickFire, 0.0f);
  UITeamVS* versus = UITeamVS::instance;
  ASSERT_TRUE(isUp(versus));
  swipe({496, 200}, {496, 300}, 10);
  const TeamName opponent = GameController::userOpponetTeam;
  EXPECT_NE(opponent, team);
  tap(versus->btAddTime);
  tap(versus->btReduceTime);
  tap(versus->btPlay);
  h().runFor(1.0);
  ASSERT_TRUE(inMatchScene());
  EXPECT_EQ(GameController::gameMode, GameMode::QUICK_GAME);
  EXPECT_FLOAT_EQ(GameController::totalMatchMinute, 3.0f);
  EXPECT_EQ(GameController::userOpponetTeam, opponent);
  // The first match of a first launch begins with the lesson; this player skips it.
  ASSERT_TRUE(h().runUntil([] { return Tutorial::instance && !MatchHooks::screens().isChanging(); }, 240)) << "the lesson first";
  tap(Tutorial::instance->btSkip);
  tap(Tutorial::instance->btOK);
  ASSERT_TRUE(h().runUntil([] { return !Tutorial::instance; }, 240));
  EXPECT_FALSE(GameData::isInTutorial);
  const PlayedMatch quick = playTheMatch(21);
  EXPECT_FALSE(quick.showed(MatchScreen::GUESS_COIN)) << "a quick match has no coin toss";
  for (MatchScreen screen : {MatchScreen::PREPARE, MatchScreen::SET_FORMATION, MatchScreen::SNAP, MatchScreen::PLAYING,
                             MatchScreen::END_DOWN, MatchScreen::HALFTIME})
    EXPECT_TRUE(quick.showed(screen)) << "screen " << static_cast<int>(screen);
  ASSERT_TRUE(isUp(UIMainMenu::instance)) << "the game over's menu button leaves for the main menu";
  EXPECT_EQ(UIMainMenu::instance->alignList->getCenterItemIndex(), UIMainMenu::QUICK_MATCH_ITEM);
  EXPECT_GT(quick.coins, 0);
  EXPECT_EQ(GameData::coins, quick.coins);
  EXPECT_GE(quick.fans, 100) << "a match earns at least the fans of a loss";
  EXPECT_EQ(GameData::fans, quick.fans);
  EXPECT_EQ(UIHeadCoin::instance->txtCoins->getText(), std::to_string(quick.coins));

  // The store: an upgrade. One match does not pay for one; the journey skips the few
  // matches that would, and the upgrade leaves the coins the match earned.
  const int price = UserCenter::getSkillUpgradeCoins(SkillType::SPEED);
  ASSERT_LT(GameData::coins, price);
  GameData::coins += price;
  openFromMainMenu(&UIMainMenu::btStore, -190.0f);
  UIStoreSwiper* store = UIStoreSwiper::instance;
  ASSERT_TRUE(isUp(store));
  tap(dynamic_cast<UIUpgrade*>(store->uiUpgrade.get())->btUpgradeList[static_cast<int>(SkillType::SPEED)]);
  EXPECT_EQ(GameData::skillLevelList[static_cast<int>(SkillType::SPEED)], 1);
  EXPECT_EQ(GameData::coins, quick.coins);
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
  EXPECT_FLOAT_EQ(GameController::totalMatchMinute, 3.0f) << "a championship match opens on the first length";
  const int coinsBefore = GameData::coins;
  const int fansBefore = GameData::fans;
  const PlayedMatch first = playTheMatch(22);
  EXPECT_TRUE(first.showed(MatchScreen::GUESS_COIN)) << "a championship match opens with the coin toss";
  EXPECT_TRUE(first.showed(MatchScreen::HALFTIME));
  season = UIChampionships::instance;
  ASSERT_TRUE(isUp(season)) << "the game over's next button leaves for the championship";
  EXPECT_EQ(GameData::coins, coinsBefore + first.coins);
  EXPECT_EQ(GameData::fans, fansBefore + first.fans);
  EXPECT_EQ(UIHeadCoin::instance->txtCoins->getText(), std::to_string(GameData::coins));
  EXPECT_EQ(ChampionshipsSchedule::getCompletedMatchCount(), 1);
  EXPECT_EQ(GameData::matchResultList, (std::vector<std::string>{first.score()}));
  ASSERT_NE(first.result, MatchReulstType::Null);
  EXPECT_EQ(season->userWidget()->imgGroupMatchResultList[0]->texture,
            season->textureMatchResultList[static_cast<std::size_t>(first.result) + 1])
      << "the result icon of the match played";
  tap(season->btBack);

  // The career so far: the statistics and the achievements.
  openFromMainMenu(&UIMainMenu::btStatistics, 190.0f);
  UIStatistics* stats = UIStatistics::instance;
  ASSERT_TRUE(isUp(stats));
  ASSERT_EQ(stats->matchItems.size(), 2u);
  EXPECT_EQ(stats->matchItems[0]->score->getText(), first.score());
  EXPECT_EQ(stats->txtDataStat[toInt(StatisticsType::TOTAL_COMPLETED_GAME_QUICK_GAME)]->getText(), "1");
  EXPECT_EQ(stats->txtDataStat[toInt(StatisticsType::WIN_COUNT_QUICK_GAME)]->getText(),
            quick.result == MatchReulstType::Win ? "1" : "0");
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
  EXPECT_EQ(GameData::matchResultList, (std::vector<std::string>{first.score()}));
  openFromMainMenu(&UIMainMenu::btChampionships, -190.0f);
  EXPECT_EQ(GameData::championshipsSeason, 1) << "the season goes on";
  EXPECT_NE(ChampionshipsController::getCurrentUserOpponent(), nullptr);
}

}  // namespace
}  // namespace menus_test
