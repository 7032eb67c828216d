/*
 * Checks the strength numbers of the teams, from the authored sets through the championship raise
 * to the copy a team plays with. TeamParameterFactory holds one shared set per team and one for
 * the user, teamLevelUp() moves a set towards its caps, and a team's init() turns the result into
 * its own parameter. Two tables of member pointers let one loop visit many fields, and separate
 * tests pin exact values. The shared sets are static, so the tests raise copies and compare
 * addresses where the identity of a set matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/team/TeamParameterFactory.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using game::TeamName;
using game::TeamParameter;
using game::TeamParameterFactory;

using TP = TeamParameter;

// One scalar parameter, reached through a member pointer so that the same check runs on any set.
// The cap is where raising leads, not always an upper bound: o_kick_kickOffset falls from 8
// towards 1.
struct NumberField {
  const char* name;
  float TP::*field;
  float cap;
  bool probability;
};
// A float parameter is covered by the well-formedness and cap checks only if it has a row here;
// the last column says whether it must also lie within 0 and 1.
constexpr NumberField kNumbers[] = {
    {"o_kickoff_probabilityResist", &TP::o_kickoff_probabilityResist, TP::o_kickoff_probabilityResist_max, true},
    {"o_run_QBMaxSpeed", &TP::o_run_QBMaxSpeed, TP::o_run_QBMaxSpeed_max, false},
    {"o_run_QBProbabilityJuke", &TP::o_run_QBProbabilityJuke, TP::o_run_QBProbabilityJuke_max, true},
    {"o_run_QBProbabilityJuke_User", &TP::o_run_QBProbabilityJuke_User, TP::o_run_QBProbabilityJuke_User_max, true},
    {"o_run_QBProbabilityJuke_Last", &TP::o_run_QBProbabilityJuke_Last, TP::o_run_QBProbabilityJuke_Last_max, true},
    {"d_run_OnlyOneTackleWaveProbability", &TP::d_run_OnlyOneTackleWaveProbability,
     TP::d_run_OnlyOneTackleWaveProbability_max, true},
    {"o_pass_QBMaxPassDistance", &TP::o_pass_QBMaxPassDistance, TP::o_pass_QBMaxPassDistance_max, false},
    {"o_pass_QBPassDirectionOffset", &TP::o_pass_QBPassDirectionOffset, TP::o_pass_QBPassDirectionOffset_max, false},
    {"pass_maxReceiveSpeed", &TP::pass_maxReceiveSpeed, TP::pass_maxReceiveSpeed_max, false},
    {"o_pass_probabilityOffenseReceive", &TP::o_pass_probabilityOffenseReceive,
     TP::o_pass_probabilityOffenseReceive_max, true},
    {"o_pass_maxSpeedRunPos", &TP::o_pass_maxSpeedRunPos, TP::o_pass_maxSpeedRunPos_max, false},
    {"d_pass_maxSpeedManMark", &TP::d_pass_maxSpeedManMark, TP::d_pass_maxSpeedManMark_max, false},
    {"d_pass_quickTakleReceiverProbabolity", &TP::d_pass_quickTakleReceiverProbabolity,
     TP::d_pass_quickTakleReceiverProbabolity_max, true},
    {"o_kick_maxKickSpeed", &TP::o_kick_maxKickSpeed, TP::o_kick_maxKickSpeed_max, false},
    {"o_kick_kickOffset", &TP::o_kick_kickOffset, TP::o_kick_kickOffset_max, false},
    {"o_global_maxSpeedResist", &TP::o_global_maxSpeedResist, TP::o_global_maxSpeedResist_max, false},
    {"d_global_maxSpeedTackle", &TP::d_global_maxSpeedTackle, TP::d_global_maxSpeedTackle_max, false},
};

// A parameter holding a pair, x the lower and y the upper end. Both ends are raised separately,
// each towards its own end of the cap.
struct RangeField {
  const char* name;
  eng::Vec2 TP::*field;
  eng::Vec2 cap;
};
constexpr RangeField kRanges[] = {
    {"o_kickoff_freezeTime", &TP::o_kickoff_freezeTime, TP::o_kickoff_freezeTime_max},
    {"d_kickoff_getRidOfTime", &TP::d_kickoff_getRidOfTime, TP::d_kickoff_getRidOfTime_max},
    {"o_pass_QBPassDistanceOffset", &TP::o_pass_QBPassDistanceOffset, TP::o_pass_QBPassDistanceOffset_max},
    {"d_pass_manMarkMidFollowTime", &TP::d_pass_manMarkMidFollowTime, TP::d_pass_manMarkMidFollowTime_max},
    {"d_pass_timeStartTackle", &TP::d_pass_timeStartTackle, TP::d_pass_timeStartTackle_max},
};

// Takes the bounds in either order, because some numbers are raised by getting smaller. The 1e-4
// margin absorbs float rounding when a value ends up on a bound.
bool between(float v, float a, float b) { return std::min(a, b) - 1e-4f <= v && v <= std::max(a, b) + 1e-4f; }

// Every authored set, the user's last: ranges are ordered, probabilities are probabilities,
// and raising a set (once, or again and again) moves each number towards its cap, never past.
TEST(TeamParameterFactory, EverySetIsWellFormedAndRaisesStopAtTheirCaps) {
  TeamParameterFactory::init();
  // Holds copies, so the raises below leave the factory's shared sets as they are.
  std::vector<std::pair<std::string, TP>> sets;
  for (int t = 0; t < game::TEAM_NAME_COUNT; ++t)
    sets.emplace_back("team " + std::to_string(t), TeamParameterFactory::teamsParameter[static_cast<std::size_t>(t)]);
  sets.emplace_back("user", TeamParameterFactory::userTeamParameter);
  // Sixteen teams and the user. A wrong count stops the test here, before the loops could pass on
  // too few sets.
  ASSERT_EQ(sets.size(), 17u);

  for (const auto& [who, set] : sets) {
    // A row that was never filled in would hold zeros and still pass the range and probability
    // checks, so a positive speed is asked for first.
    EXPECT_GT(set.o_run_QBMaxSpeed, 0.0f) << who << ": an empty row";
    EXPECT_GE(set.d_kickoff_minTackle, 1) << who;
    for (const RangeField& r : kRanges) {
      const eng::Vec2 v = set.*r.field;
      EXPECT_LE(v.x, v.y) << who << " " << r.name;
    }
    for (const NumberField& n : kNumbers) {
      if (n.probability) {
        EXPECT_TRUE(between(set.*n.field, 0.0f, 1.0f)) << who << " " << n.name << " " << set.*n.field;
      }
    }

    // Runs past five on purpose, since five championships already give the largest raise.
    for (int champions = 1; champions <= 7; ++champions) {
      TP raised = set;
      // Each round starts from the last result, so the gap to the cap shrinks without closing:
      // with five championships a speed of 4 and a cap of 7 gives 5.5, 6.25, 6.625 and 6.8125.
      for (int again = 0; again < 4; ++again) {
        raised.teamLevelUp(champions);
        for (const NumberField& n : kNumbers)
          EXPECT_TRUE(between(raised.*n.field, set.*n.field, n.cap))
              << who << " " << n.name << " raised by " << champions << ": " << raised.*n.field;
        for (const RangeField& r : kRanges) {
          // A set that never sheds blocks on pass plays is raised from the long delay.
          const bool neverSheds = r.field == &TP::d_pass_timeStartTackle && (set.*r.field).x < 0.0f;
          const eng::Vec2 from = neverSheds ? TP::TIME_START_TACKLE_MIN : set.*r.field;
          const eng::Vec2 v = raised.*r.field;
          EXPECT_TRUE(between(v.x, from.x, r.cap.x) && between(v.y, from.y, r.cap.y))
              << who << " " << r.name << " raised by " << champions << ": " << v.x << ", " << v.y;
        }
        // The one whole-number parameter checked here, converted so that between() can be used;
        // rounding keeps it within the same bounds.
        EXPECT_TRUE(between(static_cast<float>(raised.d_kickoff_minTackle), static_cast<float>(set.d_kickoff_minTackle),
                            TP::d_kickoff_minTackle_max))
            << who << " d_kickoff_minTackle";
      }
    }
  }
}

TEST(TeamParameterFactory, TheUsersOwnTeamGetsTheUserSet) {
  const TeamParameter& p = TeamParameterFactory::getTeamParameter(TeamName::Team07, TeamName::Team07);
  // Compares addresses: the caller gets the shared set itself, so it must copy before raising.
  EXPECT_EQ(&p, &TeamParameterFactory::userTeamParameter);
  // The second argument is the user's team, and here it differs. Team numbers start at 1 and the
  // array at 0, so Team07 is found at index 6.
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
  // The rule is value + f * (cap - value): 4 + 0.2 * (7 - 4) = 4.6.
  EXPECT_NEAR(p.o_run_QBMaxSpeed, 4.6f, 1e-5f);
  // This set starts with -1 here, the mark for never shedding blocks, so the raise is measured
  // from TIME_START_TACKLE_MIN instead.
  EXPECT_NEAR(p.d_pass_timeStartTackle.x, 25.0f, 1e-4f);
  EXPECT_NEAR(p.d_pass_timeStartTackle.y, 33.4f, 1e-4f);
  // Three numbers that get better by falling: 10 goes to 7.6, 8 to 6.6 and 1 to 0.84.
  EXPECT_NEAR(p.o_pass_QBPassDistanceOffset.x, 10 + 0.2f * (-2 - 10), 1e-4f);
  EXPECT_NEAR(p.o_kick_kickOffset, 8 + 0.2f * (1 - 8), 1e-4f);
  EXPECT_NEAR(p.d_run_OnlyOneTackleWaveProbability, 1 + 0.2f * (0.2f - 1), 1e-5f);
  p.teamLevelUp(2);
  // A second raise works on the remaining gap: 4.6 + 0.2 * (7 - 4.6) = 5.08, not 5.2.
  EXPECT_NEAR(p.o_run_QBMaxSpeed, 5.08f, 1e-5f);
}

TEST(TeamParameter, LevelUpEdgeCases) {
  TeamParameterFactory::init();
  TeamParameter p = TeamParameterFactory::teamsParameter[0];
  const TeamParameter before = p;
  p.teamLevelUp(0);
  EXPECT_FLOAT_EQ(p.o_run_QBMaxSpeed, before.o_run_QBMaxSpeed);
  // With no championships even the negative marker stays; replacing it with the long delay would
  // change a team that has won nothing.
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
  // Repeated because one match could not show the mistake: if init() raised a shared set or an
  // already raised copy, the second round would give 5.08 instead of 4.6.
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
  // The two championships still stand in the career, but outside the championship mode the set is
  // taken unraised.
  EXPECT_FLOAT_EQ(red->parameter.o_run_QBMaxSpeed, 4.0f);
}

TEST_F(ChampionshipStrength, InitTakesPassNumbersFromTheSetOrTheUsersSkills) {
  red->teamName = TeamName::Team11;
  red->init();
  EXPECT_FLOAT_EQ(red->receiveMaxSpeed, 6.5f);
  // The pass distance is authored in yards and held in metres: 24 yards are about 21.95 m, and the
  // user's 15 yards below about 13.72 m.
  EXPECT_NEAR(red->maxPassDistance, 24 * 0.9144f, 1e-4f);
  EXPECT_FLOAT_EQ(red->onlyOneTackleWaveProbability, 0.7f);
  blue->init();
  EXPECT_FLOAT_EQ(blue->receiveMaxSpeed, 5.5f);
  EXPECT_NEAR(blue->maxPassDistance, 15 * 0.9144f, 1e-4f);
  EXPECT_EQ(blue->score, 0);
  EXPECT_EQ(stadium->downCount, 1);
}

}  // namespace
