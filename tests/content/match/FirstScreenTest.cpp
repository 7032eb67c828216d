// The screen a match opens with: a quick match goes straight to its preparation, a
// championship match tosses the coin first.
#include "game/championship/ChampionshipsController.h"
#include "game/progress/GameData.h"
#include "game/screens/match/UIGuessCoin.h"
#include "game/screens/match/UIPrepare.h"
#include "tests/content/match/MatchFlowFixture.h"

namespace testing_match_flow {
namespace {

class FirstScreen : public MatchFlowFixture {};

TEST_F(FirstScreen, AQuickMatchHasNoCoinToss) {
  load();
  // The wait lasts five seconds of game time at most and drops its result, so if the curtain is
  // still moving by then it is left to the checks below to fail.
  waitForTheCurtain();
  EXPECT_EQ(screens->currentScreen(), MatchScreen::PREPARE);
  EXPECT_TRUE(screens->isShowing(MatchScreen::PREPARE));
  EXPECT_NE(screens->prepare(), nullptr);
  EXPECT_EQ(screens->guessCoin(), nullptr) << "the coin toss is never made";
  EXPECT_FALSE(screens->buttonRect(MatchButton::COIN_HELMET));
}

TEST_F(FirstScreen, AChampionshipMatchOpensOnTheCoinTossWithTheCallToMake) {
  // load() initialises the game data too, but only later, and the championship is started before
  // that.
  GameData::init();
  ChampionshipsController::init();
  ChampionshipsController::startNewChampionships();
  // The mode is set before load() because load() builds the scene, and the screen it opens with
  // depends on the mode in force by then.
  GameController::gameMode = GameMode::CHAMPIONSHIPS_GROUP;
  load();
  waitForTheCurtain();
  EXPECT_EQ(screens->currentScreen(), MatchScreen::GUESS_COIN);
  ASSERT_NE(screens->guessCoin(), nullptr);
  EXPECT_EQ(UIGuessCoin::coinState, UIGuessCoin::CoinState::ROTATING_NORMAL) << "a fresh toss";
  EXPECT_TRUE(screens->buttonRect(MatchButton::COIN_HELMET));
  EXPECT_TRUE(screens->buttonRect(MatchButton::COIN_FOOTBALL));
  EXPECT_FALSE(screens->buttonRect(MatchButton::COIN_NEXT)) << "no result yet";
}

}  // namespace
}  // namespace testing_match_flow
