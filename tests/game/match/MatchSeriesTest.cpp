// Several plays in a row through the same team states: the states are shared singletons,
// so each play must start from what the last one left, not from what it remembered.
#include "game/match/MatchField.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

constexpr float YD = 0.9144f;

class MatchSeries : public MatchFixture {
 protected:
  // The next play, from wherever the rules left the ball.
  void snap(OffensiveType type) {
    stadium->offensiveType = type;
    red->startGame();
    blue->startGame();
  }
};

TEST_F(MatchSeries, AKickOffReturnADriveATouchdownAndTheTry) {
  stadium->gameStep = GameStep::KICK_OFF;
  stadium->currentCtrlTeam = blue;
  blue->isOffensive = true;
  red->isOffensive = false;

  snap(OffensiveType::RUN);
  deliver(MessageType::MSG_RECEIVED_BALL, Side::OFFENCE, -40);
  deliver(MessageType::MSG_TACKLED, Side::OFFENCE, -20);
  EXPECT_EQ(stadium->gameStep, GameStep::NORMAL);
  EXPECT_FLOAT_EQ(stadium->targetLine, 0.0f);

  snap(OffensiveType::RUN);
  deliver(MessageType::MSG_TACKLED, Side::OFFENCE, -12);
  snap(OffensiveType::PASS);
  deliver(MessageType::MSG_BALL_OFF_GROUND);
  EXPECT_EQ(stadium->downCount, 3);
  EXPECT_FLOAT_EQ(stadium->scrimmageLine, -12.0f);
  snap(OffensiveType::PASS);
  deliver(MessageType::MSG_RECEIVED_BALL, Side::OFFENCE, 2);
  deliver(MessageType::MSG_TACKLED, Side::OFFENCE, 4);
  EXPECT_EQ(stadium->downCount, 1);
  EXPECT_EQ(blue->firstDownCount, 1);
  EXPECT_NEAR(stadium->targetLine, MatchField::GOAL_LINE + 0.1f, 1e-4f);

  snap(OffensiveType::RUN);
  deliver(MessageType::MSG_TOUCH_DOWN, Side::OFFENCE, 46);
  EXPECT_EQ(blue->score, 6);
  EXPECT_EQ(stadium->gameStep, GameStep::EXTRA_POINT);
  EXPECT_TRUE(stadium->isUserFirstScore);

  snap(OffensiveType::FIELD_GOAL);
  EXPECT_FALSE(blue->canPass);
  deliver(MessageType::MSG_GOAL);
  EXPECT_EQ(blue->score, 7);
  EXPECT_EQ(stadium->gameStep, GameStep::KICK_OFF);
  EXPECT_EQ(stadium->currentCtrlTeam, red);

  // Red receives and runs it back to the blue 10-yard line, then loses four downs.
  snap(OffensiveType::RUN);
  deliver(MessageType::MSG_RECEIVED_BALL, Side::OFFENCE, 38);
  deliver(MessageType::MSG_TACKLED, Side::OFFENCE, -MatchField::GOAL_LINE + 10 * YD);
  EXPECT_NEAR(stadium->targetLine, -MatchField::GOAL_LINE - 0.1f, 1e-4f);
  for (int down = 1; down <= 4; ++down) {
    snap(OffensiveType::RUN);
    deliver(MessageType::MSG_TACKLED, Side::OFFENCE, stadium->scrimmageLine);
  }
  EXPECT_EQ(stadium->currentCtrlTeam, blue);
  EXPECT_EQ(blue->firstDownCount, 2);  // the turnover on downs counts for blue
  EXPECT_NEAR(stadium->scrimmageLine, -MatchField::GOAL_LINE + 10 * YD, 1e-4f);
  EXPECT_FLOAT_EQ(stadium->targetLine, 0.0f);
  EXPECT_EQ(stadium->downCount, 1);
  EXPECT_EQ(stadium->gameStep, GameStep::NORMAL);
  // Return yards run from the catch; the touchdown run up to the goal line.
  EXPECT_NEAR(red->runMeters, 38 + MatchField::GOAL_LINE - 10 * YD, 1e-3f);
  EXPECT_NEAR(blue->runMeters, 20 + 8 + (MatchField::GOAL_LINE - 4), 1e-3f);
  EXPECT_NEAR(blue->passMeters, 16, 1e-3f);
}

}  // namespace
}  // namespace testing_match
