// The match states as a person meets them: the opening kick-off, the snap, the end of the
// down, pauses, half time and the last play of a match.
#include "content/ui/LoadingScene.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "game/championship/ChampionshipsController.h"
#include "game/core/TimeScale.h"
#include "game/host/SceneNumbers.h"
#include "game/match/GameDataProgressStore.h"
#include "game/match/MatchProgressStore.h"
#include "game/match/MessageDispatcher.h"
#include "game/players/PlayEndMessages.h"
#include "game/players/Player.h"
#include "game/players/roles/KickRoles.h"
#include "game/players/roles/SnapRoles.h"
#include "game/presentation/CameraController.h"
#include "game/progress/GameItem.h"
#include "game/screens/match/UIGuessCoin.h"
#include "game/team/FormationController.h"
#include "game/ui/StartUIConfig.h"
#include "tests/content/match/MatchFlowFixture.h"

namespace testing_match_flow {
namespace {

using MT = MessageType;

class MatchStates : public MatchFlowFixture {};

// False covers three cases: no kicker, a kicker whose role is not a KickRole (the cast gives
// null), and a kick already under way.
bool kickerWaits(const Team& kicking) {
  const auto* kick = kicking.ballKicker ? dynamic_cast<const KickRole*>(kicking.ballKicker->currentRole.get()) : nullptr;
  return kick && kick->stateMachine.isInState(KickReadyState::getInstance());
}

// In this mode the play stays at the snap until the user acts, and toLivePlay() then has to get it
// going from that same wait.
TEST_F(MatchStates, AQuickMatchsOpeningKickOffWaitsForATap) {
  load();
  toOpeningKickOff();
  EXPECT_EQ(stadium->gameStep, GameStep::KICK_OFF);
  // Six seconds is longer than the four-second count-down of the championship test below, so a
  // count-down wrongly running here would have snapped by now.
  harness.runFor(6.0);
  EXPECT_TRUE(inState(StadiumSnapState::getInstance()));
  EXPECT_TRUE(kickerWaits(*stadium->redTeam));
  toLivePlay();
}

// Takes the long way into a championship match: coin toss, prepare screen, then a kick-off that
// nobody taps. The mode and the opponent are chosen before load().
TEST_F(MatchStates, AChampionshipsOpeningKickOffSnapsWhenTheCountDownEnds) {
  GameData::init();
  ChampionshipsController::init();
  ChampionshipsController::startNewChampionships();
  GameController::gameMode = GameMode::CHAMPIONSHIPS_GROUP;
  GameController::userOpponetTeam = ChampionshipsController::getCurrentUserOpponent()->name;
  load();
  waitForTheCurtain();
  ASSERT_TRUE(inState(StadiumGuessCoinState::getInstance()));
  tapButton(MatchButton::COIN_HELMET);
  // The buttons of the next step depend on the result, so the coin has to come to rest first.
  ASSERT_TRUE(runUntil([&] { return UIGuessCoin::coinState == UIGuessCoin::CoinState::STOP; }, 8.0));
  // Both outcomes of the toss must be playable. A right guess offers the choice to receive, a
  // wrong one only the button that moves on.
  tapButton(UIGuessCoin::selectResult == UIGuessCoin::rotateResult ? MatchButton::COIN_RECEIVE : MatchButton::COIN_NEXT);
  ASSERT_TRUE(waitForState(StadiumPrepareState::getInstance(), 2.0));
  waitForTheCurtain();
  tapButton(MatchButton::PREPARE_PLAY);
  waitForTheCurtain();
  // Read after the curtain has gone, so that the curtain's own time is not counted as part of the
  // count-down.
  const float countDownStarts = eng::Time::time();
  ASSERT_TRUE(waitForState(StadiumGameOnState::getInstance(), 8.0));
  // Nobody tapped: the count-down's end snapped, and the kick flew 0.73 s later.
  EXPECT_NEAR(eng::Time::time() - countDownStarts, 4.0f + KickRole::KICK_CONTACT_TIME, 0.1f);
  // The match in progress is saved from the first kick-off on.
  EXPECT_TRUE(GameData::hasSavedProgress);
}

// A tap on the field snaps the ball, so a tap on a button of the same screen must be used up by
// the button. The formation has to change while the snap receiver goes on waiting.
TEST_F(MatchStates, ATapOnTheSnapScreensOwnControlsDoesNotSnapTheUsersPlay) {
  load();
  toOpeningKickOff();
  toLivePlay();
  nextDown();
  ASSERT_TRUE(inState(StadiumSetFormationState::getInstance()));
  tapButton(MatchButton::FORMATION_RUN);
  ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
  const int before = FormationController::choosedFormationIndex_run;
  tapButton(MatchButton::SNAP_CHANGE_RIGHT);
  // Leaves a second for a snap to show itself, in case the tap also got through to the field.
  harness.runFor(1.0);
  EXPECT_TRUE(inState(StadiumSnapState::getInstance()));
  // The choice wraps round: from the last run formation, a step to the right gives index 0.
  EXPECT_EQ(FormationController::choosedFormationIndex_run, (before + 1) % FormationController::FORMATION_COUNT_RUN);
  // The stadium's state alone would not prove it, so the receiver's own state machine is asked as
  // well.
  const auto* snapper = dynamic_cast<const SnapReceiveRole*>(stadium->blueTeam->snapReceiver->currentRole.get());
  ASSERT_NE(snapper, nullptr);
  EXPECT_TRUE(snapper->stateMachine.isInState(SnapReciveReadyState::getInstance()));
  toLivePlay();
}

// One player is moved out of his place before the pause. If resuming lined the teams up again, he
// would jump back and the position check would fail.
TEST_F(MatchStates, PausingAtTheSnapAndResumingKeepsTheLineUp) {
  load();
  toOpeningKickOff();
  Player* moved = stadium->redTeam->players[2];
  const eng::Vec3 aside = moved->transform().position() + eng::Vec3{1.5f, 0.0f, 0.0f};
  moved->transform().setPosition(aside);
  pressKey(eng::Key::Escape);
  ASSERT_TRUE(inState(StadiumPauseState::getInstance()));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  tapButton(MatchButton::PAUSE_RESUME);
  ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
  EXPECT_EQ(screens->currentScreen(), MatchScreen::SNAP);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  // Compared exactly, since neither the pause nor the resume may move him at all.
  EXPECT_EQ(moved->transform().position(), aside);
  EXPECT_TRUE(kickerWaits(*stadium->redTeam));
  toLivePlay();
}

// Plays four downs in one match, each ended by a different message, and listens for the two crowd
// sounds after each.
TEST_F(MatchStates, HowAPlayEndsDecidesTheCrowdsSound) {
  struct Case {
    MessageType end;
    // Empty means that neither of the two sounds may be heard.
    std::optional<AudioName> sound;
  };
  const Case cases[] = {{MT::MSG_GOAL, AudioName::BOOING},
                        {MT::MSG_TACKLED, AudioName::BOOING},
                        {MT::MSG_TOUCH_DOWN, AudioName::TOUCHDOWN},
                        {MT::MSG_BALL_OFF_GROUND, std::nullopt}};
  load();
  toOpeningKickOff();
  for (const Case& c : cases) {
    toLivePlay();
    // Cleared once the play is live, so that only what the end of this play sets off is counted.
    sounds.played.clear();
    Player* carrier = stadium->blueTeam->players[3];
    if (c.end == MT::MSG_TACKLED)
      broadcastTackled(carrier);
    else
      MessageDispatcher::broadcastMessage(c.end == MT::MSG_TOUCH_DOWN ? carrier : nullptr, MessageSendTarget::ALL, c.end);
    // The state is checked with no wait after the message, so the stadium has to act on it during
    // the broadcast itself.
    EXPECT_TRUE(inState(StadiumEndDownState::getInstance())) << messageTypeName(c.end);
    // An empty optional equals no sound, so for the ball off the ground both comparisons are false
    // and both sounds must be absent.
    EXPECT_EQ(sounds.heard(AudioName::BOOING), c.sound == AudioName::BOOING) << messageTypeName(c.end);
    EXPECT_EQ(sounds.heard(AudioName::TOUCHDOWN), c.sound == AudioName::TOUCHDOWN) << messageTypeName(c.end);
    // Back to a kick-off for the next case.
    stadium->gameStep = GameStep::KICK_OFF;
    nextDown();
    // Some ends still lead to the formation screen. Choosing a run there brings the match to the
    // snap, which toLivePlay() needs at the top of the loop.
    if (inState(StadiumSetFormationState::getInstance())) {
      tapButton(MatchButton::FORMATION_RUN);
      waitForTheCurtain();
    }
  }
}

// A fall's end shot opens a second after the fall and may outlive the end-of-down screen;
// the next play is watched through the match camera all the same (who is seen may dive).
TEST_F(MatchStates, AnEndShotLeftOpenAfterTheEndOfTheDownClosesForTheNextPlay) {
  load();
  toOpeningKickOff();
  toLivePlay();
  broadcastTackled(stadium->blueTeam->kickOffReceiver);
  nextDown();
  ASSERT_TRUE(inState(StadiumSetFormationState::getInstance()));
  CameraController* camera = CameraController::instance;
  ASSERT_NE(camera, nullptr);
  // Opened by hand once the formation screen is up, which sets up the late case directly instead
  // of relying on the timing of a real fall.
  camera->openEndCamera(EndCameraType::TACKLE_LEFT, stadium->blueTeam->players[0]->transform());
  // The end shot switches the match camera's rig off. Without this check the test could pass with
  // no shot ever open.
  ASSERT_FALSE(camera->rig.get()->activeInHierarchy());
  tapButton(MatchButton::FORMATION_RUN);
  ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
  // Both halves matter: the match camera must be on again and the end camera off, or the next play
  // would be seen from the wrong place.
  EXPECT_TRUE(camera->rig.get()->activeInHierarchy());
  EXPECT_FALSE(camera->ojEndCamera.get()->activeInHierarchy());
}

TEST_F(MatchStates, HalfTimeGivesTheKickOffToTheSideThatKickedOffFirst) {
  // Set before load(), because the sides of the opening kick-off are settled from it while the
  // match starts.
  GameController::isQuickGameUserOffensiveFirst = true;
  load();
  toOpeningKickOff();
  ASSERT_TRUE(stadium->blueTeam->isOffensive);  // the user's side receives first
  toLivePlay();
  // Puts the match at the very end of the second quarter, so that half time follows this one play.
  stadium->clock->currenQuarter = 2;
  stadium->clock->timeStep = 0.05f;
  // The quarter runs out during the return, and the returner is brought down (a return may
  // also go all the way, and a try needs the user's choice).
  ASSERT_TRUE(runUntil([&] { return stadium->clock->isQuarterOver(); }, 5.0));
  broadcastTackled(stadium->blueTeam->kickOffReceiver);
  ASSERT_TRUE(waitForState(StadiumHalftimeState::getInstance(), 30.0));
  waitForTheCurtain();
  tapButton(MatchButton::HALFTIME_RESUME);
  ASSERT_TRUE(inState(StadiumSnapState::getInstance()));
  EXPECT_EQ(stadium->gameStep, GameStep::KICK_OFF);
  EXPECT_EQ(stadium->clock->currenQuarter, 3);
  // Blue received the opening kick-off, so red kicked it. After half time the roles swap and red
  // is the side in possession.
  EXPECT_EQ(stadium->currentCtrlTeam, stadium->redTeam);
  EXPECT_TRUE(stadium->redTeam->isOffensive);
  EXPECT_FALSE(stadium->blueTeam->isOffensive);
}

// Time runs out first and the touchdown comes after, so the clock already says the game is over
// while one try is still owed.
TEST_F(MatchStates, ATouchdownAsTheLastQuarterExpiresIsFollowedByItsTryWithoutTheClock) {
  load();
  toOpeningKickOff();
  toLivePlay();
  stadium->clock->currenQuarter = 4;
  stadium->clock->timeStep = 0.02f;
  // Two frames are enough to use up the 0.02 s left.
  harness.step(2);
  ASSERT_TRUE(stadium->clock->isGameOver());
  broadcastTouchDown(stadium->blueTeam->players[3]);
  ASSERT_TRUE(inState(StadiumEndDownState::getInstance()));
  EXPECT_EQ(stadium->gameStep, GameStep::EXTRA_POINT);
  // Goes past the time after which the end-of-down screen takes a tap, so that the tap below
  // counts. It also gives a wrong early end of the match the chance to show.
  harness.runFor(StadiumEndDownState::READY_TOUCH_WAIT + 0.5);
  EXPECT_TRUE(inState(StadiumEndDownState::getInstance()));  // not over: the try comes first
  tapTheField();
  waitForTheCurtain();
  ASSERT_TRUE(inState(StadiumSetFormationState::getInstance()));
  tapButton(MatchButton::FORMATION_KICK);
  // Kept to be compared exactly after the kick: the try may not use any match time.
  const float clock = stadium->clock->timeStep;
  flickUp();
  ASSERT_TRUE(waitForState(StadiumGameOnState::getInstance(), 3.0));
  ASSERT_TRUE(waitForState(StadiumEndDownState::getInstance(), 10.0));
  EXPECT_EQ(stadium->clock->timeStep, clock);
  // The step moves on to a kick-off as after any try, yet that kick-off is never played, because
  // the game-over state follows without a tap.
  EXPECT_EQ(stadium->gameStep, GameStep::KICK_OFF);
  ASSERT_TRUE(waitForState(StadiumGameOverState::getInstance(), 3.0));
  // The touchdown alone puts the user's side ahead, so the test does not need to know whether the
  // kick was good.
  EXPECT_EQ(stadium->matchResult, MatchReulstType::Win);
}

TEST_F(MatchStates, LosingFocusInPlayPausesAtOnceAndTheMatchGoesOnAfter) {
  load();
  toOpeningKickOff();
  // While a curtain runs no play is on: nothing pauses.
  harness.input().at(nextFrame(), eng::InputEvent::focus(false));
  // The event is queued for the coming frame and takes effect only when that frame is stepped.
  harness.step();
  EXPECT_FALSE(stadium->isGamePause);
  // Focus is given back before the play, so that the loss further down is a real change from
  // focused to unfocused.
  harness.input().at(nextFrame(), eng::InputEvent::focus(true));
  toLivePlay();
  harness.input().at(nextFrame(), eng::InputEvent::focus(false));
  harness.step();
  ASSERT_TRUE(inState(StadiumPauseState::getInstance()));
  EXPECT_EQ(screens->currentScreen(), MatchScreen::PAUSE);
  // The pause has to appear without a curtain. A curtain runs on game time, which has just
  // stopped, and would never finish.
  EXPECT_FALSE(MatchHooks::screens().isChanging());
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  // Coming back while paused changes nothing.
  harness.input().at(nextFrame(), eng::InputEvent::focus(true));
  harness.step();
  EXPECT_TRUE(inState(StadiumPauseState::getInstance()));
  tapButton(MatchButton::PAUSE_RESUME);
  EXPECT_TRUE(inState(StadiumGameOnState::getInstance()));
  EXPECT_EQ(screens->currentScreen(), MatchScreen::PLAYING);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  // Proves that the play was only held: it runs on to an end of its own.
  EXPECT_TRUE(waitForState(StadiumEndDownState::getInstance(), 60.0));
}

// Two things set the time scale here, the item and the pause. The pause must win while it lasts,
// and the resume must not bring back a slow motion that has run out meanwhile.
TEST_F(MatchStates, SlowMotionEndsWhileThePauseHoldsTheGameStill) {
  GameData::init();
  GameData::isSlowMotionEquiped = true;
  // Exactly one item, so that using it leaves none and its button disappears.
  GameData::itemCountList[static_cast<std::size_t>(GameItem::Type::SLOW_MOTION)] = 1;
  load();
  toOpeningKickOff();
  toLivePlay();
  tapButton(MatchButton::PLAYING_SLOW_MOTION);
  EXPECT_EQ(eng::Time::timeScale(), TimeScale::kSlowMotion);
  EXPECT_FALSE(screens->buttonRect(MatchButton::PLAYING_SLOW_MOTION));  // none left
  pressKey(eng::Key::Escape);
  ASSERT_TRUE(inState(StadiumPauseState::getInstance()));
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  // The item's time passes although game time stands still, so it runs out in the middle of the
  // pause.
  harness.runFor(GameItem::TIME_SLOW_MOTION + 0.5);
  EXPECT_FALSE(GameItem::isItemUsing(GameItem::Type::SLOW_MOTION));
  // The end of the item normally puts the scale back to 1, which would set the game moving behind
  // the pause screen.
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  tapButton(MatchButton::PAUSE_RESUME);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(MatchStates, ADamagedSavedMatchResumesPausedAndPlaysOn) {
  GameData::init();
  // What a damaged save file could hold for the match in progress.
  MatchProgress p;
  // Each value below is out of its range except the opponent's score and the possession, so each
  // has to be brought back to something playable on loading.
  p.hasSavedProgress = true;
  p.currentTime = 99999;
  p.userScore = -7;
  p.opponentScore = 12;
  p.isUserOffensive = true;
  p.downCount = 9;
  p.scrimmageLine = 900;
  p.targetLine = -900;
  p.currentGameStep = 7;
  p.userRunYards = -40;
  // Stored before load(), since the match picks up its progress while it starts.
  GameDataProgressStore::shared().store(p);
  ChampionshipsController::init();
  ChampionshipsController::startNewChampionships();
  GameController::gameMode = GameMode::CHAMPIONSHIPS_GROUP;
  load();
  harness.step();
  ASSERT_TRUE(inState(StadiumPauseState::getInstance()));
  EXPECT_EQ(screens->currentScreen(), MatchScreen::PAUSE);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  // Traced from the values above: a score of -7 becomes 0, down 9 becomes 1, step 7 becomes a
  // normal down and the huge time lands in quarter 4.
  EXPECT_EQ(stadium->blueTeam->score, 0);
  EXPECT_EQ(stadium->downCount, 1);
  EXPECT_EQ(stadium->gameStep, GameStep::NORMAL);
  EXPECT_EQ(stadium->clock->currenQuarter, 4);
  // The saved line of 900 lies far outside the field, so only the fact that it is now inside is
  // checked, not an exact place.
  EXPECT_TRUE(stadium->isInStadium({0.0f, 0.0f, stadium->scrimmageLine}));
  tapButton(MatchButton::PAUSE_RESUME);
  ASSERT_TRUE(inState(StadiumSetFormationState::getInstance()));
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  tapButton(MatchButton::FORMATION_RUN);
  toLivePlay();
  EXPECT_TRUE(waitForState(StadiumEndDownState::getInstance(), 60.0));
}

TEST_F(MatchStates, TheMenuButtonOfThePauseFadesOutThroughTheLoadingSceneToTheMainMenu) {
  eng::SceneManager& scenes = harness.engine().scenes();
  // The menu needs no content here, only an index that the scene manager can make active.
  scenes.registerScene(MENU_SCENE, "Menu", [](eng::Scene& s) { s.createObject("Menus"); });
  content::ui::registerLoadingScene(scenes);
  load();
  toOpeningKickOff();
  pressKey(eng::Key::Escape);
  tapButton(MatchButton::PAUSE_MENU);
  // The target is known as soon as the button is tapped, while the match scene is still the active
  // one.
  EXPECT_EQ(MatchHooks::screens().sceneFadingTo(), MENU_SCENE);
  EXPECT_EQ(StartUIConfig::startType, StartUIType::MAIN_MENU);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f) << "the fade runs on game time";
  ASSERT_TRUE(runUntil([&] { return scenes.activeIndex() == MENU_SCENE; }, 3.0));
  // The stadium must clear its global pointer when its scene goes, or later code would reach a
  // destroyed match.
  EXPECT_EQ(Stadium::instance, nullptr);
}

}  // namespace
}  // namespace testing_match_flow
