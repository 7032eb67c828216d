/*
 * Drives the match screens, from the coin toss to game over, as a player would and checks what
 * they show, play and store. A test first sets the state a screen reads, such as the stadium, the
 * game mode or the saved items, then brings the screen up with showNow and reads its texts and
 * buttons. That order matters, because expectations are about what the screen made of the state at
 * its show. Frames are stepped by hand, 60 to a second, so waits and counts are measured exactly.
 * Some state is static or shared between screens, so tests reset it or pass through another screen
 * before showing one again.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/input/InputTypes.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/progress/UserCenter.h"
#include "game/screens/match/UIEndDown.h"
#include "game/screens/match/UIGameOver.h"
#include "game/screens/match/UIGuessCoin.h"
#include "game/screens/match/UIHalftime.h"
#include "game/screens/match/UIPause.h"
#include "game/screens/match/UIPlaying.h"
#include "game/screens/match/UIPrepare.h"
#include "game/screens/match/UISetFormation.h"
#include "game/screens/match/UISnap.h"
#include "game/ui/PropertyTextures.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIHeadVS.h"
#include "game/ui/UIStoreSwiper.h"
#include "tests/content/screens/MatchScreensFixture.h"

namespace screens_test {
namespace {

using K = eng::Key;

TEST_F(MatchScreensTest, EveryScreenComesUpWithItsBackgroundAndHeaderAndWithoutAComplaint) {
  UIBase* all[] = {screens().uiGuessCoin.get(), screens().uiPrepare.get(), screens().uiSetFormation.get(), screens().uiSnap.get(),
                   screens().uiPlaying.get(),   screens().uiEndDown.get(), screens().uiPause.get(),        screens().uiHalftime.get(),
                   screens().uiGameOver.get()};
  // The screens are shown one after another without a reset, and the background and both headers
  // are shared objects. Each check therefore also catches a header or background left on by the
  // screen before.
  for (UIBase* screen : all) {
    ASSERT_NE(screen, nullptr);
    showNow(screen);
    EXPECT_TRUE(screen->isShowing()) << screen->object().name();
    EXPECT_EQ(ui().background->object().activeSelf(), screen->getBackgroundType() != BackgroundType::NULL_TYPE) << screen->object().name();
    EXPECT_EQ(UIHeadCoin::instance->isShown(), screen->getHeadType() == UIHeadType::COIN) << screen->object().name();
    EXPECT_EQ(UIHeadVS::instance->isShown(), screen->getHeadType() == UIHeadType::VS_SCORE) << screen->object().name();
  }
  // The level is checked after all the shows together, so a single warning or error from any of
  // the nine screens fails the test and prints its text.
  for (const auto& line : newLogLines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
}

// Follows one toss through three stages: left while spinning, left at rest, and opened again from
// the save. The result of the spin is not fixed, so the test reads it into `won` and derives each
// later expectation from that. A single run covers either the won or the lost branch, and both
// must hold.
TEST_F(MatchScreensTest, TheCoinTossLeftWhileSpinningSavesNothingLeftAtRestComesBackTheSame) {
  GameController::gameMode = GameMode::CHAMPIONSHIPS_GROUP;
  // The toss keeps its state in static members that outlive a show of the screen, so it has to be
  // reset for a new toss to start from the call.
  UIGuessCoin::reset();
  showNow(screens().uiGuessCoin.get());
  auto* coin = made<UIGuessCoin>(screens().uiGuessCoin);
  ASSERT_NE(coin, nullptr);
  EXPECT_FALSE(coin->ojDialog->activeSelf());
  click(coin->btFootball);
  EXPECT_TRUE(UIGuessCoin::isSpinning());
  EXPECT_FALSE(shown(coin->btHelmet)) << "no second call";
  press(K::Escape);
  EXPECT_FALSE(progress.load().hasSavedProgress) << "a toss left while the coin spins is not kept";
  // Leaving starts a change of screen. It has to finish, within 120 frames here, before the toss
  // is shown again, or the two changes would overlap.
  h->runUntil([] { return !game::UIController::instance->isChangingUI; }, 120);

  // Called again from the start, the coin comes to rest and says how the call went.
  UIGuessCoin::reset();
  showNow(screens().uiGuessCoin.get());
  coin = made<UIGuessCoin>(screens().uiGuessCoin);
  click(coin->btHelmet);
  // The spin is given up to 600 frames, ten seconds. This is an ASSERT because the checks below
  // mean nothing while the coin still turns.
  ASSERT_TRUE(h->runUntil([] { return UIGuessCoin::coinState == UIGuessCoin::CoinState::STOP; }, 600));
  EXPECT_TRUE(coin->ojDialog->activeSelf());
  // The helmet was called, so the user has won exactly when the helmet side is up.
  const bool won = UIGuessCoin::rotateResult == UIGuessCoin::TwoSide::HELMET;
  EXPECT_EQ(text(coin->txtGuessResult), won ? "Your turn!" : "You lose!");
  EXPECT_EQ(shown(coin->btKick), won);
  EXPECT_EQ(shown(coin->btNext), !won);
  // The describing text is compared later only after a lost call, so after a won one it is left
  // empty here.
  const std::string describe = won ? "" : text(coin->txtGuessDescribe);
  // Taken before leaving, as the stadium's value is deliberately changed further down. The save
  // holds it the other way round: a guessResult of true is stored as isOpponentSelectOffensive
  // false.
  const bool choice = stadium->guessResult;
  press(K::Escape);
  const MatchProgress saved = progress.load();
  EXPECT_TRUE(saved.hasSavedProgress);
  EXPECT_TRUE(saved.isGuessCoinQuit);
  EXPECT_EQ(saved.guessCoinResult, won);
  EXPECT_EQ(saved.isOpponentSelectOffensive, !choice);
  h->runUntil([] { return !game::UIController::instance->isChangingUI; }, 120);

  // The next start of the match, in a fresh process: the same panel, and no match to resume.
  screens().uiGuessCoin->hide();
  h->step();
  UIGuessCoin::reset();
  // Set to the opposite of what was saved, so the check after a lost call can pass only if showing
  // the screen puts the saved choice back.
  stadium->guessResult = !choice;
  showNow(screens().uiGuessCoin.get());
  coin = made<UIGuessCoin>(screens().uiGuessCoin);
  ASSERT_NE(coin, nullptr);
  // Right after reset and show, without a click or a spin, the coin is already at rest: the state
  // comes from the save.
  EXPECT_EQ(UIGuessCoin::coinState, UIGuessCoin::CoinState::STOP);
  EXPECT_EQ(text(coin->txtGuessResult), won ? "Your turn!" : "You lose!");
  EXPECT_EQ(shown(coin->btKick), won);
  EXPECT_EQ(shown(coin->btNext), !won);
  EXPECT_FALSE(shown(coin->btHelmet));
  if (!won) {
    EXPECT_EQ(text(coin->txtGuessDescribe), describe);
    EXPECT_EQ(stadium->guessResult, choice);
  }
  // Showing the restored panel uses the save up. Were it kept, a later start would find progress
  // for a toss that has already been taken back.
  EXPECT_FALSE(progress.load().hasSavedProgress);

  // The call's answer goes to the match.
  click(won ? coin->btReceive : coin->btNext);
  // Either button ends the toss. Only the won branch picks a side, and choosing to receive sets
  // guessResult to true.
  EXPECT_TRUE(stadium->isGuessOver);
  if (won) {
    EXPECT_TRUE(stadium->guessResult) << "receiving: the user's team has the ball first";
  }
}

TEST_F(MatchScreensTest, TheGameOverScreenOffersRestartInAQuickMatchAndNextInAChampionship) {
  // One loop covers both modes, because restart and next exclude each other: quick play shows
  // restart only, the championship next only. The menu button is there in both.
  for (GameMode mode : {GameMode::QUICK_GAME, GameMode::CHAMPIONSHIPS_GROUP}) {
    GameController::gameMode = mode;
    stadium->matchResult = MatchReulstType::Lose;
    showNow(screens().uiGameOver.get());
    auto* over = made<UIGameOver>(screens().uiGameOver);
    ASSERT_NE(over, nullptr);
    const bool quick = mode == GameMode::QUICK_GAME;
    EXPECT_EQ(shown(over->btNext), !quick);
    EXPECT_EQ(shown(over->btRestart), quick);
    EXPECT_TRUE(shown(over->btMenu));
    // Entry 1 of the result textures goes with Lose, so the order of that list must not change on
    // its own.
    EXPECT_EQ(over->imgMatchResult->texture, over->textureResultList[1]);
    EXPECT_FALSE(over->isRatingShowing()) << "no rating invitation without a host to rate in";
    // Hiding and stepping one frame ends this show, so the second mode is read by a fresh one
    // instead of a screen already up.
    screens().uiGameOver->hide();
    h->step();
  }
  // A rating that could not be shown must not use up the invitation, so the flag is still true
  // after both passes.
  EXPECT_TRUE(GameData::ReadShouldShowRating()) << "the invitation is still to come";
}

// Walks the reward line through its states: coins, a wait of about one second, fans, then stop.
// With no coins the first count is over within one frame. The fans take 120 frames, so 400 of them
// rise by about 3.3 a frame.
TEST_F(MatchScreensTest, NoCoinsEndTheirCountAtOnceThenTheFansCountUpInTwoSeconds) {
  stadium->addCoins = 0;
  stadium->addFans = 400;
  showNow(screens().uiGameOver.get());
  auto* over = made<UIGameOver>(screens().uiGameOver);
  EXPECT_EQ(text(over->txtInfo), "Your team get 400 fans");
  UIGameOver::startRewardCount();
  EXPECT_EQ(text(over->txtInfo), "Your team get 0 coins");
  h->step();
  EXPECT_EQ(UIGameOver::state, UIGameOver::GameOverInfoState::INFO_WAIT) << "nothing to count";
  // One frame has been spent in the wait already. 59 more stay inside its second, and the next two
  // carry it past the end into the count of fans.
  h->step(59);
  EXPECT_EQ(UIGameOver::state, UIGameOver::GameOverInfoState::INFO_WAIT);
  h->step(2);
  EXPECT_EQ(UIGameOver::state, UIGameOver::GameOverInfoState::INFO_FRAME_FANS);
  h->step(60);
  // "Your team get " is 14 characters long, so the number starts at index 14 and stof stops at the
  // blank after it. Half way through the two seconds 400 fans stand at 200, and the tolerance of
  // 10 allows for three frames either way.
  EXPECT_NEAR(std::stof(text(over->txtInfo).substr(14)), 200.0f, 10.0f) << text(over->txtInfo);
  h->step(62);
  EXPECT_EQ(UIGameOver::state, UIGameOver::GameOverInfoState::STOP);
  EXPECT_EQ(text(over->txtInfo), "Your team get 400 fans");
  EXPECT_TRUE(sound.hasPlayed(AudioName::NUM_UP));
  EXPECT_TRUE(sound.hasPlayed(AudioName::SKILL_UP));
  // The counting sound has to be stopped when the count ends, and it must be the last sound
  // stopped.
  EXPECT_EQ(sound.stopped.back(), AudioName::NUM_UP);
}

// A yard is 0.9144 m, so 22.86 m are 25 yards and 11.43 m are 12.5, which is shown as 12. The
// total reads 37, in step with 25 + 12 as displayed, whereas rounding 37.5 to even would give 38.
TEST_F(MatchScreensTest, PauseAndGameOverShowBothSidesFiguresInWholeYards) {
  Team& blue = *stadium->blueTeam;
  Team& red = *stadium->redTeam;
  blue.firstDownCount = 6;
  blue.passMeters = 22.86f;  // 25 yards
  blue.runMeters = 11.43f;   // 12.5 yards, halves to even
  red.firstDownCount = 2;
  blue.score = 21;
  showNow(screens().uiPause.get());
  UIPause& pause = *screens().uiPause;
  EXPECT_EQ(text(pause.user.txt1stCount), "6");
  EXPECT_EQ(text(pause.user.txtPassYards), "25");
  EXPECT_EQ(text(pause.user.txtRushYards), "12");
  EXPECT_EQ(text(pause.user.txtTotalYards), "37");
  EXPECT_EQ(text(pause.opponent.txt1stCount), "2");
  EXPECT_EQ(UIHeadVS::instance->txtTime->fontColor, eng::Vec4(1.0f, 0.0f, 0.0f, 1.0f)) << "the clock stands still in red";
  // Shown straight after the pause, since both screens use the one head display and the clock's
  // colour has to be put back.
  showNow(screens().uiGameOver.get());
  EXPECT_EQ(UIHeadVS::instance->txtTime->fontColor, eng::Vec4(1.0f)) << "and runs white again";
  auto* over = made<UIGameOver>(screens().uiGameOver);
  EXPECT_EQ(text(over->user.txt1stCount), "6");
  EXPECT_EQ(text(over->txtScore_user), "21");
}

// Half time borrows the pause screen's objects: it switches off the title and resume button but
// keeps the figures. The test goes pause, half time, pause again, to see that what half time
// turned off returns.
TEST_F(MatchScreensTest, TheChampionshipPauseHasNoRestartAndHalfTimeOnlyTheSecondHalf) {
  GameController::gameMode = GameMode::CHAMPIONSHIPS_KNOCK_OUT;
  showNow(screens().uiPause.get());
  UIPause& pause = *screens().uiPause;
  EXPECT_FALSE(shown(pause.btRestart));
  // Without restart the resume button moves to a position of its own for championships.
  EXPECT_EQ(eng::Vec2(pause.btResume->transform().localPosition()), pause.posResume_Championships);
  showNow(screens().uiHalftime.get());
  UIHalftime& half = *screens().uiHalftime;
  EXPECT_TRUE(half.isShowing());
  EXPECT_FALSE(pause.imgPauseTitle->activeInHierarchy());
  EXPECT_FALSE(shown(pause.btResume));
  EXPECT_TRUE(pause.user.txt1stCount->object().activeInHierarchy()) << "the figures stay";
  click(half.btResume);
  EXPECT_TRUE(stadium->isButtonSecondHalf);
  // The mode changes before the second show, because the pause screen decides about restart when
  // it is shown.
  GameController::gameMode = GameMode::QUICK_GAME;
  showNow(screens().uiPause.get());
  EXPECT_FALSE(half.isShowing());
  EXPECT_TRUE(pause.imgPauseTitle->activeInHierarchy()) << "the pause screen is whole again";
  EXPECT_TRUE(shown(pause.btRestart));
}

TEST_F(MatchScreensTest, SlowMotionIsOfferedOnlyEquippedAndInStock) {
  struct Case {
    bool equipped;
    int stock;
    bool offered;
  };
  // Each refusal has one reason: equipped with none left, or two in stock but not equipped. Only
  // the first case meets both conditions.
  const Case cases[] = {{true, 2, true}, {true, 0, false}, {false, 2, false}};
  for (const Case& c : cases) {
    GameData::isSlowMotionEquiped = c.equipped;
    GameData::itemCountList[static_cast<int>(GameItem::Type::SLOW_MOTION)] = c.stock;
    showNow(screens().uiPlaying.get());
    EXPECT_EQ(shown(screens().uiPlaying->btSlowMotion), c.offered) << c.equipped << " " << c.stock;
    // Moves away from the playing screen, so the next case is a new show that reads the changed
    // item data.
    showNow(screens().uiEndDown.get());
  }
}

// Two things decide whether a button works, the operation of the play and the curtain between
// screens. Coming back through the curtain turns buttons on, and it must leave off those the
// operation has disabled, such as the tackle in a pass.
TEST_F(MatchScreensTest, EachPlayOffersItsButtonsAndACurtainDoesNotTurnTheOthersOn) {
  UIPlaying& playing = *screens().uiPlaying;
  showNow(&playing);
  auto usable = [&](const eng::Ref<MyButton>& b) { return b->state != ButtonState::Disable; };
  struct Case {
    OperationType type;
    bool juke, spin, speed, tackle;
  };
  const Case cases[] = {{OperationType::RUN_OFFENSIVE, true, true, true, false},
                        {OperationType::RUN_DEFENSIVE, false, false, true, true},
                        {OperationType::PASS, true, false, false, false}};
  for (const Case& c : cases) {
    playing.changeOperation(c.type);
    // The first round checks the buttons straight after the change of operation, the second after
    // a trip to the pause screen and back. Both expect the same set.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(usable(playing.btJukeLeft), c.juke);
      EXPECT_EQ(usable(playing.btJukeRight), c.juke);
      EXPECT_EQ(usable(playing.btSpinLeft), c.spin);
      EXPECT_EQ(usable(playing.btSpinRight), c.spin);
      EXPECT_EQ(usable(playing.btSpeedUp), c.speed);
      EXPECT_EQ(usable(playing.btTackle), c.tackle);
      EXPECT_FLOAT_EQ(playing.btTackle->picture()->colour.w, c.tackle ? UIPlaying::ENABLE_ALPHA : UIPlaying::DISABLE_ALPHA);
      EXPECT_TRUE(usable(playing.btPause));
      // To the pause screen and back behind the curtain, which turns the buttons back on.
      fadeTo(screens().uiPause.get());
      fadeTo(&playing);
    }
  }
  playing.changeOperation(OperationType::NULL_TYPE);
  EXPECT_FALSE(playing.ojOperation->activeSelf()) << "a field goal offers no action button";
}

TEST_F(MatchScreensTest, TheOperationFollowsThePlay) {
  struct Case {
    GameStep step;
    OffensiveType type;
    bool userAttacks;
    bool canPass;
    OperationType expected;
  };
  // The step of the game outranks the chosen play: a kick-off with PASS still gives the running
  // buttons. In a normal down PASS counts only while canPass is true, otherwise it becomes a run.
  // A field goal gives no operation, whether the user attacks or defends.
  const Case cases[] = {{GameStep::KICK_OFF, OffensiveType::PASS, true, true, OperationType::RUN_OFFENSIVE},
                        {GameStep::INTERCEPTION, OffensiveType::RUN, false, false, OperationType::RUN_DEFENSIVE},
                        {GameStep::NORMAL, OffensiveType::PASS, true, true, OperationType::PASS},
                        {GameStep::NORMAL, OffensiveType::PASS, true, false, OperationType::RUN_OFFENSIVE},
                        {GameStep::NORMAL, OffensiveType::FIELD_GOAL, true, false, OperationType::NULL_TYPE},
                        {GameStep::EXTRA_POINT, OffensiveType::RUN, false, false, OperationType::RUN_DEFENSIVE},
                        {GameStep::NORMAL, OffensiveType::FIELD_GOAL, false, false, OperationType::NULL_TYPE}};
  for (const Case& c : cases) {
    stadium->gameStep = c.step;
    stadium->offensiveType = c.type;
    stadium->blueTeam->isOffensive = c.userAttacks;
    stadium->redTeam->isOffensive = !c.userAttacks;
    // The controlled team always follows the side in attack here, so canPass is set on the team
    // that has the ball.
    stadium->currentCtrlTeam = c.userAttacks ? stadium->blueTeam : stadium->redTeam;
    stadium->currentCtrlTeam->canPass = c.canPass;
    EXPECT_EQ(UIPlaying::operationFor(), c.expected) << static_cast<int>(c.step) << " " << static_cast<int>(c.type);
  }
}

TEST_F(MatchScreensTest, TheTrumpetSoundsFirstAfterFiveSecondsThenEveryFiveToNine) {
  showNow(screens().uiPlaying.get());
  std::vector<std::uint64_t> at;
  // Runs 2400 frames, 40 seconds. Starting at five seconds with gaps of nine at most, the sounds
  // fall no later than 5, 14, 23 and 32, hence at least four are asked for below.
  for (int f = 0; f < 60 * 40; ++f) {
    // Only sounds added by this one step are looked at, so each trumpet is stamped with the frame
    // it was played in.
    const std::size_t before = sound.played.size();
    h->step();
    for (std::size_t i = before; i < sound.played.size(); ++i)
      if (sound.played[i] == AudioName::TRUMPET) at.push_back(h->engine().framesRun());
  }
  ASSERT_GE(at.size(), 4u);
  EXPECT_NEAR(static_cast<double>(at[0] - at.front() + 300) / 60.0, 5.0, 0.1);
  for (std::size_t i = 1; i < at.size(); ++i) {
    const double gap = static_cast<double>(at[i] - at[i - 1]) / 60.0;
    // The bounds of five and nine seconds are widened by 0.05, which is three frames.
    EXPECT_GE(gap, 4.95);
    EXPECT_LE(gap, 9.05);
  }
}

// isInputRect tells whether a touch at a point snaps the ball. It takes fractions of the screen,
// hence the division by 800 and 480. While the formation buttons are up their area is excluded,
// and once they are gone the same point snaps again.
TEST_F(MatchScreensTest, TheFormationButtonsDoNotSnapAndAreThereOnlyForTheUsersRunsAndPasses) {
  stadium->currentCtrlTeam = stadium->blueTeam;
  stadium->gameStep = GameStep::NORMAL;
  stadium->offensiveType = OffensiveType::RUN;
  UISnap& snap = *screens().uiSnap;
  showNow(&snap);
  EXPECT_TRUE(snap.ojChangeFormation->activeSelf());
  // Measured while the button is up and kept for the kick-off, when the button itself is switched
  // off.
  const eng::Rect left = snap.btChangeLeft->picture()->screenRect();
  EXPECT_FALSE(snap.isInputRect({(left.x + left.width * 0.5f) / 800.0f, (left.y + left.height * 0.5f) / 480.0f}));
  EXPECT_TRUE(snap.isInputRect({0.5f, 0.5f}));
  EXPECT_TRUE(sound.hasPlayed(AudioName::MATCH_BACK));

  stadium->gameStep = GameStep::KICK_OFF;
  showNow(screens().uiEndDown.get());
  showNow(&snap);
  EXPECT_FALSE(snap.ojChangeFormation->activeSelf());
  EXPECT_TRUE(snap.isInputRect({(left.x + left.width * 0.5f) / 800.0f, (left.y + left.height * 0.5f) / 480.0f})) << "any touch snaps a kick-off";
}

TEST_F(MatchScreensTest, AnExtraPointOffersTheConversionsAndTheMusicIsDownWhileThePlayIsChosen) {
  UISetFormation& formation = *screens().uiSetFormation;
  stadium->gameStep = GameStep::EXTRA_POINT;
  showNow(&formation);
  EXPECT_TRUE(formation.ojTitlePat->activeSelf());
  EXPECT_FALSE(formation.ojTitleTactics->activeSelf());
  EXPECT_EQ(text(formation.txtDescribeList[0]), "2 point\ncoversion Run");
  EXPECT_EQ(text(formation.txtDescribeList[2]), "Kick extra\npoint");
  // The music is turned down when the formation screen comes up, and the last volume set must be
  // the full 1.0 again once the snap screen follows.
  EXPECT_EQ(sound.volumes.back(), std::make_pair(AudioName::MATCH_BACK, UISetFormation::MUSIC_DOWN_VOLUME));
  stadium->gameStep = GameStep::NORMAL;
  showNow(screens().uiSnap.get());
  EXPECT_EQ(sound.volumes.back(), std::make_pair(AudioName::MATCH_BACK, 1.0f));
  showNow(&formation);
  EXPECT_EQ(text(formation.txtDescribeList[1]), "Pass Attack");
  press(K::Up);
  EXPECT_TRUE(formation.btPass->isClick) << "the keys stand in for the buttons";
}

// Buys one upgrade, then tries one that 1000 coins do not cover. The first takes 5000 to 1000 and
// shows 10000 as the price of the next level. The second must leave level and coins alone and open
// the store, from which Escape leads back.
TEST_F(MatchScreensTest, AnUpgradeIsPaidForAndSavedAtOnceAndTooFewCoinsOpenTheStore) {
  GameData::coins = 5000;
  showNow(screens().uiPrepare.get());
  auto* prepare = made<UIPrepare>(screens().uiPrepare);
  ASSERT_NE(prepare, nullptr);
  EXPECT_EQ(text(prepare->txtCoinList[0]), "4000");
  click(prepare->btUpgradeList[0]);
  EXPECT_EQ(UserCenter::getSkillUpgradeLevel(SkillType::SPIN), 1);
  EXPECT_EQ(GameData::coins, 1000);
  EXPECT_EQ(text(prepare->txtCoinList[0]), "10000");
  EXPECT_EQ(text(UIHeadCoin::instance->txtCoins), "1000");
  EXPECT_TRUE(sound.hasPlayed(AudioName::SKILL_UP));
  // Read back right after the click, without leaving the screen, because the purchase must not
  // wait for a later save.
  EXPECT_NE(readFile().find("1000"), std::string::npos) << "the purchase is in the file";
  click(prepare->btUpgradeList[1]);
  EXPECT_EQ(UserCenter::getSkillUpgradeLevel(SkillType::JUKE), 0);
  EXPECT_EQ(GameData::coins, 1000);
  // Going to the store is not going on to the match: the flag stays false until Return is pressed
  // at the end.
  EXPECT_FALSE(prepare->isTouchContinue);
  // Too few coins: to the store's upgrade page, and back to the same preparation.
  h->runUntil([&] { return !ui().isChangingUI; }, 200);
  EXPECT_EQ(ui().currentUI.get(), screens().uiStore.get());
  EXPECT_TRUE(screens().uiStore->isShowing());
  EXPECT_EQ(UIStoreSwiper::storeType, StoreType::UPGRADE);
  press(K::Escape);
  h->runUntil([&] { return !ui().isChangingUI; }, 200);
  EXPECT_EQ(ui().currentUI.get(), screens().uiPrepare.get());
  // Asked for again after the detour instead of using the pointer from before the store was
  // opened.
  prepare = made<UIPrepare>(screens().uiPrepare);
  ASSERT_NE(prepare, nullptr);
  EXPECT_EQ(text(prepare->txtCoinList[0]), "10000");
  for (const auto& line : newLogLines()) EXPECT_NE(line.level, eng::LogLevel::Warning) << line.text;
  press(K::Return);
  EXPECT_TRUE(prepare->isTouchContinue);
}

TEST_F(MatchScreensTest, AChampionshipsEndDialogHoldsTheButtonsUntilItIsClosed) {
  GameController::gameMode = GameMode::CHAMPIONSHIPS_KNOCK_OUT;
  // The dialog is set up before the show, which then puts it on screen. Number 2 picks the quarter
  // final text.
  UIGameOver::setDialog(true, 2);
  showNow(screens().uiGameOver.get());
  auto* over = made<UIGameOver>(screens().uiGameOver);
  EXPECT_TRUE(over->ojDialog->activeSelf());
  EXPECT_EQ(text(over->txtDialogDescribe), "Sorry, your team has been\nkicked out from quarter final.\nGood luck the next season!");
  click(over->btMenu);
  // While the dialog is open a click on the menu button has no effect. The same click counts once
  // OK has closed it.
  EXPECT_FALSE(over->btMenu->isClick);
  click(over->btOk);
  EXPECT_FALSE(over->ojDialog->activeSelf());
  EXPECT_FALSE(UIGameOver::isShowDialog);
  click(over->btMenu);
  EXPECT_TRUE(over->btMenu->isClick);
  // A number without a text must leave the dialog off even though true was passed, or an empty
  // dialog would hold the buttons.
  UIGameOver::setDialog(true, 9);
  EXPECT_FALSE(UIGameOver::isShowDialog) << "no such text";
}

TEST_F(MatchScreensTest, TheEndOfDownPromptComesAfterTwoSeconds) {
  showNow(screens().uiEndDown.get());
  UIEndDown& end = *screens().uiEndDown;
  EXPECT_FALSE(end.txtContinue->object().activeSelf());
  // Two seconds are 120 frames: after 118 the prompt is still away, and after 121 it has to be
  // there.
  h->step(118);
  EXPECT_FALSE(end.isButtonShow);
  h->step(3);
  EXPECT_TRUE(end.isButtonShow);
  EXPECT_TRUE(end.txtContinue->object().activeSelf());
}

}  // namespace
}  // namespace screens_test
