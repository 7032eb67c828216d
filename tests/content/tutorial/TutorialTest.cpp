// The lesson in the real match scene: its skip dialog and back key, its hand-over to the
// first match or to the menus, the steering and sprint lessons' rules, the snap and the
// fixed scoring kick.
#include "TutorialFixture.h"
#include "engine/animation/Animation.h"
#include "engine/scene/SceneManager.h"
#include "game/host/SceneNumbers.h"
#include "game/match/states/StadiumStates.h"
#include "game/ui/StartUIConfig.h"

namespace testing_tutorial {
namespace {

using Lesson = TutorialFixture;

// The welcome step itself continues on a tap, so a press on the skip button or on cancel could
// also be taken as a tap on the field. The step is therefore checked both while the dialog is open
// and after it closes. The closing key press shows the step could still continue, so it had not
// merely stopped responding.
TEST_F(Lesson, ATapOnTheSkipButtonOpensItsDialogAndNeverContinuesTheStep) {
  load();
  ASSERT_TRUE(inStep<TutorialWelcomeState>());
  tap(tutorial->btSkip);
  EXPECT_TRUE(tutorial->isShowDialog);
  EXPECT_TRUE(tutorial->ojSkipDialog->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "everything waits while the dialog asks";
  EXPECT_TRUE(inStep<TutorialWelcomeState>());

  tap(tutorial->btCancel);
  EXPECT_FALSE(tutorial->isShowDialog);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  // Half a second at 60 frames a second, run with the time scale back at 1. While time stood still
  // a leaked press might not have shown yet.
  harness.step(30);
  EXPECT_TRUE(inStep<TutorialWelcomeState>()) << "neither press continued the lesson";

  // The space bar taps as it does in a match.
  pressKey(eng::Key::Space);
  EXPECT_TRUE(inStep<TutorialSnapState>());
}

// Skipping must leave nothing of the lesson behind: time runs again, the stadium lets go of its
// tutorial pointer, and the stadium's state and the visible screen agree on the prepare step.
TEST_F(Lesson, SkippingBeforeTheFirstMatchHandsOverToItsPrepareScreenAndSavesThatTheLessonIsDone) {
  load();
  tap(tutorial->btSkip);
  tap(tutorial->btOK);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  ASSERT_TRUE(runUntil([] { return Tutorial::instance == nullptr; }, 5.0)) << "the lesson went";
  // The lesson can be gone while the screens are still changing, so this second wait comes before
  // the checks of what is showing.
  ASSERT_TRUE(runUntil([] { return !MatchHooks::screens().isChanging(); }, 5.0));
  EXPECT_TRUE(MatchHooks::matchScreens().isShowing(MatchScreen::PREPARE));
  EXPECT_TRUE(stadium->stateMachine.isInState(StadiumPrepareState::getInstance()));
  EXPECT_EQ(stadium->tutorial, nullptr);
  EXPECT_TRUE(savedFlag("has_start_play"));
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PreferenceStore::getInt("in_tutorial", -1), 0);
}

TEST_F(Lesson, FinishingBeforeTheFirstMatchSavesItSoTheNextMatchStartsWithoutTheLesson) {
  load(GameMode::CHAMPIONSHIPS_GROUP);
  // Jumping to the end step takes the lesson's normal way out, where the test above leaves through
  // the dialog.
  jumpTo<TutorialEndState>();
  ASSERT_TRUE(waitForPanel());
  tapTheField();
  ASSERT_TRUE(runUntil([] { return Tutorial::instance == nullptr; }, 5.0));
  ASSERT_TRUE(runUntil([] { return !MatchHooks::screens().isChanging(); }, 5.0));
  EXPECT_TRUE(MatchHooks::matchScreens().isShowing(MatchScreen::GUESS_COIN)) << "a championship match begins with the toss";
  EXPECT_TRUE(stadium->stateMachine.isInState(StadiumGuessCoinState::getInstance()));
  EXPECT_TRUE(savedFlag("has_start_play"));
  EXPECT_EQ(PreferenceStore::getInt("in_tutorial", -1), 0);

  // Built through the harness directly, without load() and its arguments, so what the finished
  // lesson left behind decides how this second match begins.
  harness.loadScene(content::kMatchScene, [](eng::Scene& s) { content::buildMatchScene(s); });
  harness.step(2);
  EXPECT_EQ(Tutorial::instance, nullptr);
  // Asserted before use, because the next line reads the state machine of the stadium that belongs
  // to the scene just loaded.
  ASSERT_NE(Stadium::instance, nullptr);
  EXPECT_TRUE(Stadium::instance->stateMachine.isInState(StadiumGuessCoinState::getInstance()));
}

// From the main menu: no skip button; the back key returns to the menu and clears the
// flag only for a player who has begun a match (a first launch keeps the lesson coming).
TEST_F(Lesson, FromTheMainMenuTheBackKeyReturnsToItAndClearsTheFlagOnlyAfterAMatch) {
  for (const bool hasStartPlay : {false, true}) {
    SCOPED_TRACE(hasStartPlay ? "a match was played" : "no match yet");
    harness.engine().scenes().registerScene(LOADING_SCENE, "Loading", [](eng::Scene& s) { s.createObject("Loading"); });
    load(GameMode::TUTORIAL, hasStartPlay);
    EXPECT_FALSE(tutorial->btSkip->object().activeInHierarchy());
    // Set to another type first, so that MAIN_MENU below can only come from the back key.
    StartUIConfig::startType = StartUIType::TEAM_VS;
    pressKey(eng::Key::Escape);
    EXPECT_EQ(GameController::nextLevel, MENU_SCENE);
    EXPECT_EQ(StartUIConfig::startType, StartUIType::MAIN_MENU);
    EXPECT_EQ(GameData::isInTutorial, !hasStartPlay);
    // With no match played, a missing key also reads as 1, which still means that the lesson comes
    // again. After a match the fallback of 1 would fail the check, so a real 0 must have been
    // stored.
    EXPECT_EQ(PreferenceStore::getInt("in_tutorial", 1), hasStartPlay ? 0 : 1);
    EXPECT_NE(harness.scene().find("Loading"), nullptr) << "the menus load";
    EXPECT_EQ(Stadium::instance, nullptr);
    // The game data and the preferences outlive the scene, so without this the first round's
    // values would reach the second.
    GameData::reset();
    PreferenceStore::deleteAll();
  }
}

TEST_F(Lesson, FinishedFromTheMainMenuItGoesBackToTheMenu) {
  harness.engine().scenes().registerScene(LOADING_SCENE, "Loading", [](eng::Scene& s) { s.createObject("Loading"); });
  load(GameMode::TUTORIAL, true);
  jumpTo<TutorialEndState>();
  ASSERT_TRUE(waitForPanel());
  tapTheField();
  // The scene is looked up afresh on each poll, since the switch replaces the active one while the
  // test waits.
  ASSERT_TRUE(runUntil([&] { return harness.scene().find("Loading") != nullptr; }, 5.0));
  EXPECT_FALSE(GameData::isInTutorial);
  EXPECT_EQ(StartUIConfig::startType, StartUIType::MAIN_MENU);
}

// Tilting one way, for as long as it takes, never ends the steering lesson; the other way
// then ends it half a second later. The phone's tilt and the steering keys count alike.
TEST_F(Lesson, TiltingToOneSideOnlyNeverEndsTheSteeringLesson) {
  // One way of steering: whether the device has a touch screen, and how a side of 1, -1 or 0 is
  // fed in from a given frame on.
  struct Case {
    const char* name;
    bool touchScreen;
    std::function<void(eng::ScriptedInput&, std::uint64_t, float)> tilt;
  };
  // For the accelerometer the side scales only the sideways part, so 1 gives 0.4, -1 gives -0.4
  // and 0 levels the phone, while the -0.9 stays. The keys pass the side on as the axis value.
  const Case cases[] = {
      {"accelerometer", true, [](eng::ScriptedInput& in, std::uint64_t f, float side) { in.acceleration(f, {0.4f * side, 0.0f, -0.9f}); }},
      {"keys", false, [](eng::ScriptedInput& in, std::uint64_t f, float side) { in.axis(f, side); }},
  };
  load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.engine().input().setTouchSupported(c.touchScreen);
    jumpTo<TutorialRunState>();
    ASSERT_TRUE(runUntil([&] { return inStep<TutorialRunSteerState>(); }, 3.0));
    // One call is enough for the whole stretch below. A positive side is the one that sets
    // isTiltLeft.
    c.tilt(harness.input(), nextFrame(), 1.0f);
    // Four seconds, eight times the half second that ends the lesson once both sides are done.
    harness.step(240);
    EXPECT_TRUE(inStep<TutorialRunSteerState>());
    EXPECT_TRUE(tutorial->isTiltLeft);
    // In the second round this also shows that entering the lesson again clears the flags, as the
    // first round had tilted both ways.
    EXPECT_FALSE(tutorial->isTiltRight);
    EXPECT_TRUE(tutorial->ojPhone->activeSelf()) << "the phone shows how";

    c.tilt(harness.input(), nextFrame(), -1.0f);
    // A third of a second, still short of the half second.
    harness.step(20);
    EXPECT_TRUE(inStep<TutorialRunSteerState>()) << "half a second passes first";
    ASSERT_TRUE(runUntil([&] { return !inStep<TutorialRunSteerState>(); }, 1.0));
    EXPECT_FALSE(tutorial->ojPhone->activeSelf());
    // Levelled again so that the next case does not start with this one's tilt still applied.
    c.tilt(harness.input(), nextFrame(), 0.0f);
    ASSERT_TRUE(runUntil([&] { return inStep<TutorialActionSpinState>(); }, 3.0)) << "the moves come next";
  }
}

TEST_F(Lesson, HoldingSprintForOneFrameStillGivesASecondOfSprint) {
  load();
  tutorial->setShowOperation(true);  // as the run lesson leaves them
  jumpTo<TutorialActionSpeedUpState>();
  // The button states are read only once the panel has stopped moving.
  ASSERT_TRUE(runUntil([&] { return !tutorial->isPanelAnimating(); }, 3.0));
  EXPECT_EQ(tutorial->btSpeedUp->state, ButtonState::Normal) << "the sprint button is offered";
  EXPECT_EQ(tutorial->btTackle->state, ButtonState::Disable);
  // The last argument holds the touch for a single frame, so any longer sprint comes from the
  // lesson and not from the finger.
  harness.input().tap(nextFrame(), centreOf(tutorial->btSpeedUp.get()), 1);
  harness.step(3);
  ASSERT_TRUE(tutorial->commands().isSpeedUp);
  // With the 3 frames above this makes 53, about 0.88 s after the tap; the 12 below bring it to
  // 65, about 1.08 s. The two checks thus close in on the one-second end from both sides.
  harness.step(50);
  EXPECT_TRUE(tutorial->commands().isSpeedUp) << "still sprinting after 0.9 s";
  harness.step(12);
  EXPECT_FALSE(tutorial->commands().isSpeedUp) << "the burst lasts a second";
  EXPECT_EQ(tutorial->btSpeedUp->state, ButtonState::Disable);
  // The next step has to follow within half a second of the sprint's end, and it brings the
  // passing play with it.
  EXPECT_TRUE(runUntil([&] { return inStep<TutorialPassState>(); }, 0.5));
  EXPECT_EQ(stadium->offensiveType, OffensiveType::PASS);
}

// A click on a move's button gives the user's player the command, takes both buttons away
// and moves on a second later; the other moves' buttons stay off meanwhile.
TEST_F(Lesson, AMoveLessonsButtonGivesTheCommandOnce) {
  load();
  tutorial->setShowOperation(true);  // as the run lesson leaves them
  jumpTo<TutorialActionSpinState>();
  ASSERT_TRUE(runUntil([&] { return !tutorial->isPanelAnimating(); }, 3.0));
  EXPECT_EQ(tutorial->btJukeLeft->state, ButtonState::Disable);
  tap(tutorial->btSpinRight);
  EXPECT_TRUE(tutorial->commands().isSpinRight);
  EXPECT_FALSE(tutorial->commands().isSpinLeft);
  EXPECT_EQ(tutorial->btSpinLeft->state, ButtonState::Disable);
  EXPECT_EQ(tutorial->btSpinRight->state, ButtonState::Disable);
  // Cleared by hand, because the second press can only be seen to do nothing if the command is
  // down beforehand.
  tutorial->commands().isSpinRight = false;
  tap(tutorial->btSpinRight);
  EXPECT_FALSE(tutorial->commands().isSpinRight) << "a second press asks for nothing";
  // The 1.2 s leaves a little room over the one-second delay.
  ASSERT_TRUE(runUntil([&] { return inStep<TutorialActionJukeState>(); }, 1.2));
  EXPECT_EQ(tutorial->btJukeLeft->state, ButtonState::Normal);
  EXPECT_EQ(tutorial->btSpinLeft->state, ButtonState::Disable);
}

TEST_F(Lesson, TheSnapLessonSnapsOnATapAndTheRunLessonFollowsTheHandOff) {
  load();
  tapTheField();
  ASSERT_TRUE(waitForPanel()) << "the snap scene is set and its panel in";
  ASSERT_NE(stadium->blueTeam, nullptr);
  EXPECT_EQ(stadium->currentCtrlTeam, stadium->blueTeam);
  ASSERT_NE(tutorial->playerUser.get(), nullptr);
  // The user's player is the one the blue team's formation names by index, not simply the first in
  // the list.
  EXPECT_EQ(tutorial->playerUser->indexInTeam, stadium->blueTeam->formation.userIndex);
  // A full second without input, to show that the snap does not come by itself.
  harness.step(60);
  EXPECT_TRUE(inStep<TutorialSnapState>()) << "the lesson waits for the tap";
  tapTheField();
  ASSERT_TRUE(runUntil([&] { return inStep<TutorialRunState>(); }, 10.0)) << "the running back took the ball";
  ASSERT_TRUE(runUntil([&] { return inStep<TutorialRunSteerState>(); }, 5.0));
  // Both teams are walked, so exactly one player object is left active on the field: the user's
  // own.
  for (Team* team : {stadium->blueTeam, stadium->redTeam})
    for (Player* p : team->players) EXPECT_EQ(p->object().activeSelf(), p == tutorial->playerUser.get()) << "the user runs alone";
  EXPECT_TRUE(tutorial->ojOperations->activeSelf());
}

TEST_F(Lesson, TheKickLessonsFlickKicksBetweenTheUprights) {
  load();
  // Continuing from the welcome step into the snap step sets up the teams that the kick needs;
  // jumping straight from load() would go without them.
  tapTheField();
  ASSERT_TRUE(waitForPanel());
  // Set by hand, since the jump leaves out the steps between the snap and the kick.
  stadium->offensiveType = OffensiveType::FIELD_GOAL;
  jumpTo<TutorialKickState>();
  ASSERT_TRUE(waitForPanel());
  EXPECT_TRUE(tutorial->ojFinger->activeSelf()) << "the finger shows the flick";
  EXPECT_EQ(stadium->gameStep, GameStep::EXTRA_POINT);
  flickUp();
  EXPECT_FALSE(tutorial->ojFinger->activeSelf());
  // The step changes only on a good kick, so reaching it stands for the ball's whole flight; eight
  // seconds allow for run-up and flight.
  ASSERT_TRUE(runUntil([&] { return inStep<TutorialKickGoodState>(); }, 8.0)) << "the kick is good";
  ASSERT_TRUE(waitForPanel());
  tapTheField();
  EXPECT_TRUE(inStep<TutorialNoPuntState>());
}

// The user runs straight at the quarterback by himself; within reach both stand still until
// the tackle button is pressed, and then the quarterback goes down whatever the dive does.
TEST_F(Lesson, TheTackleLessonWaitsForTheButtonAndBringsTheQuarterbackDown) {
  load();
  tapTheField();
  ASSERT_TRUE(waitForPanel()) << "the snap scene made the teams";
  // Also set by hand before the jump, because the earlier steps of the lesson are passed over.
  tutorial->commands().isTackleTutorial = true;
  jumpTo<TutorialTacklePrepareState>();
  Player* user = tutorial->playerUser.get();
  Player* qb = tutorial->playerQB.get();
  ASSERT_NE(user, nullptr);
  ASSERT_NE(qb, nullptr);
  // The sides are swapped here: control has gone to the red team, so that the user defends against
  // a quarterback with the ball.
  EXPECT_EQ(stadium->currentCtrlTeam, stadium->redTeam);
  EXPECT_TRUE(qb->isHoldBall());
  ASSERT_TRUE(runUntil([&] { return inStep<TutorialTackleState>(); }, 15.0)) << "the user closed in by himself";
  // The tackle step must not begin before the two are closer than the prepare step's own limit.
  EXPECT_LT(glm::length(qb->transform().position() - user->transform().position()), TutorialTacklePrepareState::TACKLE_DISTANCE);
  // Two seconds without a press. Both speeds must still be exactly zero, so neither player drifts
  // while the lesson waits.
  harness.step(120);
  EXPECT_EQ(user->speed, 0.0f) << "both wait for the button";
  EXPECT_EQ(qb->speed, 0.0f);
  EXPECT_EQ(tutorial->btTackle->state, ButtonState::Normal);
  tap(tutorial->btTackle);
  // Watches the quarterback's own state instead of the dive, so the test holds wherever the dive
  // lands.
  ASSERT_TRUE(runUntil([&] { return qb->getPlayerState() == PlayerState::TRIP; }, 1.0)) << "the quarterback goes down";
  ASSERT_TRUE(runUntil([&] { return inStep<TutorialEndState>(); }, 3.0));
  EXPECT_FALSE(tutorial->ojOperations->activeSelf());
}

// The receiver waits ten metres ahead, his marker behind him, until the flick; the pass
// goes to him and his catch ends the lesson with everyone standing.
TEST_F(Lesson, ThePassLessonsFlickReachesTheLessonsReceiver) {
  load();
  tapTheField();
  ASSERT_TRUE(waitForPanel());
  stadium->offensiveType = OffensiveType::PASS;
  jumpTo<TutorialPassState>();
  ASSERT_TRUE(waitForPanel());
  Player* user = tutorial->playerUser.get();
  Player* receiver = tutorial->playerReciver.get();
  Player* marker = tutorial->playerManMark.get();
  ASSERT_NE(receiver, nullptr);
  ASSERT_NE(marker, nullptr);
  EXPECT_NE(receiver, user);
  EXPECT_EQ(stadium->tutorial->designatedReceiver(), receiver);
  // The lead is measured along z, to within a centimetre.
  EXPECT_NEAR(receiver->transform().position().z - user->transform().position().z, 10.0f, 0.01f);
  // The component is switched off here, not the object, so he can be seen but does not act.
  EXPECT_FALSE(receiver->enabled()) << "he waits for the flick";
  EXPECT_TRUE(tutorial->ojFinger->activeSelf());
  flickUp();
  ASSERT_TRUE(runUntil([&] { return inStep<TutorialPassGreatState>(); }, 8.0)) << "the receiver caught it";
  EXPECT_TRUE(receiver->isHoldBall());
  // With the catch made, the team may not throw again.
  EXPECT_FALSE(stadium->blueTeam->canPass);
  for (Team* team : {stadium->blueTeam, stadium->redTeam})
    for (Player* p : team->players) EXPECT_FALSE(p->enabled()) << "everyone stands for the panel";
}

}  // namespace
}  // namespace testing_tutorial
