// Every outcome of a play, applied by the team states to the match controller on the match
// field: one row per rule, checked for the line of scrimmage, the target line, the down,
// the score, the next step, who has the ball, the yards, the first downs, tips and sounds.
#include <cmath>
#include <optional>

#include "tests/game/match/MatchFixture.h"
#include "game/match/MatchField.h"
#include "game/team/TeamStates.h"

namespace testing_match {
namespace {

using MT = MessageType;
constexpr float YD = 0.9144f;
constexpr float GOAL = MatchField::GOAL_LINE;
constexpr float START = 30 * YD;        // 27.432
constexpr float EXTRA = 47 * YD;        // 42.9768
constexpr float INSIDE = GOAL + 0.1f;   // target in the end zone
constexpr float SPOT_LIMIT = GOAL - YD; // a yard off the goal line

struct Event {
  MT message;
  Side from = Side::NONE;
  float z = 0.0f;
};

struct Row {
  const char* name;
  GameStep step;
  OffensiveType type;
  bool blueHasBall;
  float scrimmage;
  int down;
  std::optional<float> target;  // default: from the line
  std::vector<Event> events;
  // expected
  float scrimmageAfter;
  float targetAfter;
  int downAfter;
  int blueScore;
  int redScore;
  GameStep stepAfter;
  bool blueHasBallAfter;
  float offenseMeter;  // gain of the play
  float runCredit;     // added to the first offence's run yards
  float passCredit;    // added to the first offence's pass yards
  int blueFirstDowns;
  int redFirstDowns;
  std::vector<TipCall> tips;
  int whistles;
};

TipCall show(TipType t) { return {t, false}; }
TipCall force(TipType t) { return {t, true}; }
using TT = TipType;
constexpr GameStep KO = GameStep::KICK_OFF, NORM = GameStep::NORMAL, XP = GameStep::EXTRA_POINT;
constexpr OffensiveType RUN = OffensiveType::RUN, PASS = OffensiveType::PASS, FG = OffensiveType::FIELD_GOAL;
constexpr Side OFF = Side::OFFENCE, DEF = Side::DEFENCE;

std::vector<Row> rows() {
  return {
      // --- touchdowns ---
      {"touchdown run, blue", NORM, RUN, true, 20, 2, std::nullopt, {{MT::MSG_TOUCH_DOWN, OFF, 47}},
       EXTRA, INSIDE, 2, 6, 0, XP, true, GOAL - 20, GOAL - 20, 0, 0, 0,
       {force(TT::IMG_TOUCH_DOWN), show(TT::TOP_END_DOWN_YARD)}, 0},
      {"touchdown pass, red", NORM, PASS, false, -20, 1, std::nullopt, {{MT::MSG_TOUCH_DOWN, OFF, -47}},
       -EXTRA, -INSIDE, 1, 0, 6, XP, false, GOAL - 20, 0, GOAL - 20, 0, 0,
       {force(TT::IMG_TOUCH_DOWN), show(TT::TOP_END_DOWN_YARD)}, 0},
      // --- extra-point tries ---
      {"extra point kick good", XP, FG, true, EXTRA, 1, std::nullopt, {{MT::MSG_GOAL}},
       EXTRA, INSIDE, 1, 1, 0, KO, false, 0, 0, 0, 0, 0, {force(TT::IMG_GOOD_KICK)}, 0},
      {"extra point kick missed", XP, FG, false, -EXTRA, 1, std::nullopt, {{MT::MSG_NO_GOAL}},
       -EXTRA, -INSIDE, 1, 0, 0, KO, true, 0, 0, 0, 0, 0, {force(TT::IMG_FAILED_KICK)}, 0},
      {"two-point conversion", XP, PASS, true, EXTRA, 1, std::nullopt, {{MT::MSG_TOUCH_DOWN, OFF, 46}},
       EXTRA, INSIDE, 1, 2, 0, KO, false, 0, 0, 0, 0, 0, {force(TT::IMG_ITS_GOOD)}, 0},
      {"extra point try tackled", XP, PASS, true, EXTRA, 1, std::nullopt, {{MT::MSG_TACKLED, OFF, 44}},
       EXTRA, INSIDE, 1, 0, 0, KO, false, 0, 0, 0, 0, 0, {}, 0},
      {"extra point try ball dead", XP, PASS, false, -EXTRA, 1, std::nullopt, {{MT::MSG_BALL_OFF_GROUND}},
       -EXTRA, -INSIDE, 1, 0, 0, KO, true, 0, 0, 0, 0, 0, {}, 0},
      {"extra point try intercepted", XP, PASS, true, EXTRA, 1, std::nullopt, {{MT::MSG_RECEIVED_BALL, DEF, 44}},
       EXTRA, INSIDE, 1, 0, 0, KO, false, 0, 0, 0, 0, 0, {}, 0},
      // --- field goals, both sides ---
      {"field goal good, blue", NORM, FG, true, 25, 4, std::nullopt, {{MT::MSG_GOAL}},
       25, INSIDE, 1, 3, 0, KO, false, 0, 0, 0, 0, 0, {force(TT::IMG_GOOD_KICK)}, 0},
      {"field goal good, red", NORM, FG, false, -30, 4, std::nullopt, {{MT::MSG_GOAL}},
       -30, -INSIDE, 1, 0, 3, KO, true, 0, 0, 0, 0, 0, {force(TT::IMG_GOOD_KICK)}, 0},
      {"field goal missed from the 25-yard area: ball at the old line", NORM, FG, true, GOAL - 25 * YD, 4,
       std::nullopt, {{MT::MSG_NO_GOAL}},
       GOAL - 25 * YD, 0, 1, 0, 0, NORM, false, 0, 0, 0, 0, 0, {force(TT::IMG_FAILED_KICK)}, 0},
      {"field goal missed behind the new offence's start line, blue kicks", NORM, FG, true, 35, 4, std::nullopt,
       {{MT::MSG_NO_GOAL}}, START, 0, 1, 0, 0, NORM, false, 0, 0, 0, 0, 0, {force(TT::IMG_FAILED_KICK)}, 0},
      {"field goal missed behind the new offence's start line, red kicks", NORM, FG, false, -35, 4, std::nullopt,
       {{MT::MSG_NO_GOAL}}, -START, 0, 1, 0, 0, NORM, true, 0, 0, 0, 0, 0, {force(TT::IMG_FAILED_KICK)}, 0},
      {"field goal missed from red's own half", NORM, FG, false, 10, 4, std::nullopt, {{MT::MSG_NO_GOAL}},
       10, INSIDE, 1, 0, 0, NORM, true, 0, 0, 0, 0, 0, {force(TT::IMG_FAILED_KICK)}, 0},
      // --- safety ---
      {"safety, blue tackled in its own end zone", NORM, RUN, true, -40, 1, std::nullopt,
       {{MT::MSG_TACKLED, OFF, -50}},
       -40, 0, 1, 0, 2, KO, false, -10, 0, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"safety, red tackled in its own end zone", NORM, PASS, false, 40, 3, std::nullopt,
       {{MT::MSG_TACKLED, OFF, 46}},
       40, 0, 1, 2, 0, KO, true, -6, 0, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      // --- first down, next down, turnover on downs ---
      {"first down past the centre line", NORM, RUN, true, -START, 2, std::nullopt, {{MT::MSG_TACKLED, OFF, 3}},
       3, INSIDE, 1, 0, 0, NORM, true, 3 + START, 3 + START, 0, 1, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"first down exactly on the centre line", NORM, RUN, true, -10, 3, std::nullopt, {{MT::MSG_TACKLED, OFF, 0}},
       0, 0, 1, 0, 0, NORM, true, 10, 10, 0, 1, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"first down, red", NORM, PASS, false, START, 1, std::nullopt, {{MT::MSG_TACKLED, OFF, -2}},
       -2, -INSIDE, 1, 0, 0, NORM, false, START + 2, 0, START + 2, 0, 1, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"next down short of the target", NORM, RUN, true, -START, 1, std::nullopt, {{MT::MSG_TACKLED, OFF, -20}},
       -20, 0, 2, 0, 0, NORM, true, START - 20, START - 20, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"loss of yards on third down", NORM, RUN, true, -10, 3, std::nullopt, {{MT::MSG_TACKLED, OFF, -14}},
       -14, 0, 4, 0, 0, NORM, true, -4, 0, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"turnover on downs at the old line", NORM, RUN, true, -10, 4, std::nullopt, {{MT::MSG_TACKLED, OFF, -5}},
       -10, -INSIDE, 1, 0, 0, NORM, false, 5, 5, 0, 0, 1,
       {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}, 1},
      {"turnover on downs, red", NORM, RUN, false, 10, 4, std::nullopt, {{MT::MSG_TACKLED, OFF, 8}},
       10, INSIDE, 1, 0, 0, NORM, true, 2, 2, 0, 1, 0, {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}, 1},
      // --- incomplete pass, ball out of bounds ---
      {"incomplete pass", NORM, PASS, true, 5, 2, std::nullopt, {{MT::MSG_BALL_OFF_GROUND}},
       5, INSIDE, 3, 0, 0, NORM, true, 0, 0, 0, 0, 0, {show(TT::IMG_MISS), show(TT::TOP_END_DOWN_YARD)}, 1},
      {"ball on the ground after a run", NORM, RUN, true, 5, 1, std::nullopt, {{MT::MSG_BALL_OFF_GROUND}},
       5, INSIDE, 2, 0, 0, NORM, true, 0, 0, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"incomplete pass on fourth down", NORM, PASS, true, 5, 4, std::nullopt, {{MT::MSG_BALL_OFF_GROUND}},
       5, 0, 1, 0, 0, NORM, false, 0, 0, 0, 0, 1, {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}, 1},
      {"ball out of bounds", NORM, PASS, false, 5, 1, std::nullopt, {{MT::MSG_BALL_OUT_BOUNDRY}},
       5, 0, 2, 0, 0, NORM, false, 0, 0, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"ball out of bounds on fourth down", NORM, PASS, false, 5, 4, std::nullopt, {{MT::MSG_BALL_OUT_BOUNDRY}},
       5, INSIDE, 1, 0, 0, NORM, true, 0, 0, 0, 1, 0, {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}, 1},
      // --- carrier out of bounds ---
      {"carrier out short of the target, line clamped", NORM, RUN, true, 30, 1, std::nullopt,
       {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 44.9f}},
       SPOT_LIMIT, INSIDE, 2, 0, 0, NORM, true, 14.9f, 14.9f, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"carrier out past the target", NORM, RUN, true, -START, 1, std::nullopt,
       {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 5}},
       5, INSIDE, 1, 0, 0, NORM, true, 5 + START, 5 + START, 0, 1, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"red carrier out next to its own goal line", NORM, RUN, false, 40, 2, std::nullopt,
       {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 45.3f}},
       SPOT_LIMIT, 0, 3, 0, 0, NORM, false, -5.3f, 0, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"carrier out on fourth down", NORM, RUN, true, -START, 4, std::nullopt,
       {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, -25}},
       -START, -INSIDE, 1, 0, 0, NORM, false, START - 25, START - 25, 0, 0, 1,
       {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}, 1},
      // --- kick-off returns (the receiving team has the ball) ---
      {"kick-off return tackled", KO, RUN, true, 0, 1, 0.0f,
       {{MT::MSG_RECEIVED_BALL, OFF, -36}, {MT::MSG_TACKLED, OFF, -15}},
       -15, 0, 1, 0, 0, NORM, true, 21, 21, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"kick-off return after a pass play counts as a run", KO, PASS, false, 0, 3, 0.0f,
       {{MT::MSG_RECEIVED_BALL, OFF, 40}, {MT::MSG_TACKLED, OFF, 15}},
       15, 0, 1, 0, 0, NORM, false, 25, 25, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"kick-off return tackled in the returner's own end zone", KO, RUN, true, 0, 1, 0.0f,
       {{MT::MSG_RECEIVED_BALL, OFF, -50}, {MT::MSG_TACKLED, OFF, -48}},
       -START, 0, 1, 0, 0, NORM, true, 2, 2, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"kick-off returner out of bounds near its goal line", KO, RUN, true, 0, 1, 0.0f,
       {{MT::MSG_RECEIVED_BALL, OFF, -52}, {MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, -45}},
       -SPOT_LIMIT, 0, 1, 0, 0, NORM, true, 7, 7, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"kick-off returner out of bounds in its own end zone", KO, RUN, false, 0, 1, 0.0f,
       {{MT::MSG_RECEIVED_BALL, OFF, 53}, {MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 50}},
       START, 0, 1, 0, 0, NORM, false, 3, 3, 0, 0, 0, {show(TT::TOP_END_DOWN_YARD)}, 1},
      {"kick-off return touchdown", KO, RUN, true, 0, 1, 0.0f,
       {{MT::MSG_RECEIVED_BALL, OFF, -40}, {MT::MSG_TOUCH_DOWN, OFF, 47}},
       EXTRA, 0, 1, 6, 0, XP, true, 87, 87, 0, 0, 0,
       {show(TT::TOP_END_DOWN_YARD), force(TT::IMG_TOUCH_DOWN)}, 0},
      {"kick-off ball on the ground", KO, RUN, true, 3, 2, 7.0f, {{MT::MSG_BALL_OFF_GROUND}},
       3, 7, 2, 0, 0, NORM, true, 0, 0, 0, 0, 0, {}, 0},
      {"kick-off ball out of bounds", KO, RUN, false, 3, 2, 7.0f, {{MT::MSG_BALL_OUT_BOUNDRY}},
       3, 7, 2, 0, 0, NORM, false, 0, 0, 0, 0, 0, {}, 0},
      {"kick-off through the posts", KO, RUN, true, 3, 2, 7.0f, {{MT::MSG_GOAL}},
       3, 7, 2, 0, 0, NORM, true, 0, 0, 0, 0, 0, {}, 0},
      // --- interceptions and their returns ---
      {"interception return tackled", NORM, PASS, true, 0, 2, std::nullopt,
       {{MT::MSG_RECEIVED_BALL, DEF, 10}, {MT::MSG_TACKLED, OFF, 30}},
       30, 0, 1, 0, 0, NORM, false, 0, 0, 0, 0, 0,
       {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD)}, 1},
      {"interception return tackled in the interceptor's own end zone is no safety", NORM, PASS, true, 30, 1,
       std::nullopt, {{MT::MSG_RECEIVED_BALL, DEF, 50}, {MT::MSG_TACKLED, OFF, 49}},
       49, 0, 1, 0, 0, NORM, false, 0, 0, 0, 0, 0,
       {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD)}, 1},
      {"interception returner out of bounds, line clamped", NORM, PASS, false, 10, 3, std::nullopt,
       {{MT::MSG_RECEIVED_BALL, DEF, -40}, {MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, -45.5f}},
       -SPOT_LIMIT, 0, 1, 0, 0, NORM, true, 0, 0, 0, 0, 0,
       {show(TT::TOP_END_DOWN_YARD), force(TT::IMG_INTERCEPTION)}, 1},
      {"interception returned for a touchdown", NORM, PASS, true, 0, 2, std::nullopt,
       {{MT::MSG_RECEIVED_BALL, DEF, 10}, {MT::MSG_TOUCH_DOWN, OFF, -47}},
       -EXTRA, 0, 1, 0, 6, XP, false, 0, 0, 0, 0, 0,
       {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD), force(TT::IMG_TOUCH_DOWN)}, 0},
      {"interception return ends without a carrier", NORM, PASS, true, 0, 2, std::nullopt,
       {{MT::MSG_RECEIVED_BALL, DEF, 10}, {MT::MSG_BALL_OFF_GROUND}},
       0, 0, 1, 0, 0, NORM, false, 0, 0, 0, 0, 0,
       {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD)}, 0},
  };
}

class RulesOfPlay : public MatchFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(RulesOfPlay, AppliesTheOutcome) {
  const Row& row = GetParam();
  startPlay(row.step, row.type, row.blueHasBall, row.scrimmage, row.down, row.target);
  Team* offence = stadium->currentCtrlTeam;
  const float runBefore = offence->runMeters;
  const float passBefore = offence->passMeters;

  for (const Event& e : row.events) deliver(e.message, e.from, e.z);

  EXPECT_NEAR(stadium->scrimmageLine, row.scrimmageAfter, 1e-3f) << "line of scrimmage";
  EXPECT_NEAR(stadium->targetLine, row.targetAfter, 1e-3f) << "target line";
  EXPECT_EQ(stadium->downCount, row.downAfter) << "down";
  EXPECT_EQ(blue->score, row.blueScore);
  EXPECT_EQ(red->score, row.redScore);
  EXPECT_EQ(stadium->gameStep, row.stepAfter) << "next step";
  EXPECT_EQ(stadium->currentCtrlTeam == blue, row.blueHasBallAfter) << "possession";
  EXPECT_EQ(blue->isOffensive, row.blueHasBallAfter);
  EXPECT_EQ(red->isOffensive, !row.blueHasBallAfter);
  EXPECT_NEAR(stadium->currentOffenseMeter, row.offenseMeter, 1e-3f) << "gain";
  EXPECT_NEAR(offence->runMeters - runBefore, row.runCredit, 1e-3f) << "run yards";
  EXPECT_NEAR(offence->passMeters - passBefore, row.passCredit, 1e-3f) << "pass yards";
  EXPECT_EQ(blue->firstDownCount, row.blueFirstDowns);
  EXPECT_EQ(red->firstDownCount, row.redFirstDowns);
  EXPECT_EQ(tips.calls, row.tips);
  int whistles = 0;
  for (AudioName a : sound.played) whistles += a == AudioName::WHISTLING ? 1 : 0;
  EXPECT_EQ(whistles, row.whistles);

  // Every play ends with both teams idle and nobody allowed to throw.
  EXPECT_TRUE(blue->stateMachine.isInState(TeamIdleState::getInstance()));
  EXPECT_TRUE(red->stateMachine.isInState(TeamIdleState::getInstance()));
  EXPECT_FALSE(blue->canPass);
  EXPECT_FALSE(red->canPass);
  // The score board hears every point, on the right side, and every change of possession.
  int blueShown = 0, redShown = 0;
  for (const auto& [isUser, add] : scoreBoard.scores) (isUser ? blueShown : redShown) += add;
  EXPECT_EQ(blueShown, row.blueScore);
  EXPECT_EQ(redShown, row.redScore);
  if (row.blueHasBallAfter != row.blueHasBall) {
    ASSERT_FALSE(scoreBoard.attacks.empty());
    EXPECT_EQ(scoreBoard.attacks.back(), row.blueHasBallAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRule, RulesOfPlay, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
}  // namespace testing_match
