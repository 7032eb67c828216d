/*
 * Checks the rules a team keeps during a match: its lines and goals, the state it enters at each
 * step of play, its answer to catches, interceptions and tackles, and the area for its routes.
 * Most tests start a play with startPlay(), send one message with deliver() and then read the team
 * states, the stadium and the messages the players heard. Blue attacks towards positive z and red
 * towards negative z, so expected values often come as mirrored pairs. The later tests cover
 * pausing, developer settings, warnings in the log and the creation of players.
 */
#include "engine/base/Log.h"
#include "game/match/MatchField.h"
#include "game/team/TeamStates.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

// Metres in a yard; the field is measured in metres while the rules below are given in yards.
constexpr float YD = 0.9144f;
constexpr float GOAL = MatchField::GOAL_LINE;

class TeamRules : public MatchFixture {};

TEST_F(TeamRules, LinesAndGoalsOfEachSide) {
  // 30 yards from midfield, on the team's own half.
  EXPECT_NEAR(blue->getStartScrimmageLine(), -27.432f, 1e-4f);
  EXPECT_NEAR(red->getStartScrimmageLine(), 27.432f, 1e-4f);
  // 47 yards from midfield, on the half the team attacks, hence the opposite sign to its start
  // line.
  EXPECT_NEAR(blue->getExtraPointScrimmageLine(), 42.9768f, 1e-4f);
  EXPECT_NEAR(red->getExtraPointScrimmageLine(), -42.9768f, 1e-4f);
  EXPECT_FLOAT_EQ(blue->getGoalLine(), GOAL);
  EXPECT_NEAR(red->getGoalLine(), -GOAL, 1e-5f);
  EXPECT_EQ(&blue->getEndZone(), &stadium->endZoneForward);
  EXPECT_EQ(&red->getEndZone(), &stadium->endZoneBack);
  // A team's own goal line is the one behind it, so blue is beyond it below -GOAL and red above
  // GOAL. One centimetre either way fixes the direction of the comparison.
  EXPECT_TRUE(blue->isBeyongOwnGoalLine(-GOAL - 0.01f));
  EXPECT_FALSE(blue->isBeyongOwnGoalLine(-GOAL + 0.01f));
  EXPECT_TRUE(red->isBeyongOwnGoalLine(GOAL + 0.01f));
  // This is far down the half that red attacks, so a test on the distance from midfield alone
  // would get it wrong.
  EXPECT_FALSE(red->isBeyongOwnGoalLine(-50.0f));
  stadium->scrimmageLine = 10;
  // From the same line at z = 10 blue has 10 m less than half a field to go and red 10 m more.
  EXPECT_NEAR(blue->getDistanceFromEndZone(), GOAL - 10, 1e-4f);
  EXPECT_NEAR(red->getDistanceFromEndZone(), GOAL + 10, 1e-4f);
  blue->isOffensive = true;
  EXPECT_TRUE(blue->inControl());
  EXPECT_TRUE(blue->isPlayerInTeam(blue->players[2]));
  EXPECT_FALSE(blue->isPlayerInTeam(red->players[2]));
}

TEST_F(TeamRules, EachStepStartsTheStateForEachSide) {
  // The states are shared instances, so a pointer is enough to name the one expected.
  struct Case {
    GameStep step;
    State<Team>* offence;
    State<Team>* defence;
  };
  // Red has the ball in all four cases. At a kick-off that makes red the returning side, and blue,
  // the defence, the kicker.
  for (const Case& k : {Case{GameStep::KICK_OFF, TeamReturnState::getInstance(), TeamKickOffState::getInstance()},
                        Case{GameStep::NORMAL, TeamOffensiveState::getInstance(), TeamDefensiveState::getInstance()},
                        Case{GameStep::EXTRA_POINT, TeamExtraOffensiveState::getInstance(),
                             TeamExtraDefensiveState::getInstance()},
                        Case{GameStep::INTERCEPTION, TeamInterceptionOffensiveState::getInstance(),
                             TeamInterceptionDefensiveState::getInstance()}}) {
    startPlay(k.step, OffensiveType::PASS, false, 0, 1);
    EXPECT_TRUE(red->stateMachine.isInState(k.offence)) << static_cast<int>(k.step);
    EXPECT_TRUE(blue->stateMachine.isInState(k.defence)) << static_cast<int>(k.step);
  }
}

TEST_F(TeamRules, OnlyTheOffenceMayThrowAndOnlyOnAPassPlay) {
  startPlay(GameStep::NORMAL, OffensiveType::PASS, true, -5, 1);
  EXPECT_TRUE(blue->canPass);
  EXPECT_FALSE(red->canPass);
  EXPECT_FLOAT_EQ(blue->downStartMeterLine, -5.0f);
  // The player's answer has to agree with the team's flag.
  EXPECT_TRUE(blue->players[0]->canPass());
  startPlay(GameStep::NORMAL, OffensiveType::RUN, true, -5, 1);
  EXPECT_FALSE(blue->canPass);
  startPlay(GameStep::EXTRA_POINT, OffensiveType::PASS, false, -42.9768f, 1);
  EXPECT_TRUE(red->canPass);
}

TEST_F(TeamRules, ACatchStopsThePassAndSendsTheBlockers) {
  startPlay(GameStep::NORMAL, OffensiveType::PASS, true, -5, 1);
  deliver(MessageType::MSG_RECEIVED_BALL, Side::OFFENCE, 5);
  EXPECT_FALSE(blue->canPass);
  EXPECT_TRUE(blue->stateMachine.isInState(TeamOffensiveState::getInstance()));
  for (Player* p : blue->players) {
    const auto heard = heardBy(p);
    // Searches the whole record, because a player may have heard other messages during the play.
    EXPECT_NE(std::find(heard.begin(), heard.end(), MessageType::MSG_TEAM_GO_RESIST), heard.end());
  }
  // The defence goes for the catcher.
  for (Player* p : red->players) {
    const auto heard = heardBy(p);
    EXPECT_NE(std::find(heard.begin(), heard.end(), MessageType::MSG_TEAM_GO_TACKLE), heard.end());
  }
}

TEST_F(TeamRules, AnInterceptionTurnsTheSidesAndTheUserChasesTheInterceptor) {
  startPlay(GameStep::NORMAL, OffensiveType::PASS, true, -5, 3);
  // Remembered before the message, so the checks below stay with the same player even if the
  // turnover changes userCtrl.
  Player* user = blue->userCtrl;
  deliver(MessageType::MSG_RECEIVED_BALL, Side::DEFENCE, 10);
  EXPECT_TRUE(red->stateMachine.isInState(TeamInterceptionOffensiveState::getInstance()));
  EXPECT_TRUE(blue->stateMachine.isInState(TeamInterceptionDefensiveState::getInstance()));
  EXPECT_EQ(stadium->currentCtrlTeam, red);
  // The play began on the third down; the new side in possession starts again at the first.
  EXPECT_EQ(stadium->downCount, 1);
  EXPECT_EQ(stadium->gameStep, GameStep::INTERCEPTION);
  // The stored type and the type of the running role are separate fields, and both must have
  // changed.
  EXPECT_EQ(user->currentType, RoleType::USER);
  EXPECT_EQ(user->currentRole->type, RoleType::USER);
  for (Player* p : red->players) {
    const auto heard = heardBy(p);
    EXPECT_NE(std::find(heard.begin(), heard.end(), MessageType::MSG_TEAM_GO_RESIST), heard.end());
  }
  // The passers' players other than the user (whose new role came after) chase the ball.
  for (Player* p : blue->players) {
    if (p == user) continue;
    const auto heard = heardBy(p);
    EXPECT_NE(std::find(heard.begin(), heard.end(), MessageType::MSG_TEAM_GO_TACKLE), heard.end());
  }
}

TEST_F(TeamRules, AnInterceptedTryMakesOneSideHappyAndTheOtherSad) {
  startPlay(GameStep::EXTRA_POINT, OffensiveType::PASS, true, 42.9768f, 1);
  // The same message as for an interception in open play, but during a try: red, who caught the
  // ball, is happy, and blue, who lost it, is sad.
  deliver(MessageType::MSG_RECEIVED_BALL, Side::DEFENCE, 44);
  for (Player* p : red->players) {
    const auto heard = heardBy(p);
    EXPECT_NE(std::find(heard.begin(), heard.end(), MessageType::MSG_TEAM_HAPPY), heard.end());
  }
  for (Player* p : blue->players) {
    const auto heard = heardBy(p);
    EXPECT_NE(std::find(heard.begin(), heard.end(), MessageType::MSG_TEAM_SAD), heard.end());
  }
}

TEST_F(TeamRules, AMessageWithoutACarrierLeavesTheBallOnTheLine) {
  eng::ScopedLogCapture log;
  startPlay(GameStep::NORMAL, OffensiveType::RUN, true, -5, 1);
  // No side is named, so there is no carrier to take a spot from. The line stays at -5, yet the
  // down is still used up and goes from 1 to 2.
  deliver(MessageType::MSG_TACKLED);
  EXPECT_FLOAT_EQ(stadium->scrimmageLine, -5.0f);
  EXPECT_EQ(stadium->downCount, 2);
  EXPECT_TRUE(log->contains("without a ball carrier"));
}

TEST_F(TeamRules, RouteAreaOfTheUserAndOfTheComputer) {
  stadium->scrimmageLine = 0;
  blue->setCurRunPosRect();
  // The user's routes end between 5 and 12 yards past the line, over a width of 24 m centred on x
  // = 0.
  EXPECT_NEAR(blue->curRunPosRect.y, 5 * YD, 1e-4f);
  EXPECT_NEAR(blue->curRunPosRect.yMax(), 12 * YD, 1e-4f);
  EXPECT_FLOAT_EQ(blue->curRunPosRect.x, -12.0f);
  EXPECT_FLOAT_EQ(blue->curRunPosRect.width, 24.0f);

  // Near the goal the area shrinks towards the line and ends in the middle of the end zone.
  stadium->scrimmageLine = 40;
  blue->setCurRunPosRect();
  const float middle = GOAL + 0.5f * MatchField::END_ZONE_DEPTH;
  // The share of 45 yards that is left before the middle of the end zone. It scales the near edge,
  // so the 5 yards shrink with the room that remains.
  const float c = (middle - 40) / (45 * YD);
  EXPECT_NEAR(blue->curRunPosRect.y, 40 + c * 5 * YD, 1e-4f);
  EXPECT_NEAR(blue->curRunPosRect.yMax(), middle, 1e-4f);

  stadium->scrimmageLine = 0;
  red->maxPassDistance = 27.5f;  // halfway between the shortest and the longest reach
  red->setCurRunPosRect();
  // Red attacks towards negative z, so the near edge, 10 yards out, is yMax and the far edge, 22
  // yards out, is y.
  EXPECT_NEAR(red->curRunPosRect.yMax(), -10 * YD, 1e-4f);
  EXPECT_NEAR(red->curRunPosRect.y, -22 * YD, 1e-4f);
}

TEST_F(TeamRules, TacklersAreListedOnce) {
  eng::ScopedLogCapture log;
  GameController::isDebugLog = true;
  Player* p = red->players[1];
  red->addTackle(p);
  // Adding twice and removing twice are both tolerated: the list is left as it was and a message
  // is logged.
  red->addTackle(p);
  EXPECT_EQ(red->tackles.size(), 1u);
  red->removeTackle(p);
  red->removeTackle(p);
  EXPECT_TRUE(red->tackles.empty());
  EXPECT_TRUE(log->contains("can't add, has existed this tackle!"));
  EXPECT_TRUE(log->contains("can't remove, don't exists this tackle"));
}

}  // namespace
}  // namespace testing_match

namespace testing_match {
namespace {

// Counts its updates, which shows whether the team's state machine is being run at all.
class CountingTeamState : public State<Team> {
 public:
  void update(Team&, float) override { ++updates; }
  int updates = 0;
};

TEST_F(TeamRules, TeamsStandStillWhileTheMatchIsPaused) {
  CountingTeamState state;
  blue->stateMachine.initState(&state);
  harness.step(3);
  // One update for each step. Without this the unchanged count during the pause would prove
  // nothing.
  EXPECT_EQ(state.updates, 3);
  stadium->pause();
  harness.step(3);
  EXPECT_EQ(state.updates, 3);
  stadium->exitPause();
  harness.step(1);
  EXPECT_EQ(state.updates, 4);
}

TEST_F(TeamRules, TheDeveloperOneModeRestartsFromTheStartLineAfterATry) {
  GameController::debug_isOnlyOneMode = true;
  startPlay(GameStep::EXTRA_POINT, OffensiveType::FIELD_GOAL, true, 42.9768f, 1);
  deliver(MessageType::MSG_GOAL);
  EXPECT_EQ(stadium->currentCtrlTeam, red);
  EXPECT_NEAR(stadium->scrimmageLine, 27.432f, 1e-4f);
  EXPECT_FLOAT_EQ(stadium->targetLine, 0.0f);
}

TEST_F(TeamRules, TheRunningBackHandOffIsReadFromTheTeamInPossession) {
  stadium->currentCtrlTeam = red;
  red->hasRBReceiveBall = true;
  EXPECT_TRUE(blue->hasRbReceviedBall());
  EXPECT_TRUE(red->hasRbReceviedBall());
  stadium->currentCtrlTeam = blue;
  // Red's own flag is still true, but blue now has the ball and blue's flag is the one read.
  EXPECT_FALSE(red->hasRbReceviedBall());
}

TEST_F(TeamRules, TeamsAttackingTheSameWayAreReported) {
  eng::ScopedLogCapture log;
  GameController::isDebugLog = true;
  eng::Object* o = harness.scene().createObject("Odd");
  Team* odd = o->addComponent<Team>();
  // A third team is used because blue and red already face opposite ways. Blue's own opponent
  // stays red, so the clash is seen from the odd team's side.
  odd->opponent = blue;
  odd->attackDirection = blue->attackDirection;
  harness.step(1);
  EXPECT_TRUE(log->contains("the two teams' attack direction shouldn't be equal!"));
}

}  // namespace
}  // namespace testing_match

namespace testing_match {
namespace {

// Carries nothing; finding it on a player's object proves that the object came from the template.
class Marker : public eng::Component {};

TEST_F(TeamRules, PlayersAreMadeFromTheTemplateWhenThereIsOne) {
  // The template has to use the parent it is handed, as the players are expected to hang below the
  // team's object.
  harness.engine().resources().registerPrefab("TestPlayer", [](eng::Scene& scene, eng::Object* parent) {
    eng::Object* o = scene.createObject("Body", parent);
    o->addComponent<Marker>();
    return o;
  });
  eng::Object* o = harness.scene().createObject("Extra");
  Team* t = o->addComponent<Team>();
  // Set before createPlayers(), which is where the template's name is needed.
  t->playerPrefab = "TestPlayer";
  t->createPlayers();
  for (int i = 0; i < Team::PLAYER_COUNT; ++i) {
    Player* p = t->players[static_cast<std::size_t>(i)];
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->object().getComponent<Marker>(), nullptr);
    EXPECT_EQ(p->team, t);
    EXPECT_EQ(p->indexInTeam, i);
    EXPECT_EQ(p->transform().parent(), &o->transform());
  }
}

}  // namespace
}  // namespace testing_match
