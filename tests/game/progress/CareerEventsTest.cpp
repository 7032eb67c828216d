/*
 * Follows career events from the call that raises them to their effects: lifetime counters in
 * GameData::statistics, achievements, bonus coins and the save file. Events come in through
 * EventManager or, as a match raises them, through MatchHooks::career(). A counter that reaches a
 * mark obtains an achievement, which credits its bonus and joins the queue in
 * AchievementsHint::obtainAchievements. Tests of persistence call restartProcess and then
 * GameData::init, so that what they read afterwards comes from the file and not from memory.
 */
#include <vector>

#include "engine/base/Log.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/AchievementsSystem.h"
#include "game/progress/EventManager.h"
#include "game/progress/SavedLimits.h"
#include "game/progress/StatisticsSystem.h"
#include "game/progress/UserCenter.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

using S = StatisticsType;
using A = AchievementsType;

class CareerEventsTest : public testing::SavedGameTest {
 protected:
  // Tests start with saved data already loaded. Those that need a prepared file or an unloaded
  // state call restartProcess themselves first.
  void SetUp() override {
    SavedGameTest::SetUp();
    GameData::init();
  }
  // Returns a reference, so tests can also place a counter just below a mark and let one event
  // carry it over.
  static int& stat(S type) { return GameData::statistics[static_cast<std::size_t>(toInt(type))]; }
  // Names come in queue order, which is the order in which the achievements were obtained. The
  // views do not own their text, so compare them before the queue changes.
  static std::vector<std::string_view> queuedNames() {
    std::vector<std::string_view> names;
    for (const AchievementsContent& c : AchievementsHint::obtainAchievements) names.push_back(c.name);
    return names;
  }
  static MatchEndReport report(MatchReulstType result, int ourScore, int opponentScore) {
    MatchEndReport r;
    r.opponent = TeamName::Team05;
    r.ourScore = ourScore;
    r.opponentScore = opponentScore;
    r.result = result;
    return r;
  }
};

TEST_F(CareerEventsTest, TheFifthQuickWinGivesRookieAndItsBonusOnceAndTheSixthNothing) {
  GameData::coins = 10;
  for (int win = 1; win <= 4; ++win) EventManager::onWinGame(true);
  // Championship wins are counted apart and do not bring a quick-match achievement nearer.
  for (int win = 1; win <= 4; ++win) EventManager::onWinGame(false);
  EXPECT_TRUE(AchievementsHint::obtainAchievements.empty());

  EventManager::onWinGame(true);
  EXPECT_TRUE(AchievementsSystem::isObtained(A::Achievement01));
  EXPECT_EQ(queuedNames(), (std::vector<std::string_view>{"Rookie"}));
  // 10 coins at the start plus Rookie's bonus of 50. The sixth win below still moves the counter
  // but leaves the coins at 60.
  EXPECT_EQ(GameData::coins, 60);

  EventManager::onWinGame(true);
  EXPECT_EQ(stat(S::WIN_COUNT_QUICK_GAME), 6);
  EXPECT_EQ(AchievementsHint::obtainAchievements.size(), 1u);
  EXPECT_EQ(GameData::coins, 60);
}

TEST_F(CareerEventsTest, PassingYardsCountTowardsTheModesYardsButNotTheRushingYards) {
  for (bool quick : {true, false}) {
    GameData::statistics.fill(0);
    MatchEndReport r = report(MatchReulstType::Lose, 0, 7);
    r.runMeters = 20.0f;   // 21.872 yards
    r.passMeters = 30.0f;  // 32.808 yards
    EventManager::onMatchEnd(r, quick, false);
    const S own = quick ? S::TOTAL_YARDS_QUICK_GAME : S::TOATAL_YARDS_CHAMPIONSHIPS;
    const S other = quick ? S::TOATAL_YARDS_CHAMPIONSHIPS : S::TOTAL_YARDS_QUICK_GAME;
    EXPECT_EQ(stat(S::TOTAL_RUN_YARDS), 21) << quick;
    // Each distance is cut to whole yards before adding: 21 + 32 = 53. Adding first would give
    // 54.68 and so 54.
    EXPECT_EQ(stat(own), 21 + 32) << quick;
    EXPECT_EQ(stat(other), 0) << quick;
    EXPECT_EQ(stat(quick ? S::TOTAL_COMPLETED_GAME_QUICK_GAME : S::TOTAL_COMPLETED_GAME_CHAMPIONSHIPS), 1);
  }
  // A match that lost ground on the run takes nothing off the lifetime totals.
  MatchEndReport lost = report(MatchReulstType::Lose, 0, 7);
  // The loop ended with the championship pass, so the counters still hold 21 and 53 from there;
  // the negative run must leave both as they are.
  lost.runMeters = -12.0f;
  EventManager::onMatchEnd(lost, false, false);
  EXPECT_EQ(stat(S::TOTAL_RUN_YARDS), 21);
  EXPECT_EQ(stat(S::TOATAL_YARDS_CHAMPIONSHIPS), 53);
}

TEST_F(CareerEventsTest, AMatchEndRaisesItsEventsInTheirFixedOrderAndWritesNothingItself) {
  GameController::gameMode = GameMode::CHAMPIONSHIPS_KNOCK_OUT;
  // The season is started first and then moved to its last match by hand; the assertion confirms
  // that the game takes this for the final, without which no title would follow.
  ChampionshipsController::startNewChampionships();
  GameData::completedMatchCount = 5;  // the final
  ASSERT_TRUE(ChampionshipsController::isInSuperbow());
  // The starting values sit just below several marks. The win makes the fifth championship win,
  // 366 reward coins lift the lifetime total from 9999 to 10365, and 465 fans lift 13600 to 14065,
  // which is past the 14000 needed for level 10.
  stat(S::WIN_COUNT_CHAMPIONSHIPS) = 4;
  stat(S::TOTAL_COINS) = 9999;
  GameData::fans = 13600;
  GameData::coins = 0;
  GameData::saveAllData();
  const std::string before = readFile();

  MatchEndReport r = report(MatchReulstType::Win, 21, 14);
  r.goalCount = 2;
  r.firstDownCount = 4;
  r.perfectCount = 2;
  r.runMeters = 30.0f;  // 32 yards: with nothing passed, the 32 total yards of the rewards
  const MatchRewards rewards = MatchHooks::career().onMatchEnd(r);

  // Statistics first (the win), then the rewards' coins, fans and level, then the title.
  EXPECT_EQ(queuedNames(), (std::vector<std::string_view>{"Starlet", "Economical", "Easy Does It", "Stunner",
                                                          "Respect", "1 Brimvale Bowl"}));
  EXPECT_EQ(rewards.coins, 32 + 210 + 20 + 4 + 100);
  EXPECT_EQ(rewards.fans, 400 + 2 + 63);
  // The purse gets the 366 reward coins and six bonuses adding up to 500, so it ends at 866. The
  // lifetime counter checked next takes only the reward, so a bonus cannot push the player towards
  // the next coin achievement.
  EXPECT_EQ(GameData::coins, rewards.coins + 50 + 100 + 50 + 100 + 100 + 100);
  EXPECT_EQ(stat(S::TOTAL_COINS), 9999 + rewards.coins);
  EXPECT_EQ(stat(S::TOTAL_COMPLETED_GAME_CHAMPIONSHIPS), 1);
  EXPECT_EQ(stat(S::TOATAL_GOAL_CHAMPIONSHIPS), 2);
  EXPECT_EQ(stat(S::CHAMPION_COUNT), 1);
  EXPECT_EQ(MatchHooks::career().championCount(), 1);
  ASSERT_EQ(GameData::matchResultList.size(), 1u);
  EXPECT_EQ(GameData::matchResultList[0], "21:14");
  EXPECT_EQ(GameData::matchOpponentList[0], toInt(TeamName::Team05));
  EXPECT_EQ(GameData::matchSeasonList[0], GameData::championshipsSeason);
  // The game-over sequence saves once the championship has the result.
  EXPECT_EQ(readFile(), before);

  // A quick match keeps no history and wins no title.
  GameController::gameMode = GameMode::QUICK_GAME;
  MatchHooks::career().onMatchEnd(report(MatchReulstType::Win, 7, 0));
  EXPECT_EQ(GameData::matchResultList.size(), 1u);
  EXPECT_EQ(stat(S::CHAMPION_COUNT), 1);
  EXPECT_EQ(stat(S::WIN_COUNT_QUICK_GAME), 1);
}

TEST_F(CareerEventsTest, TheMovesOfTheUserCountByTheModeOfTheMatch) {
  struct Case {
    GameMode mode;
    S juke, spin, tackle;
  };
  const Case cases[] = {
      {GameMode::QUICK_GAME, S::TOATAL_JUKE_SUCCESS_QUICK_GAME, S::TOATAL_SPIN_SUCCESS_QUICK_GAME,
       S::TOATAL_TACKAL_SUCCESS_QUICK_GAME},
      {GameMode::CHAMPIONSHIPS_GROUP, S::TOATAL_JUKE_SUCCESS_CHAMPIONSHIPS, S::TOATAL_SPIN_SUCCESS_CHAMPIONSHIPS,
       S::TOATAL_TACKLE_SUCCESS_CHAMPIONSHIPS},
      {GameMode::CHAMPIONSHIPS_KNOCK_OUT, S::TOATAL_JUKE_SUCCESS_CHAMPIONSHIPS, S::TOATAL_SPIN_SUCCESS_CHAMPIONSHIPS,
       S::TOATAL_TACKLE_SUCCESS_CHAMPIONSHIPS},
  };
  for (const Case& c : cases) {
    GameData::statistics.fill(0);
    GameController::gameMode = c.mode;
    CareerHook& career = MatchHooks::career();
    career.onJuke();
    career.onJuke();
    career.onSpin();
    career.onPass();
    career.onTackle();
    // The whole array is compared, so a move that also touched a counter of the other mode would
    // fail here. Jukes and spins count twice, by mode and in total, a pass only in total and a
    // tackle only by mode.
    std::array<int, STATISTICS_TYPE_COUNT> expected{};
    expected[toInt(c.juke)] = 2;
    expected[toInt(S::TOTAL_JUKE)] = 2;
    expected[toInt(c.spin)] = 1;
    expected[toInt(S::TOTAL_SPIN)] = 1;
    expected[toInt(S::TOTAL_PASS)] = 1;
    expected[toInt(c.tackle)] = 1;
    EXPECT_EQ(GameData::statistics, expected) << static_cast<int>(c.mode);
  }

  // The hundredth of each move obtains its collector achievement.
  stat(S::TOTAL_JUKE) = 99;
  stat(S::TOTAL_SPIN) = 99;
  stat(S::TOTAL_PASS) = 99;
  MatchHooks::career().onJuke();
  MatchHooks::career().onSpin();
  MatchHooks::career().onPass();
  EXPECT_EQ(queuedNames(),
            (std::vector<std::string_view>{"Skill Collector A", "Skill Collector C", "Skill Collector E"}));
}

TEST_F(CareerEventsTest, MadSkillsComesExactlyWhenTheSixthSkillReachesTheTopAndOnlyOnce) {
  // Enough for everything: four skills cost 174000 each up to the top and two cost 370000 each,
  // 1436000 together. A refused purchase can therefore not come from a lack of coins.
  GameData::coins = 10'000'000;
  // Each skill to level 4 first, then the last step of each: only the very last buy completes the set.
  for (int level = 0; level < MAX_UPGRADE_LEVEL; ++level) {
    for (int s = 0; s < SKILL_TYPE_COUNT; ++s) {
      ASSERT_TRUE(UserCenter::buySkillUpgrade(static_cast<SkillType>(s)));
      const bool allTop = level == MAX_UPGRADE_LEVEL - 1 && s == SKILL_TYPE_COUNT - 1;
      EXPECT_EQ(AchievementsSystem::isObtained(A::Achievement12), allTop) << level << "/" << s;
    }
  }
  EXPECT_EQ(queuedNames(), (std::vector<std::string_view>{"Mad Skills"}));
  const int coins = GameData::coins;

  // Nothing more to buy, and a report of an upgrade obtains nothing twice.
  EXPECT_FALSE(UserCenter::buySkillUpgrade(SkillType::KICK));
  // Raising the event by hand bypasses the refused purchase, which shows that the achievement
  // itself is guarded against a repeat.
  EventManager::onSkillUpgrade(SkillType::KICK);
  EXPECT_EQ(AchievementsHint::obtainAchievements.size(), 1u);
  EXPECT_EQ(GameData::coins, coins);
}

TEST_F(CareerEventsTest, AnAchievementsSaveKeepsWhatWasBoughtBeforeIt) {
  // The store pays at once and writes when it closes; the bonus of Mad Skills comes in between.
  GameData::skillLevelList = {5, 5, 5, 5, 5, 4};
  GameData::coins = 210'000;
  // The caller takes the price from the coins, as buyItem only adds to the stock.
  GameData::coins -= GameItem::getItemCost(GameItem::Type::SLOW_MOTION);
  GameItem::buyItem(GameItem::Type::SLOW_MOTION, 1);
  ASSERT_TRUE(UserCenter::buySkillUpgrade(SkillType::KICK));
  const int coins = GameData::coins;
  // 9000 in all. The last figure is the bonus for Mad Skills, credited inside buySkillUpgrade, and
  // its save is the only write here, so it has to carry the item and the upgrade as well.
  EXPECT_EQ(coins, 210'000 - 2000 - 200'000 + 1000);

  restartProcess();
  GameData::init();
  EXPECT_EQ(GameData::coins, coins);
  EXPECT_EQ(GameData::skillLevelList[5], 5);
  // Two units from the start and the one bought.
  EXPECT_EQ(GameData::itemCountList[1], 3);
  EXPECT_TRUE(AchievementsSystem::isObtained(A::Achievement12));
}

TEST_F(CareerEventsTest, CountersAndAchievementsSurviveARestartThroughTheSaveFile) {
  for (int win = 0; win < 5; ++win) EventManager::onWinGame(true);
  EventManager::onGetCoins(12'345);
  EventManager::onJuke(false);
  // The juke obtains nothing and so triggers no save of its own; without this call its counter
  // would not be sure to reach the file.
  GameData::saveAllData();
  const int coins = GameData::coins;

  restartProcess();
  GameData::init();
  EXPECT_EQ(stat(S::WIN_COUNT_QUICK_GAME), 5);
  EXPECT_EQ(stat(S::TOTAL_COINS), 12'345);
  EXPECT_EQ(stat(S::TOATAL_JUKE_SUCCESS_CHAMPIONSHIPS), 1);
  EXPECT_TRUE(AchievementsSystem::isObtained(A::Achievement01));
  EXPECT_TRUE(AchievementsSystem::isObtained(A::Achievement13));
  // Obtained for good: passing the threshold again credits nothing.
  EventManager::onWinGame(true);
  // onGetCoins moves only the lifetime counter, not the purse, which is why the coins can be
  // compared for equality below.
  EventManager::onGetCoins(1);
  EXPECT_TRUE(AchievementsHint::obtainAchievements.empty());
  EXPECT_EQ(GameData::coins, coins);
}

TEST_F(CareerEventsTest, ADamagedOrOutOfRangeCounterFallsBackToZeroWithAWarning) {
  restartProcess();
  // The entries are, in turn, a value that is no number, a negative one, one of the wrong type, a
  // valid one, and an achievement flag of 3, which must not count as obtained. The valid entry
  // shows that a bad neighbour does not spoil the rest of the file.
  writeFile("statistics_3 : abc : System.Int32 ; statistics_4 : -7 : System.Int32 ; "
            "statistics_5 : 12 : System.String ; statistics_6 : 9 : System.Int32 ; achivments_0 : 3 : System.Int32\n");
  eng::ScopedLogCapture log;
  GameData::init();
  EXPECT_EQ(stat(S::TOATAL_JUKE_SUCCESS_QUICK_GAME), 0);
  EXPECT_EQ(stat(S::TOATAL_SPIN_SUCCESS_QUICK_GAME), 0);
  EXPECT_EQ(stat(S::TOATAL_GOAL_QUICK_GAME), 0);
  EXPECT_EQ(stat(S::TOATAL_TACKAL_SUCCESS_QUICK_GAME), 9);
  EXPECT_FALSE(AchievementsSystem::isObtained(A::Achievement01));
  EXPECT_TRUE(log->contains("statistics_3"));
  EXPECT_TRUE(log->contains("statistics_4"));
  EXPECT_TRUE(log->contains("statistics_5"));
  EXPECT_FALSE(log->contains("statistics_6"));
}

// The top is the saved domain's, so the counter still loads after a restart.
TEST_F(CareerEventsTest, ACounterStopsAtTheTopOfItsDomainInsteadOfWrapping) {
  constexpr int kMax = kMaxSavedCount;
  stat(S::TOTAL_COINS) = kMax - 10;
  GameData::coins = kMax - 10;
  EventManager::onGetCoins(1000);  // passes every coin threshold at once
  EXPECT_EQ(stat(S::TOTAL_COINS), kMax);
  // The purse reaches the top through the bonuses, not through the 1000 reported above: Economical
  // alone brings 100, and only 10 were left.
  EXPECT_EQ(GameData::coins, kMax);
  EXPECT_EQ(queuedNames(),
            (std::vector<std::string_view>{"Economical", "Strive", "Arduous task", "Proud Millionaire"}));
}

TEST_F(CareerEventsTest, AnEqualRecordAlreadyWaitingIsNeitherCreditedNorQueuedAgain) {
  GameData::coins = 0;
  AchievementsHint::onObtainAchievement(A::Achievement16);
  // The first record is still in the queue, as no pop-up runs here to take it out.
  AchievementsHint::onObtainAchievement(A::Achievement16);
  EXPECT_EQ(GameData::coins, 1000);
  EXPECT_EQ(queuedNames(), (std::vector<std::string_view>{"Proud Millionaire"}));
  // Outside a match end the bonus reaches the file at once.
  restartProcess();
  GameData::init();
  EXPECT_EQ(GameData::coins, 1000);
}

TEST_F(CareerEventsTest, AnAchievementBeforeTheSavedDataIsLoadedNeverOverwritesTheFile) {
  restartProcess();
  writeFile("coins : 500 : System.Int32\n");
  eng::ScopedLogCapture log;
  // Nothing has been loaded since the restart, so saving now would replace the 500 coins with
  // values that never came from the file. The achievement is named in the log instead.
  AchievementsHint::onObtainAchievement(A::Achievement01);
  EXPECT_EQ(readFile(), "coins : 500 : System.Int32\n");
  EXPECT_TRUE(log->contains("Rookie"));
}

TEST_F(CareerEventsTest, TheTextsAndBonusesOfTheCards) {
  const auto& c = AchievementsSystem::achievementsContents;
  EXPECT_EQ(c[0], (AchievementsContent{"Rookie", "Win 5 matches in \nquicktime mode.", 50}));
  // The trailing space and the line breaks are part of the expected text. Indices start at 0, so
  // c[19] is Achievement20.
  EXPECT_EQ(c[6], (AchievementsContent{"Legendary ", "Win 100 matches in \nchampionship mode.", 1000}));
  EXPECT_EQ(c[19], (AchievementsContent{"Respect", "Popularity reaches \nLevel 10.", 100}));
  EXPECT_EQ(c[29], (AchievementsContent{"Skill Collector F", "Perform 500 pass.", 100}));
  // A level of exactly 10 (14000 fans) is enough; one fan less is not.
  GameData::fans = 13'999;
  // The level is worked out from the fans at this call. Above 2000 fans each one adds 0.0005, so
  // 13999 gives 9.9995 and falls just short.
  EventManager::onLevelUpdate();
  EXPECT_FALSE(AchievementsSystem::isObtained(A::Achievement20));
  GameData::fans = 14'000;
  EventManager::onLevelUpdate();
  EXPECT_TRUE(AchievementsSystem::isObtained(A::Achievement20));
}

}  // namespace
}  // namespace game
