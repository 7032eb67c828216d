/*
 * Tests what the player earns and spends: match rewards, fans and their level, skill upgrades, and
 * items with their stock and effects. The tests write GameData directly, call UserCenter or
 * GameItem, and compare return values with the stored state. Slow motion also involves the engine
 * clock, since its timer runs on real time while its effect, like the pause, changes the shared
 * time scale. The last test drives the counters to the upper end of their range.
 */
#include <climits>

#include "game/progress/SavedLimits.h"
#include "game/progress/UserCenter.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

using EconomyTest = testing::SavedGameTest;
using Item = GameItem::Type;

// The reward is 465 fans, 400 + 2 + 63, and 394 coins, 60 + 210 + 20 + 4 + 100. The 60 yards bring
// one coin each, the 21 points 10 coins and 3 fans each.
const MatchFacts kWin21to14{MatchReulstType::Win, 60, 21, 4, 2};

TEST_F(EconomyTest, AWinEarnsItsFansAndCoinsAndTheMultiplierDoublesTheFans) {
  GameData::init();
  // Set after init, which loads the saved coins and would replace the value.
  GameData::coins = 100;
  MatchRewards r = UserCenter::onGameOver(kWin21to14);
  EXPECT_EQ(r.fans, 465);
  EXPECT_EQ(r.coins, 394);
  EXPECT_EQ(GameData::coins, 494);
  EXPECT_EQ(GameData::fans, 465);

  GameItem::equipItem(Item::MORE_FANS);
  r = UserCenter::onGameOver(kWin21to14);
  // Twice 465. The doubling uses up one of the two units from the start, but the item stays
  // equipped for the next match.
  EXPECT_EQ(r.fans, 930);
  EXPECT_EQ(GameItem::getItemAmounts(Item::MORE_FANS), 1);
  EXPECT_TRUE(GameItem::isItemEquiped(Item::MORE_FANS));

  // Equipped but out of stock: no doubling, the stock stays at 0.
  GameData::itemCountList[0] = 0;
  r = UserCenter::onGameOver(kWin21to14);
  EXPECT_EQ(r.fans, 465);
  EXPECT_EQ(GameItem::getItemAmounts(Item::MORE_FANS), 0);
}

TEST_F(EconomyTest, RewardsByResult) {
  struct Case {
    MatchFacts facts;
    int fans, coins;
  };
  // In the second case the 7 points bring 70 coins and 21 fans, on top of 10 coins for the yards,
  // 5 for the next field and 200 fans for the result. A Null result brings nothing, not even the
  // 100 fans of a defeat.
  const Case cases[] = {
      {{MatchReulstType::Lose, 0, 0, 0, 0}, 100, 0},
      {{MatchReulstType::Planish, 10, 7, 1, 0}, 221, 85},
      {{MatchReulstType::Null, 0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    const MatchRewards r = UserCenter::onGameOver(c.facts);
    EXPECT_EQ(r.fans, c.fans);
    EXPECT_EQ(r.coins, c.coins);
  }
}

TEST_F(EconomyTest, PopularityLevelFromFans) {
  // Up to 2000 fans a level takes 500 of them, after that 2000: 1999 / 500 = 3.998, and 34000
  // gives 4 + 32000 / 2000 = 20. The cases around 2000 check that both parts meet at 4.
  const std::pair<int, float> cases[] = {{0, 0.0f},      {1999, 3.998f},   {2000, 4.0f}, {2001, 4.0005f},
                                         {14000, 10.0f}, {34000, 20.0f}, {94000, 50.0f}};
  for (const auto& [fans, level] : cases) {
    UserCenter::setFans(fans);
    EXPECT_FLOAT_EQ(UserCenter::getLevel(), level) << fans;
  }
}

TEST_F(EconomyTest, UpgradePricesLevelsAndTheTopLevel) {
  const int ability[] = {4000, 10000, 20000, 40000, 100000, 0};
  const int distance[] = {10000, 20000, 40000, 100000, 200000, 0};
  for (int s = 0; s < SKILL_TYPE_COUNT; ++s) {
    const auto skill = static_cast<SkillType>(s);
    for (int level = 0; level <= 5; ++level) {
      EXPECT_EQ(UserCenter::getSkillUpgradeLevel(skill), level);
      // The first four skills share one price list and the last two the other. At level 5 the
      // price is 0, so ask isSkillFullUpgrade before reading it as free.
      EXPECT_EQ(UserCenter::getSkillUpgradeCoins(skill), s < 4 ? ability[level] : distance[level]) << s << "/" << level;
      EXPECT_EQ(UserCenter::isSkillFullUpgrade(skill), level == 5);
      // Returns the level after the upgrade. On the last round it stays at 5 instead of going to
      // 6.
      EXPECT_EQ(UserCenter::upgradeSkill(skill), std::min(level + 1, 5));
    }
    EXPECT_EQ(UserCenter::upgradeSkill(skill), 5);
  }
}

TEST_F(EconomyTest, BuyingAnUpgradeNeedsTheCoins) {
  GameData::coins = 3999;
  EXPECT_FALSE(UserCenter::buySkillUpgrade(SkillType::SPIN));
  EXPECT_EQ(GameData::coins, 3999);
  GameData::coins = 4000;
  EXPECT_TRUE(UserCenter::buySkillUpgrade(SkillType::SPIN));
  EXPECT_EQ(GameData::coins, 0);
  EXPECT_EQ(UserCenter::getSkillUpgradeLevel(SkillType::SPIN), 1);
}

TEST_F(EconomyTest, UpgradeTexts) {
  // Level 0 already reads +5%, so the text tells what the next upgrade brings. At level 5 there is
  // none left, hence "Max" below.
  EXPECT_EQ(UserCenter::getSkillUpgradeDescribe(SkillType::SPIN), "SPIN +5% ability");
  GameData::skillLevelList = {4, 1, 5, 3, 2, 4};
  EXPECT_EQ(UserCenter::getSkillUpgradeDescribe(SkillType::SPIN), "SPIN +30% ability");
  EXPECT_EQ(UserCenter::getSkillUpgradeDescribe(SkillType::SPEED), "SPEED Max");
  EXPECT_EQ(UserCenter::getSkillUpgradeDescribe(SkillType::PASS), "PASS +20% accuracy");
  EXPECT_EQ(UserCenter::getSkillUpgradeDescribe(SkillType::MAX_PASS_DISTANCE), "PASS +15-yds distance");
  EXPECT_EQ(UserCenter::getSkillUpgradeDescribe(SkillType::KICK), "SHOOT +15-yds distance");
}

TEST_F(EconomyTest, ItemsStockPricesAndEquipping) {
  GameData::init();
  EXPECT_EQ(GameItem::getItemCost(Item::MORE_FANS), 4000);
  EXPECT_EQ(GameItem::getItemCost(Item::SLOW_MOTION), 2000);
  EXPECT_EQ(GameItem::getItemDescribe(Item::SLOW_MOTION), "Slow down the \naction in 5s.");
  // The result is the new stock, 2 + 3, not the number bought.
  EXPECT_EQ(GameItem::buyItem(Item::SLOW_MOTION, 3), 5);
  GameData::itemCountList[0] = 0;
  EXPECT_FALSE(GameItem::hasItem(Item::MORE_FANS));
  GameItem::useItem(Item::MORE_FANS);
  EXPECT_EQ(GameItem::getItemAmounts(Item::MORE_FANS), 0);
  EXPECT_FALSE(GameItem::isItemUsing(Item::MORE_FANS));

  GameItem::equipItem(Item::SLOW_MOTION);
  EXPECT_TRUE(GameData::isSlowMotionEquiped);
  // Equipping reaches the preference table at once, as an integer and not a bool; std::get would
  // throw on another type.
  EXPECT_EQ(std::get<std::int32_t>(PreferenceStore::table().at("is_slow_motion_equiped")), 1);
  GameItem::unequipItem(Item::SLOW_MOTION);
  EXPECT_EQ(std::get<std::int32_t>(PreferenceStore::table().at("is_slow_motion_equiped")), 0);
}

// Frames of 1/60 s of real time, the item timer ticking as the match controller drives it.
double runFrames(int frames) {
  const double gameStart = eng::Time::timeAsDouble();
  for (int i = 0; i < frames; ++i) {
    eng::Time::beginFrame(1.0 / 60.0);
    GameItem::update();
  }
  return eng::Time::timeAsDouble() - gameStart;
}

TEST_F(EconomyTest, SlowMotionLastsFiveSecondsOfRealTime) {
  GameData::init();  // two units of each item
  GameItem::useItem(Item::SLOW_MOTION);
  EXPECT_EQ(GameData::itemCountList[1], 1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(GameItem::remainPercent(Item::SLOW_MOTION), 1.0f);

  // A second press while it runs costs nothing.
  GameItem::useItem(Item::SLOW_MOTION);
  EXPECT_EQ(GameData::itemCountList[1], 1);

  double gameTime = runFrames(150);  // 2.5 s
  EXPECT_NEAR(GameItem::remainPercent(Item::SLOW_MOTION), 0.5f, 1e-3);
  gameTime += runFrames(149);
  // 299 frames are 4.98 s, still inside the effect; two more make 5.02 s. Stopping one frame short
  // and one past avoids depending on rounding at exactly 300.
  EXPECT_TRUE(GameItem::isItemUsing(Item::SLOW_MOTION));
  gameTime += runFrames(2);  // just past 5 s
  EXPECT_FALSE(GameItem::isItemUsing(Item::SLOW_MOTION));
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_EQ(GameItem::remainPercent(Item::SLOW_MOTION), 0.0f);
  // Game time ran at half speed all the while.
  EXPECT_NEAR(gameTime, 2.5, 0.02);
}

TEST_F(EconomyTest, SlowMotionAndThePauseDoNotUndoEachOther) {
  GameData::init();  // two units of each item
  GameItem::useItem(Item::SLOW_MOTION);
  runFrames(60);
  TimeScale::setPaused(true);
  // 1 s before the pause and 5 s during it exceed the duration, so the timer has to run on while
  // game time stands still. Its end must not lift the pause, and resuming must then give 1 and not
  // the old 0.5.
  runFrames(300);  // slow motion ends behind the pause screen
  EXPECT_FALSE(GameItem::isItemUsing(Item::SLOW_MOTION));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  TimeScale::setPaused(false);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);

  // Resuming keeps slow motion that is still running.
  GameItem::useItem(Item::SLOW_MOTION);
  TimeScale::setPaused(true);
  TimeScale::setPaused(false);
  EXPECT_EQ(eng::Time::timeScale(), 0.5f);
}

TEST_F(EconomyTest, ANewMatchOrAForcedStopEndsSlowMotion) {
  GameData::init();  // two units of each item
  GameItem::useItem(Item::SLOW_MOTION);
  GameItem::reset();
  EXPECT_FALSE(GameItem::isItemUsing(Item::SLOW_MOTION));
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);

  // Uses the second unit; both ways of stopping have to restore the time scale as well as clear
  // the timer.
  GameItem::useItem(Item::SLOW_MOTION);
  GameItem::forceStopUseItem(Item::SLOW_MOTION);
  EXPECT_EQ(GameItem::remainPercent(Item::SLOW_MOTION), 0.0f);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using SaturationTest = testing::SavedGameTest;

// Every way the career's counters grow stops at the top of their domain instead of wrapping
// round (which the sanitizer build would also report as undefined behaviour).
TEST_F(SaturationTest, CountersStopAtTheTopOfTheirDomain) {
  GameData::init();
  // Only 10 below the top, so the 394 coins and 465 fans of one win both cross it.
  const int nearTop = kMaxSavedCount - 10;
  GameData::coins = nearTop;
  GameData::fans = nearTop;
  UserCenter::onGameOver(kWin21to14);
  EXPECT_EQ(GameData::coins, kMaxSavedCount);
  EXPECT_EQ(GameData::fans, kMaxSavedCount);
  // The fans are already at the top, so a plain int addition would overflow before any clamping of
  // the sum.
  UserCenter::addFans(INT_MAX);
  EXPECT_EQ(GameData::fans, kMaxSavedCount);

  GameData::coins = nearTop;
  GameController::onRewardedVideoFinished();
  EXPECT_EQ(GameData::coins, kMaxSavedCount);

  GameData::itemCountList[1] = nearTop;
  EXPECT_EQ(GameItem::buyItem(Item::SLOW_MOTION, INT_MAX), kMaxSavedCount);

  // Seasons have a limit of their own. Starting twice, with fakeVS in between, must leave the
  // number at that limit.
  GameData::championshipsSeason = kMaxSeasonNumber;
  ChampionshipsController::init();
  ChampionshipsController::startNewChampionships();
  ChampionshipsController::fakeVS();
  ChampionshipsController::startNewChampionships();
  EXPECT_EQ(GameData::championshipsSeason, kMaxSeasonNumber);
}

}  // namespace
}  // namespace game
