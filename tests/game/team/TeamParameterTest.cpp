#include <gtest/gtest.h>

#include "game/team/TeamParameterFactory.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using game::TeamName;
using game::TeamParameter;
using game::TeamParameterFactory;

const TeamParameter& setOf(TeamName t) { return TeamParameterFactory::getTeamParameter(t, TeamName::Team16); }

// One column from each of the three authored tables, for every set: a slip in a row
// shows up as a wrong number here.
TEST(TeamParameterFactory, HoldsTheSixteenTeamSetsAndTheUserSet) {
  const float qbSpeed[16] = {4, 4.2f, 4.2f, 4.3f, 4.4f, 4.4f, 4.6f, 4.8f, 5, 5.2f, 5.4f, 5.6f, 5.8f, 5.9f, 6, 6};
  const float passDistance[16] = {15, 15, 15, 16, 17, 18, 19, 20, 21, 22, 24, 26, 28, 29, 30, 30};
  const float kickOffset[16] = {8, 8, 7.5f, 7, 6.5f, 6, 5.5f, 5, 4.5f, 4, 3.5f, 3, 2.5f, 2.5f, 2, 1};
  const int minTackle[16] = {2, 3, 3, 1, 3, 2, 3, 2, 2, 2, 2, 3, 1, 1, 2, 2};
  const float offenseReceive[16] = {0.65f, 0.68f, 0.7f,  0.73f, 0.75f, 0.78f, 0.8f,  0.82f,
                                    0.85f, 0.88f, 0.9f, 0.92f, 0.95f, 0.96f, 0.98f, 1.0f};
  for (int i = 0; i < 15; ++i) {
    const TeamParameter& p = setOf(static_cast<TeamName>(i));
    EXPECT_FLOAT_EQ(p.o_run_QBMaxSpeed, qbSpeed[i]) << i;
    EXPECT_FLOAT_EQ(p.o_pass_QBMaxPassDistance, passDistance[i]) << i;
    EXPECT_FLOAT_EQ(p.o_kick_kickOffset, kickOffset[i]) << i;
    EXPECT_EQ(p.d_kickoff_minTackle, minTackle[i]) << i;
    EXPECT_FLOAT_EQ(p.o_pass_probabilityOffenseReceive, offenseReceive[i]) << i;
  }
  const TeamParameter& t16 = TeamParameterFactory::teamsParameter[15];
  EXPECT_FLOAT_EQ(t16.o_pass_QBPassDistanceOffset.x, -10.0f);
  EXPECT_FLOAT_EQ(t16.d_pass_timeStartTackle.x, -1.0f);
  EXPECT_FLOAT_EQ(t16.o_global_maxSpeedResist, 7.0f);

  const TeamParameter& user = TeamParameterFactory::userTeamParameter;
  EXPECT_FLOAT_EQ(user.o_kickoff_probabilityResist, 0.5f);
  EXPECT_FLOAT_EQ(user.d_pass_timeStartTackle.y, 11.0f);
  EXPECT_FLOAT_EQ(user.d_global_maxSpeedTackle, 5.6f);
  EXPECT_FLOAT_EQ(user.o_pass_probabilityOffenseReceive, 0.85f);
  const TeamParameter& t11 = TeamParameterFactory::teamsParameter[10];
  EXPECT_FLOAT_EQ(t11.d_kickoff_getRidOfTime.x, 4.5f);
  EXPECT_FLOAT_EQ(t11.d_pass_manMarkMidFollowTime.y, 4.0f);
  EXPECT_FLOAT_EQ(t11.d_pass_quickTakleReceiverProbabolity, 0.6f);
}

TEST(TeamParameterFactory, TheUsersOwnTeamGetsTheUserSet) {
  const TeamParameter& p = TeamParameterFactory::getTeamParameter(TeamName::Team07, TeamName::Team07);
  EXPECT_EQ(&p, &TeamParameterFactory::userTeamParameter);
  EXPECT_EQ(&TeamParameterFactory::getTeamParameter(TeamName::Team07, TeamName::Team01),
            &TeamParameterFactory::teamsParameter[6]);
}

TEST(TeamParameterFactory, AnUnknownTeamNumberFallsBackToTheFirstSet) {
  eng::ScopedLogCapture log;
  const TeamParameter& p = TeamParameterFactory::getTeamParameter(static_cast<TeamName>(42), TeamName::Team01);
  EXPECT_EQ(&p, &TeamParameterFactory::teamsParameter[0]);
  EXPECT_TRUE(log->contains("no parameters for team 42"));
}

TEST(TeamParameter, LevelUpMovesEveryNumberTowardsItsMaximum) {
  TeamParameterFactory::init();
  TeamParameter p = TeamParameterFactory::teamsParameter[0];
  p.teamLevelUp(2);  // f = 0.2
  EXPECT_NEAR(p.o_run_QBMaxSpeed, 4.6f, 1e-5f);
  EXPECT_NEAR(p.d_pass_timeStartTackle.x, 25.0f, 1e-4f);
  EXPECT_NEAR(p.d_pass_timeStartTackle.y, 33.4f, 1e-4f);
  EXPECT_NEAR(p.o_pass_QBPassDistanceOffset.x, 10 + 0.2f * (-2 - 10), 1e-4f);
  EXPECT_NEAR(p.o_kick_kickOffset, 8 + 0.2f * (1 - 8), 1e-4f);
  EXPECT_NEAR(p.d_run_OnlyOneTackleWaveProbability, 1 + 0.2f * (0.2f - 1), 1e-5f);
  p.teamLevelUp(2);
  EXPECT_NEAR(p.o_run_QBMaxSpeed, 5.08f, 1e-5f);
}

TEST(TeamParameter, LevelUpEdgeCases) {
  TeamParameterFactory::init();
  TeamParameter p = TeamParameterFactory::teamsParameter[0];
  const TeamParameter before = p;
  p.teamLevelUp(0);
  EXPECT_FLOAT_EQ(p.o_run_QBMaxSpeed, before.o_run_QBMaxSpeed);
  EXPECT_FLOAT_EQ(p.d_pass_timeStartTackle.x, -1.0f);

  // 2 raised half way towards 3 is 2.5, which rounds to the even 2.
  p.teamLevelUp(5);
  EXPECT_EQ(p.d_kickoff_minTackle, 2);
  EXPECT_NEAR(p.o_run_QBMaxSpeed, 5.5f, 1e-5f);

  // More than five championships raise no further than five.
  TeamParameter q = TeamParameterFactory::teamsParameter[0];
  q.teamLevelUp(9);
  EXPECT_NEAR(q.o_run_QBMaxSpeed, 5.5f, 1e-5f);
}

class ChampionshipStrength : public testing_match::MatchFixture {};

TEST_F(ChampionshipStrength, EveryMatchRaisesItsOwnCopyOnceAndTheSharedSetsNeverChange) {
  game::GameController::gameMode = game::GameMode::CHAMPIONSHIPS_GROUP;
  red->teamName = TeamName::Team01;
  career.champions = 2;
  const float shared = TeamParameterFactory::teamsParameter[0].o_run_QBMaxSpeed;
  const float sharedUser = TeamParameterFactory::userTeamParameter.o_run_QBMaxSpeed;
  for (int match = 0; match < 3; ++match) {
    red->init();
    blue->init();
    EXPECT_NEAR(red->parameter.o_run_QBMaxSpeed, 4.6f, 1e-5f) << match;
    EXPECT_NEAR(blue->parameter.o_run_QBMaxSpeed, 4.5f + 0.2f * 2.5f, 1e-5f) << match;
  }
  EXPECT_FLOAT_EQ(TeamParameterFactory::teamsParameter[0].o_run_QBMaxSpeed, shared);
  EXPECT_FLOAT_EQ(TeamParameterFactory::userTeamParameter.o_run_QBMaxSpeed, sharedUser);

  game::GameController::gameMode = game::GameMode::QUICK_GAME;
  red->init();
  EXPECT_FLOAT_EQ(red->parameter.o_run_QBMaxSpeed, 4.0f);
}

TEST_F(ChampionshipStrength, InitTakesPassNumbersFromTheSetOrTheUsersSkills) {
  red->teamName = TeamName::Team11;
  red->init();
  EXPECT_FLOAT_EQ(red->receiveMaxSpeed, 6.5f);
  EXPECT_NEAR(red->maxPassDistance, 24 * 0.9144f, 1e-4f);
  EXPECT_FLOAT_EQ(red->onlyOneTackleWaveProbability, 0.7f);
  blue->init();
  EXPECT_FLOAT_EQ(blue->receiveMaxSpeed, 5.5f);
  EXPECT_NEAR(blue->maxPassDistance, 15 * 0.9144f, 1e-4f);
  EXPECT_EQ(blue->score, 0);
  EXPECT_EQ(stadium->downCount, 1);
}

}  // namespace
