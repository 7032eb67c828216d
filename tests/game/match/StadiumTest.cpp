/*
 * Checks the rules of a match as the stadium applies them: field edges, scrimmage and target
 * lines, scoring, pausing, the choice of state and the computer's choice of play. The tests work
 * on the fixture's stadium with its two teams, blue for the user attacking towards +z and red
 * towards -z. A rule test usually sets up a play with startPlay, pushes a message in through
 * deliver, then reads the fields of the stadium and teams. Screens and field markers are replaced
 * by recording hooks that are registered inside a test. Game mode, demo flag, item counts and time
 * scale are static rather than stadium members, so setting them reaches beyond the one object.
 */
#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/match/MatchField.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

// Metres in a yard. Field positions are in metres while the rules speak of yards, so yard counts
// are multiplied by this.
constexpr float YD = 0.9144f;

class StadiumRules : public MatchFixture {};

// A default-constructed Stadium keeps the small built-in field, whereas the fixture's stadium has
// already taken the MatchField sizes. Both are checked so that a change to one set of numbers is
// not mistaken for the other.
TEST_F(StadiumRules, ConstructorKeepsTheBuiltInFieldAndTheMatchFieldIsLarger) {
  Stadium defaults;
  EXPECT_FLOAT_EQ(defaults.boundry.x, -18.3f);
  EXPECT_FLOAT_EQ(defaults.boundry.height, 91.4f);
  EXPECT_FLOAT_EQ(defaults.forwardGoalLine(), 36.6f);
  EXPECT_NEAR(defaults.backGoalLine(), -36.6f, 1e-5f);
  EXPECT_EQ(defaults.downCount, 1);
  EXPECT_EQ(defaults.gameStep, GameStep::KICK_OFF);
  EXPECT_TRUE(defaults.isUserFirstOffensive);

  EXPECT_FLOAT_EQ(stadium->forwardGoalLine(), MatchField::GOAL_LINE);
  EXPECT_NEAR(stadium->backGoalLine(), -MatchField::GOAL_LINE, 1e-5f);
  EXPECT_FLOAT_EQ(stadium->boundry.xMax(), MatchField::SIDELINE);
  EXPECT_FLOAT_EQ(stadium->boundry.yMax(), MatchField::END_LINE);
  // The extra-point spot and the widest kick-off spot are inside the field of play.
  EXPECT_LT(blue->getExtraPointScrimmageLine(), stadium->forwardGoalLine());
  // 22 yards is about 20.12 m, farther from the centre than the built-in side edge at 18.3, so
  // this spot needs the larger field.
  EXPECT_TRUE(stadium->isInStadium({22 * YD, 0, 0}));
}

// A point exactly on an edge counts as inside, and 0.01 beyond it is out. Height plays no part:
// the end zone accepts a point 5 m up.
TEST_F(StadiumRules, RectanglesIncludeTheirEdges) {
  EXPECT_TRUE(stadium->isInStadium({MatchField::SIDELINE, 0, -MatchField::END_LINE}));
  EXPECT_FALSE(stadium->isInStadium({MatchField::SIDELINE + 0.01f, 0, 0}));
  EXPECT_TRUE(stadium->isInEndZone(stadium->endZoneForward, {0, 5, MatchField::GOAL_LINE}));
  EXPECT_FALSE(stadium->isInEndZone(stadium->endZoneForward, {0, 0, MatchField::GOAL_LINE - 0.01f}));
  EXPECT_TRUE(stadium->isInEndZone(stadium->endZoneBack, {0, 0, -50}));
}

TEST_F(StadiumRules, CarrierOutOfBoundsOnTheBuiltInFieldIsKeptAYardOffTheGoal) {
  Stadium defaults;
  // The built-in rectangles are put back on the fixture's stadium, which has teams and can take
  // messages. All three must change together, because the goal line and the bounds have to belong
  // to the same field.
  stadium->boundry = defaults.boundry;
  stadium->endZoneBack = defaults.endZoneBack;
  stadium->endZoneForward = defaults.endZoneForward;
  startPlay(GameStep::NORMAL, OffensiveType::RUN, true, 30, 1);
  deliver(MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY, Side::OFFENCE, 36.0f);
  // The carrier leaves at 36.0, less than a yard short of the goal line at 36.6, so the next play
  // starts at 36.6 - 0.9144 = 35.6856 instead of at the spot where he went out.
  EXPECT_NEAR(stadium->scrimmageLine, 35.6856f, 1e-4f);
  EXPECT_EQ(stadium->downCount, 2);
}

TEST_F(StadiumRules, TargetLineIsTheCentreLineThenTheEndZone) {
  struct Case {
    bool blueHasBall;
    float z;
    float target;
  };
  // The two sides mirror each other except on the centre line itself: from exactly 0 blue still
  // has 0 as its target, while red already aims for the end zone at -45.82.
  for (const Case& k : {Case{true, -10, 0}, Case{true, 0, 0}, Case{true, 0.01f, 45.82f}, Case{false, 10, 0},
                        Case{false, 0, -45.82f}, Case{false, -0.01f, -45.82f}}) {
    stadium->currentCtrlTeam = k.blueHasBall ? blue : red;
    stadium->scrimmageLine = k.z;
    stadium->setTargetLine();
    EXPECT_NEAR(stadium->targetLine, k.target, 1e-4f) << k.blueHasBall << " " << k.z;
  }
}

TEST_F(StadiumRules, MatchResult) {
  struct Case {
    GameMode mode;
    int blueScore, redScore;
    MatchReulstType result;
  };
  // The result is seen from blue's side. A level score is a draw in a quick game or a group match,
  // but a knock-out needs a winner, so 6:6 there counts as a win for blue.
  for (const Case& k : {Case{GameMode::QUICK_GAME, 7, 3, MatchReulstType::Win},
                        Case{GameMode::QUICK_GAME, 3, 7, MatchReulstType::Lose},
                        Case{GameMode::QUICK_GAME, 3, 3, MatchReulstType::Planish},
                        Case{GameMode::CHAMPIONSHIPS_GROUP, 0, 0, MatchReulstType::Planish},
                        Case{GameMode::CHAMPIONSHIPS_KNOCK_OUT, 6, 6, MatchReulstType::Win},
                        Case{GameMode::CHAMPIONSHIPS_KNOCK_OUT, 2, 6, MatchReulstType::Lose}}) {
    GameController::gameMode = k.mode;
    blue->score = k.blueScore;
    red->score = k.redScore;
    stadium->calculateMatchResult();
    EXPECT_EQ(stadium->matchResult, k.result) << k.blueScore << ":" << k.redScore;
  }
}

// Red scores first and blue second. The flag must still be false after blue's goal, which shows
// that only the opening score decides it.
TEST_F(StadiumRules, FirstScoreIsCreditedToTheScorer) {
  // A field goal from the first play of the match.
  startPlay(GameStep::NORMAL, OffensiveType::FIELD_GOAL, false, -20, 1);
  deliver(MessageType::MSG_GOAL);
  EXPECT_FALSE(stadium->isUserFirstScore);
  // Points after the first never change it.
  startPlay(GameStep::NORMAL, OffensiveType::FIELD_GOAL, true, 20, 4);
  deliver(MessageType::MSG_GOAL);
  EXPECT_FALSE(stadium->isUserFirstScore);
}

TEST_F(StadiumRules, ASafetyAsTheFirstScoreIsCreditedToTheDefence) {
  startPlay(GameStep::NORMAL, OffensiveType::RUN, false, 40, 1);
  // Red attacks towards -z, so z = 47 lies behind the goal line it defends. Being tackled there
  // gives blue two points although red had the ball, and the first score follows the points, not
  // possession.
  deliver(MessageType::MSG_TACKLED, Side::OFFENCE, 47);
  EXPECT_EQ(blue->score, 2);
  EXPECT_TRUE(stadium->isUserFirstScore);
}

TEST_F(StadiumRules, PauseFreezesTimeAndThePlayers) {
  stadium->pause();
  EXPECT_TRUE(stadium->isGamePause);
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  for (Team* t : {blue, red})
    for (Player* p : t->players) EXPECT_TRUE(p->isPaused);
  stadium->exitPause();
  EXPECT_FALSE(stadium->isGamePause);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_FALSE(blue->players[0]->isPaused);
}

// Leaving a pause must bring back the scale that slow motion had set. Going straight to 1 would
// end the effect early.
TEST_F(StadiumRules, PauseDuringSlowMotionResumesInSlowMotion) {
  TimeScale::setSlowMotion(true);
  stadium->pause();
  stadium->exitPause();
  EXPECT_EQ(eng::Time::timeScale(), TimeScale::kSlowMotion);
}

// Stands in for the screens and records the calls, so a test can check which screen was asked for
// without showing one.
class RecordingScreens : public ScreensHook {
 public:
  void startWithTeamVersus() override { ++teamVersus; }
  void fadeToNextScene(int level) override { fades.push_back(level); }
  int teamVersus = 0;
  std::vector<int> fades;
};

// Takes the place of a real match state and keeps the messages it hears in order, which shows what
// the stadium passes on to its state machine.
class CountingState : public State<Stadium> {
 public:
  void enter(Stadium&) override { ++entered; }
  void onMessage(Stadium&, const Telegram& t) override { heard.push_back(t.message); }
  int entered = 0;
  std::vector<MessageType> heard;
};

TEST_F(StadiumRules, RestartOpensTheMatchUpScreenThroughTheMainMenuState) {
  RecordingScreens screens;
  // Declared after the recorder so that it is destroyed first, and the hook is never left
  // registered to an object that is already gone.
  const HookRegistration<ScreensHook> registration(screens);
  stadium->restart();
  EXPECT_EQ(screens.teamVersus, 1);
  EXPECT_EQ(screens.fades, (std::vector<int>{0}));
  EXPECT_TRUE(stadium->stateMachine.isInState(StadiumToMainMenuState::getInstance()));
  EXPECT_EQ(stadium->currentStateText, "State: To Main Menu");
}

TEST_F(StadiumRules, FirstStateByMode) {
  stadium->initState();
  EXPECT_TRUE(stadium->stateMachine.isInState(StadiumPrepareState::getInstance()));
  // Only the mode differs between the two calls: the knock-out opens with the coin toss, the
  // fixture's mode with the prepare state. The second initState also shows that a running state
  // can be replaced.
  GameController::gameMode = GameMode::CHAMPIONSHIPS_KNOCK_OUT;
  stadium->initState();
  EXPECT_TRUE(stadium->stateMachine.isInState(StadiumGuessCoinState::getInstance()));
}

TEST_F(StadiumRules, ScreenChangesAndPlayMessagesReachTheStatesUnlessDemo) {
  CountingState state;
  stadium->stateMachine.initState(&state);
  stadium->onChangeEnter();
  stadium->onChangeHalf();
  stadium->onChangeExit();
  // The flag goes up after the three screen changes and before the ball message. The expected list
  // ends at the third entry, so in a demo the play message must not reach the state.
  GameController::isDemo = true;
  deliver(MessageType::MSG_BALL_OFF_GROUND);
  EXPECT_EQ(state.heard, (std::vector<MessageType>{MessageType::MSG_UI_CHANGE_ENTER, MessageType::MSG_UI_CHANGE_HALF,
                                                   MessageType::MSG_UI_CHANGE_EXIT}));
}

class RecordingMarkers : public FieldMarkersHook {
 public:
  void init() override { ++inits; }
  int inits = 0;
};

// The teams exist before the test body runs, so the call below is a repeat. It must reuse the same
// Team and Player objects, since pointers to them are held elsewhere, and refresh only what
// depends on who starts with the ball.
TEST_F(StadiumRules, CreateTeamsSetsUpBothSidesOnceAndTellsTheMarkers) {
  RecordingMarkers markers;
  const HookRegistration<FieldMarkersHook> registration(markers);
  EXPECT_EQ(blue->object().name(), "BlueTeam");
  EXPECT_EQ(red->object().name(), "RedTeam");
  EXPECT_EQ(blue->teamName, TeamName::Team03);
  EXPECT_EQ(red->teamName, GameController::userOpponetTeam);
  EXPECT_EQ(blue->attackDirection, AttackDirection::FORWARD);
  EXPECT_EQ(red->attackDirection, AttackDirection::BACK);
  EXPECT_TRUE(blue->isUserTeam);
  EXPECT_FALSE(red->isUserTeam);
  EXPECT_EQ(blue->opponent, red);
  EXPECT_EQ(red->opponent, blue);

  Player* firstBlue = blue->players[0];
  stadium->isUserFirstOffensive = false;
  stadium->createTeams();
  EXPECT_EQ(stadium->blueTeam, blue);
  EXPECT_EQ(blue->players[0], firstBlue);
  EXPECT_FALSE(blue->isOffensive);
  EXPECT_TRUE(red->isOffensive);
  // The recorder was registered after the fixture's own setup, so it counts only the repeated
  // call. The totals below, two teams and twelve players, would grow if that call created anything
  // anew.
  EXPECT_EQ(markers.inits, 1);
  EXPECT_EQ(harness.scene().findComponents<Team>().size(), 2u);
  EXPECT_EQ(harness.scene().findComponents<Player>().size(), 12u);
}

TEST_F(StadiumRules, ComputerPlayChoice) {
  auto choiceAt = [&](int down, float yardsToGoal) {
    stadium->gameStep = GameStep::NORMAL;
    stadium->downCount = down;
    // Red attacks the goal line at -GOAL_LINE, so its distance to go is added to that line: 5
    // yards puts the ball 4.572 m in front of it.
    stadium->scrimmageLine = -MatchField::GOAL_LINE + yardsToGoal * YD;
    return red->decisionOffensiveType();
  };
  EXPECT_EQ(choiceAt(1, 5), OffensiveType::RUN);
  EXPECT_EQ(choiceAt(2, 5), OffensiveType::RUN);
  EXPECT_EQ(choiceAt(4, 19), OffensiveType::FIELD_GOAL);
  // Together with the line above this fixes the limit on fourth down: at 19 yards red kicks, at 20
  // it passes.
  EXPECT_EQ(choiceAt(4, 20), OffensiveType::PASS);
  bool sawRun = false, sawPass = false;
  // On third down at 30 yards the choice is random, so one call proves nothing. Many draws have to
  // show both a run and a pass, and never a kick.
  for (int i = 0; i < 200; ++i) {
    const OffensiveType t = choiceAt(3, 30);
    sawRun |= t == OffensiveType::RUN;
    sawPass |= t == OffensiveType::PASS;
    EXPECT_NE(t, OffensiveType::FIELD_GOAL);
  }
  EXPECT_TRUE(sawRun && sawPass);
  // Set directly and not through choiceAt, which would put the step back to NORMAL. The down and
  // distance left from the loop are those of a run or pass, so the kick here comes from the step
  // alone.
  stadium->gameStep = GameStep::EXTRA_POINT;
  EXPECT_EQ(red->decisionOffensiveType(), OffensiveType::FIELD_GOAL);
}

}  // namespace
}  // namespace testing_match

namespace testing_match {
namespace {

// Reports a screen change in progress for as long as the flag stays true, which is the whole of
// the test below.
class ChangingScreens : public ScreensHook {
 public:
  bool isChanging() const override { return changing; }
  bool changing = true;
};

TEST_F(StadiumRules, ItsStartReadsTheHostAndTheSavedDataAndItsFramesEndSlowMotionWhateverRuns) {
  EXPECT_TRUE(GameController::isInit);
  EXPECT_TRUE(GameData::isInit);
  // A screen change holds the match states back, but not the item timers.
  ChangingScreens screens;
  const HookRegistration<ScreensHook> registration(screens);
  GameData::itemCountList[static_cast<std::size_t>(GameItem::Type::SLOW_MOTION)] = 1;
  GameItem::useItem(GameItem::Type::SLOW_MOTION);
  // Stops the test if the item did not start. Without this the two checks at the end would pass
  // even though no slow motion had ever run.
  ASSERT_EQ(eng::Time::timeScale(), TimeScale::kSlowMotion);
  // Runs a little past the item's duration so that the frame which ends it is certainly included.
  harness.runFor(GameItem::TIME_SLOW_MOTION + 0.2);
  EXPECT_FALSE(GameItem::isItemUsing(GameItem::Type::SLOW_MOTION));
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace testing_match
