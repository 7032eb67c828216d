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
// Metres in one yard. Positions and gains in the rows are metres along z, while the fixed spots of
// the rules are given in yards.
constexpr float YD = 0.9144f;
// Distance from the centre line, at z = 0, to either goal line. Blue attacks towards +z and red
// towards -z, so blue scores beyond +GOAL and has its own end zone beyond -GOAL.
constexpr float GOAL = MatchField::GOAL_LINE;
// Limits how close to its own goal line a team takes over after a missed field goal: when blue
// misses from 35, red starts at 27.432, but a miss from 25 yards out leaves the ball at the old
// line. A kick-off return that ends in the returner's own end zone is also spotted here.
constexpr float START = 30 * YD;        // 27.432
// Where the ball lies for the try after a touchdown, on the side the scoring team attacks:
// +42.9768 for blue, -42.9768 for red.
constexpr float EXTRA = 47 * YD;        // 42.9768
// The target once the line is past the centre line. It lies 0.1 m behind the goal line, so a
// carrier stopped on the field cannot reach it: going out at 44.9 gives the next down, not a first
// down.
constexpr float INSIDE = GOAL + 0.1f;   // target in the end zone
// A carrier who goes out of bounds is spotted no nearer to either goal line than this. The limit
// holds for tries to score and for a team's own end alike, as the rows with 44.9 and 45.3 show. A
// tackle is not clamped: the interceptor brought down at 49 leaves the line at 49.
constexpr float SPOT_LIMIT = GOAL - YD; // a yard off the goal line

// One message sent to the team states, with the side of the player it is about and that player's
// z. Messages about the ball alone, such as MSG_GOAL, leave both at their defaults.
struct Event {
  MT message;
  // Counted from who has the ball when the event is delivered, not from the start of the row.
  // After a catch by DEF the teams have changed places, so the OFF of the next event is the
  // interceptor.
  Side from = Side::NONE;
  float z = 0.0f;
};

// One rule: the situation before the play, the events that end it, and what must hold
// afterwards. Fields left out of a row keep the "nothing happened" value given here.
struct Row {
  // Also becomes the name of the test, so two rows must still differ after everything but letters
  // and digits has been turned into underscores.
  const char* name;
  // before the play
  GameStep step;
  // Decides whether a gain counts as run or pass yards in a normal play. A kick-off return is
  // credited as a run whatever stands here; one row passes PASS to show it.
  OffensiveType type;
  // Sets the direction of the play as well as possession. In a kick-off row it names the receiving
  // team, not the kicking one.
  bool blueHasBall;
  // Signed metres, the same for both teams: -10 is in blue's half, so blue still has to reach the
  // centre line from there, while red has already passed it.
  float scrimmage;
  int down;
  // Left out, the target is the centre line until the offence has passed it, and the end zone
  // after that: blue at -10 plays for 0, blue at 20 for INSIDE, red at -20 for -INSIDE. Kick-off
  // rows give it themselves; three of them use 7, a value no rule produces, to show that the old
  // target is left alone.
  std::optional<float> target = std::nullopt;  // by default from the line
  // Delivered in order, and each one acts on what the one before left. A return needs two: the
  // catch, which fixes where the gain starts, and the message that ends the run.
  std::vector<Event> events;
  // after it
  float scrimmageAfter;
  // Follows the new line and the new offence. Blue tackled at 3 gets INSIDE, but exactly on 0 it
  // gets 0. A touchdown leaves the target as it was, so a kick-off return for a touchdown still
  // shows 0 with the line at EXTRA.
  float targetAfter;
  // Short of the target the count goes up by one, and after a fourth down it starts again at 1 for
  // the other team. A touchdown from scrimmage keeps the old count: the run on second down still
  // expects 2 here.
  int downAfter;
  // A touchdown leads to EXTRA_POINT. A try, good or not, a good field goal and a safety lead to
  // KICK_OFF; the other endings lead to NORMAL.
  GameStep stepAfter;
  // When the next step is a kick-off, this is the team that will receive it: the one that did not
  // score, but after a safety the one that did.
  bool blueHasBallAfter;
  // Score after the events: 6 for a touchdown, 1 for a kicked try, 2 for a try carried or passed
  // in, 3 for a field goal. A safety gives 2 to the team without the ball.
  int blueScore = 0;
  int redScore = 0;
  // Positive in the direction of the offence, so red going from 27.432 to -2 gains 29.432 and a
  // loss is negative. A touchdown from scrimmage is measured to the goal line, giving GOAL - 20
  // though the carrier is at 47. A kick-off return is measured from the catch to the carrier, so
  // -40 to 47 gives 87. Interception rows stay at 0.
  float offenseMeter = 0;  // gain of the play
  // Losses are not taken off: the run from -10 to -14 has a gain of -4 but a credit of 0. The
  // yards count even when the play ends in a turnover on downs.
  float runCredit = 0;     // added to the first offence's run yards
  // A pass caught and carried is credited whole, with no split at the catch: red's touchdown pass
  // from -20 gives GOAL - 20.
  float passCredit = 0;    // added to the first offence's pass yards
  // A turnover on downs counts as a first down for the team that takes over. Taking over by a
  // kick-off return, an interception or a missed field goal does not.
  int blueFirstDowns = 0;
  int redFirstDowns = 0;
  // One for a tackle, a dead ball or a ball or carrier out of bounds, in a normal play or a
  // return. Left out, it demands silence, as after goals, touchdowns and tries, and when a
  // kick-off lands without a catch.
  int whistles = 0;
  // The complete list in calling order. An extra, missing or swapped tip fails the row, and so
  // does leaving the list out when the play shows one.
  std::vector<TipCall> tips = {};
};

// The flag tells a plain request from a forced one. The two do not compare equal, so a row also
// pins down which way the tip was asked for.
TipCall show(TipType t) { return {t, false}; }
TipCall force(TipType t) { return {t, true}; }
using TT = TipType;
// Short names to keep the rows readable.
constexpr GameStep KO = GameStep::KICK_OFF, NORM = GameStep::NORMAL, XP = GameStep::EXTRA_POINT;
constexpr OffensiveType RUN = OffensiveType::RUN, PASS = OffensiveType::PASS, FG = OffensiveType::FIELD_GOAL;
// Sides, not teams: which of blue and red they mean depends on possession.
constexpr Side OFF = Side::OFFENCE, DEF = Side::DEFENCE;

// Initializers must follow the order in which Row declares its fields. A field without a default
// that is left out silently becomes zero, so a forgotten .downAfter would expect down 0 instead of
// failing to compile.
std::vector<Row> rows() {
  // The turnover rows show how the fields hang together. Blue starts at -10 on fourth down with
  // target 0 and is tackled at -5. That is short, so red gets the ball at the old line of -10, not
  // at -5. Red attacks towards -z and is already past the centre line, so its target is -INSIDE.
  // The down is 1, red is given a first down, and blue still keeps its 5 m of run yards.
  return {
      // --- touchdowns ---
      {.name = "touchdown run, blue",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = 20, .down = 2,
       .events = {{MT::MSG_TOUCH_DOWN, OFF, 47}},
       .scrimmageAfter = EXTRA, .targetAfter = INSIDE, .downAfter = 2, .stepAfter = XP, .blueHasBallAfter = true,
       .blueScore = 6, .offenseMeter = GOAL - 20, .runCredit = GOAL - 20,
       .tips = {force(TT::IMG_TOUCH_DOWN), show(TT::TOP_END_DOWN_YARD)}},
      {.name = "touchdown pass, red",
       .step = NORM, .type = PASS, .blueHasBall = false, .scrimmage = -20, .down = 1,
       .events = {{MT::MSG_TOUCH_DOWN, OFF, -47}},
       .scrimmageAfter = -EXTRA, .targetAfter = -INSIDE, .downAfter = 1, .stepAfter = XP, .blueHasBallAfter = false,
       .redScore = 6, .offenseMeter = GOAL - 20, .passCredit = GOAL - 20,
       .tips = {force(TT::IMG_TOUCH_DOWN), show(TT::TOP_END_DOWN_YARD)}},
      // --- extra-point tries ---
      {.name = "extra point kick good",
       .step = XP, .type = FG, .blueHasBall = true, .scrimmage = EXTRA, .down = 1,
       .events = {{MT::MSG_GOAL}},
       .scrimmageAfter = EXTRA, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = false,
       .blueScore = 1,
       .tips = {force(TT::IMG_GOOD_KICK)}},
      {.name = "extra point kick missed",
       .step = XP, .type = FG, .blueHasBall = false, .scrimmage = -EXTRA, .down = 1,
       .events = {{MT::MSG_NO_GOAL}},
       .scrimmageAfter = -EXTRA, .targetAfter = -INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = true,
       .tips = {force(TT::IMG_FAILED_KICK)}},
      {.name = "two-point conversion",
       .step = XP, .type = PASS, .blueHasBall = true, .scrimmage = EXTRA, .down = 1,
       .events = {{MT::MSG_TOUCH_DOWN, OFF, 46}},
       .scrimmageAfter = EXTRA, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = false,
       .blueScore = 2,
       .tips = {force(TT::IMG_ITS_GOOD)}},
      {.name = "extra point try tackled",
       .step = XP, .type = PASS, .blueHasBall = true, .scrimmage = EXTRA, .down = 1,
       .events = {{MT::MSG_TACKLED, OFF, 44}},
       .scrimmageAfter = EXTRA, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = false},
      {.name = "extra point try ball dead",
       .step = XP, .type = PASS, .blueHasBall = false, .scrimmage = -EXTRA, .down = 1,
       .events = {{MT::MSG_BALL_OFF_GROUND}},
       .scrimmageAfter = -EXTRA, .targetAfter = -INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = true},
      {.name = "extra point try intercepted",
       .step = XP, .type = PASS, .blueHasBall = true, .scrimmage = EXTRA, .down = 1,
       .events = {{MT::MSG_RECEIVED_BALL, DEF, 44}},
       .scrimmageAfter = EXTRA, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = false},
      // --- field goals, both sides ---
      {.name = "field goal good, blue",
       .step = NORM, .type = FG, .blueHasBall = true, .scrimmage = 25, .down = 4,
       .events = {{MT::MSG_GOAL}},
       .scrimmageAfter = 25, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = false,
       .blueScore = 3,
       .tips = {force(TT::IMG_GOOD_KICK)}},
      {.name = "field goal good, red",
       .step = NORM, .type = FG, .blueHasBall = false, .scrimmage = -30, .down = 4,
       .events = {{MT::MSG_GOAL}},
       .scrimmageAfter = -30, .targetAfter = -INSIDE, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = true,
       .redScore = 3,
       .tips = {force(TT::IMG_GOOD_KICK)}},
      {.name = "field goal missed from the 25-yard area: ball at the old line",
       .step = NORM, .type = FG, .blueHasBall = true, .scrimmage = GOAL - 25 * YD, .down = 4,
       .events = {{MT::MSG_NO_GOAL}},
       .scrimmageAfter = GOAL - 25 * YD, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .tips = {force(TT::IMG_FAILED_KICK)}},
      {.name = "field goal missed behind the new offence's start line, blue kicks",
       .step = NORM, .type = FG, .blueHasBall = true, .scrimmage = 35, .down = 4,
       .events = {{MT::MSG_NO_GOAL}},
       .scrimmageAfter = START, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .tips = {force(TT::IMG_FAILED_KICK)}},
      {.name = "field goal missed behind the new offence's start line, red kicks",
       .step = NORM, .type = FG, .blueHasBall = false, .scrimmage = -35, .down = 4,
       .events = {{MT::MSG_NO_GOAL}},
       .scrimmageAfter = -START, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .tips = {force(TT::IMG_FAILED_KICK)}},
      {.name = "field goal missed from red's own half",
       .step = NORM, .type = FG, .blueHasBall = false, .scrimmage = 10, .down = 4,
       .events = {{MT::MSG_NO_GOAL}},
       .scrimmageAfter = 10, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .tips = {force(TT::IMG_FAILED_KICK)}},
      // --- safety ---
      {.name = "safety, blue tackled in its own end zone",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -40, .down = 1,
       .events = {{MT::MSG_TACKLED, OFF, -50}},
       .scrimmageAfter = -40, .targetAfter = 0, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = false,
       .redScore = 2, .offenseMeter = -10, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "safety, red tackled in its own end zone",
       .step = NORM, .type = PASS, .blueHasBall = false, .scrimmage = 40, .down = 3,
       .events = {{MT::MSG_TACKLED, OFF, 46}},
       .scrimmageAfter = 40, .targetAfter = 0, .downAfter = 1, .stepAfter = KO, .blueHasBallAfter = true,
       .blueScore = 2, .offenseMeter = -6, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      // --- first down, next down, turnover on downs ---
      {.name = "first down past the centre line",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -START, .down = 2,
       .events = {{MT::MSG_TACKLED, OFF, 3}},
       .scrimmageAfter = 3, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 3 + START, .runCredit = 3 + START, .blueFirstDowns = 1, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "first down exactly on the centre line",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -10, .down = 3,
       .events = {{MT::MSG_TACKLED, OFF, 0}},
       .scrimmageAfter = 0, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 10, .runCredit = 10, .blueFirstDowns = 1, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "first down, red",
       .step = NORM, .type = PASS, .blueHasBall = false, .scrimmage = START, .down = 1,
       .events = {{MT::MSG_TACKLED, OFF, -2}},
       .scrimmageAfter = -2, .targetAfter = -INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .offenseMeter = START + 2, .passCredit = START + 2, .redFirstDowns = 1, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "next down short of the target",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -START, .down = 1,
       .events = {{MT::MSG_TACKLED, OFF, -20}},
       .scrimmageAfter = -20, .targetAfter = 0, .downAfter = 2, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = START - 20, .runCredit = START - 20, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "loss of yards on third down",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -10, .down = 3,
       .events = {{MT::MSG_TACKLED, OFF, -14}},
       .scrimmageAfter = -14, .targetAfter = 0, .downAfter = 4, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = -4, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "turnover on downs at the old line",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -10, .down = 4,
       .events = {{MT::MSG_TACKLED, OFF, -5}},
       .scrimmageAfter = -10, .targetAfter = -INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .offenseMeter = 5, .runCredit = 5, .redFirstDowns = 1, .whistles = 1,
       .tips = {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}},
      {.name = "turnover on downs, red",
       .step = NORM, .type = RUN, .blueHasBall = false, .scrimmage = 10, .down = 4,
       .events = {{MT::MSG_TACKLED, OFF, 8}},
       .scrimmageAfter = 10, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 2, .runCredit = 2, .blueFirstDowns = 1, .whistles = 1,
       .tips = {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}},
      // --- incomplete pass, ball out of bounds ---
      {.name = "incomplete pass",
       .step = NORM, .type = PASS, .blueHasBall = true, .scrimmage = 5, .down = 2,
       .events = {{MT::MSG_BALL_OFF_GROUND}},
       .scrimmageAfter = 5, .targetAfter = INSIDE, .downAfter = 3, .stepAfter = NORM, .blueHasBallAfter = true,
       .whistles = 1,
       .tips = {show(TT::IMG_MISS), show(TT::TOP_END_DOWN_YARD)}},
      {.name = "ball on the ground after a run",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = 5, .down = 1,
       .events = {{MT::MSG_BALL_OFF_GROUND}},
       .scrimmageAfter = 5, .targetAfter = INSIDE, .downAfter = 2, .stepAfter = NORM, .blueHasBallAfter = true,
       .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "incomplete pass on fourth down",
       .step = NORM, .type = PASS, .blueHasBall = true, .scrimmage = 5, .down = 4,
       .events = {{MT::MSG_BALL_OFF_GROUND}},
       .scrimmageAfter = 5, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .redFirstDowns = 1, .whistles = 1,
       .tips = {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}},
      {.name = "ball out of bounds",
       .step = NORM, .type = PASS, .blueHasBall = false, .scrimmage = 5, .down = 1,
       .events = {{MT::MSG_BALL_OUT_BOUNDRY}},
       .scrimmageAfter = 5, .targetAfter = 0, .downAfter = 2, .stepAfter = NORM, .blueHasBallAfter = false,
       .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "ball out of bounds on fourth down",
       .step = NORM, .type = PASS, .blueHasBall = false, .scrimmage = 5, .down = 4,
       .events = {{MT::MSG_BALL_OUT_BOUNDRY}},
       .scrimmageAfter = 5, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .blueFirstDowns = 1, .whistles = 1,
       .tips = {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}},
      // --- carrier out of bounds ---
      {.name = "carrier out short of the target, line clamped",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = 30, .down = 1,
       .events = {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 44.9f}},
       .scrimmageAfter = SPOT_LIMIT, .targetAfter = INSIDE, .downAfter = 2, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 14.9f, .runCredit = 14.9f, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "carrier out past the target",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -START, .down = 1,
       .events = {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 5}},
       .scrimmageAfter = 5, .targetAfter = INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 5 + START, .runCredit = 5 + START, .blueFirstDowns = 1, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "red carrier out next to its own goal line",
       .step = NORM, .type = RUN, .blueHasBall = false, .scrimmage = 40, .down = 2,
       .events = {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 45.3f}},
       .scrimmageAfter = SPOT_LIMIT, .targetAfter = 0, .downAfter = 3, .stepAfter = NORM, .blueHasBallAfter = false,
       .offenseMeter = -5.3f, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "carrier out on fourth down",
       .step = NORM, .type = RUN, .blueHasBall = true, .scrimmage = -START, .down = 4,
       .events = {{MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, -25}},
       .scrimmageAfter = -START, .targetAfter = -INSIDE, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .offenseMeter = START - 25, .runCredit = START - 25, .redFirstDowns = 1, .whistles = 1,
       .tips = {force(TT::IMG_TURNOVER), show(TT::TOP_END_DOWN_YARD)}},
      // --- kick-off returns (the receiving team has the ball) ---
      {.name = "kick-off return tackled",
       .step = KO, .type = RUN, .blueHasBall = true, .scrimmage = 0, .down = 1, .target = 0.0f,
       .events = {{MT::MSG_RECEIVED_BALL, OFF, -36}, {MT::MSG_TACKLED, OFF, -15}},
       .scrimmageAfter = -15, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 21, .runCredit = 21, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "kick-off return after a pass play counts as a run",
       .step = KO, .type = PASS, .blueHasBall = false, .scrimmage = 0, .down = 3, .target = 0.0f,
       .events = {{MT::MSG_RECEIVED_BALL, OFF, 40}, {MT::MSG_TACKLED, OFF, 15}},
       .scrimmageAfter = 15, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .offenseMeter = 25, .runCredit = 25, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "kick-off return tackled in the returner's own end zone",
       .step = KO, .type = RUN, .blueHasBall = true, .scrimmage = 0, .down = 1, .target = 0.0f,
       .events = {{MT::MSG_RECEIVED_BALL, OFF, -50}, {MT::MSG_TACKLED, OFF, -48}},
       .scrimmageAfter = -START, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 2, .runCredit = 2, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "kick-off returner out of bounds near its goal line",
       .step = KO, .type = RUN, .blueHasBall = true, .scrimmage = 0, .down = 1, .target = 0.0f,
       .events = {{MT::MSG_RECEIVED_BALL, OFF, -52}, {MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, -45}},
       .scrimmageAfter = -SPOT_LIMIT, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .offenseMeter = 7, .runCredit = 7, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "kick-off returner out of bounds in its own end zone",
       .step = KO, .type = RUN, .blueHasBall = false, .scrimmage = 0, .down = 1, .target = 0.0f,
       .events = {{MT::MSG_RECEIVED_BALL, OFF, 53}, {MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, 50}},
       .scrimmageAfter = START, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .offenseMeter = 3, .runCredit = 3, .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD)}},
      {.name = "kick-off return touchdown",
       .step = KO, .type = RUN, .blueHasBall = true, .scrimmage = 0, .down = 1, .target = 0.0f,
       .events = {{MT::MSG_RECEIVED_BALL, OFF, -40}, {MT::MSG_TOUCH_DOWN, OFF, 47}},
       .scrimmageAfter = EXTRA, .targetAfter = 0, .downAfter = 1, .stepAfter = XP, .blueHasBallAfter = true,
       .blueScore = 6, .offenseMeter = 87, .runCredit = 87,
       .tips = {show(TT::TOP_END_DOWN_YARD), force(TT::IMG_TOUCH_DOWN)}},
      {.name = "kick-off ball on the ground",
       .step = KO, .type = RUN, .blueHasBall = true, .scrimmage = 3, .down = 2, .target = 7.0f,
       .events = {{MT::MSG_BALL_OFF_GROUND}},
       .scrimmageAfter = 3, .targetAfter = 7, .downAfter = 2, .stepAfter = NORM, .blueHasBallAfter = true},
      {.name = "kick-off ball out of bounds",
       .step = KO, .type = RUN, .blueHasBall = false, .scrimmage = 3, .down = 2, .target = 7.0f,
       .events = {{MT::MSG_BALL_OUT_BOUNDRY}},
       .scrimmageAfter = 3, .targetAfter = 7, .downAfter = 2, .stepAfter = NORM, .blueHasBallAfter = false},
      {.name = "kick-off through the posts",
       .step = KO, .type = RUN, .blueHasBall = true, .scrimmage = 3, .down = 2, .target = 7.0f,
       .events = {{MT::MSG_GOAL}},
       .scrimmageAfter = 3, .targetAfter = 7, .downAfter = 2, .stepAfter = NORM, .blueHasBallAfter = true},
      // --- interceptions and their returns ---
      {.name = "interception return tackled",
       .step = NORM, .type = PASS, .blueHasBall = true, .scrimmage = 0, .down = 2,
       .events = {{MT::MSG_RECEIVED_BALL, DEF, 10}, {MT::MSG_TACKLED, OFF, 30}},
       .scrimmageAfter = 30, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .whistles = 1,
       .tips = {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD)}},
      {.name = "interception return tackled in the interceptor's own end zone is no safety",
       .step = NORM, .type = PASS, .blueHasBall = true, .scrimmage = 30, .down = 1,
       .events = {{MT::MSG_RECEIVED_BALL, DEF, 50}, {MT::MSG_TACKLED, OFF, 49}},
       .scrimmageAfter = 49, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .whistles = 1,
       .tips = {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD)}},
      {.name = "interception returner out of bounds, line clamped",
       .step = NORM, .type = PASS, .blueHasBall = false, .scrimmage = 10, .down = 3,
       .events = {{MT::MSG_RECEIVED_BALL, DEF, -40}, {MT::MSG_BALL_HOLDER_OUT_BOUNDRY, OFF, -45.5f}},
       .scrimmageAfter = -SPOT_LIMIT, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = true,
       .whistles = 1,
       .tips = {show(TT::TOP_END_DOWN_YARD), force(TT::IMG_INTERCEPTION)}},
      {.name = "interception returned for a touchdown",
       .step = NORM, .type = PASS, .blueHasBall = true, .scrimmage = 0, .down = 2,
       .events = {{MT::MSG_RECEIVED_BALL, DEF, 10}, {MT::MSG_TOUCH_DOWN, OFF, -47}},
       .scrimmageAfter = -EXTRA, .targetAfter = 0, .downAfter = 1, .stepAfter = XP, .blueHasBallAfter = false,
       .redScore = 6,
       .tips = {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD), force(TT::IMG_TOUCH_DOWN)}},
      {.name = "interception return ends without a carrier",
       .step = NORM, .type = PASS, .blueHasBall = true, .scrimmage = 0, .down = 2,
       .events = {{MT::MSG_RECEIVED_BALL, DEF, 10}, {MT::MSG_BALL_OFF_GROUND}},
       .scrimmageAfter = 0, .targetAfter = 0, .downAfter = 1, .stepAfter = NORM, .blueHasBallAfter = false,
       .tips = {force(TT::IMG_INTERCEPTION), show(TT::TOP_END_DOWN_YARD)}},
  };
}

// Adds a Row parameter to the match fixture. The fixture is built anew for each row, so scores,
// first downs and recorded calls do not carry over.
class RulesOfPlay : public MatchFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(RulesOfPlay, AppliesTheOutcome) {
  const Row& row = GetParam();
  // Sets the whole situation before the first event; a target left empty in the row is worked out
  // from the line.
  startPlay(row.step, row.type, row.blueHasBall, row.scrimmage, row.down, row.target);
  // Taken before the events, because a turnover, an interception or a score moves currentCtrlTeam
  // to the other team. The yards belong to the team that started the play.
  Team* offence = stadium->currentCtrlTeam;
  // Remembered so that the checks below compare what the play added, not the totals.
  const float runBefore = offence->runMeters;
  const float passBefore = offence->passMeters;

  for (const Event& e : row.events) deliver(e.message, e.from, e.z);

  // Lines and yards go through float sums such as GOAL - 25 * YD, so they are compared to within a
  // millimetre.
  EXPECT_NEAR(stadium->scrimmageLine, row.scrimmageAfter, 1e-3f) << "line of scrimmage";
  EXPECT_NEAR(stadium->targetLine, row.targetAfter, 1e-3f) << "target line";
  EXPECT_EQ(stadium->downCount, row.downAfter) << "down";
  EXPECT_EQ(blue->score, row.blueScore);
  EXPECT_EQ(red->score, row.redScore);
  EXPECT_EQ(stadium->gameStep, row.stepAfter) << "next step";
  // Possession is held twice, in currentCtrlTeam and in the flag of each team. The three checks
  // together make sure that they agree and that exactly one team is on offence.
  EXPECT_EQ(stadium->currentCtrlTeam == blue, row.blueHasBallAfter) << "possession";
  EXPECT_EQ(blue->isOffensive, row.blueHasBallAfter);
  EXPECT_EQ(red->isOffensive, !row.blueHasBallAfter);
  EXPECT_NEAR(stadium->currentOffenseMeter, row.offenseMeter, 1e-3f) << "gain";
  // Run and pass yards are both checked in each row, so yards booked under the wrong kind of play
  // fail twice.
  EXPECT_NEAR(offence->runMeters - runBefore, row.runCredit, 1e-3f) << "run yards";
  EXPECT_NEAR(offence->passMeters - passBefore, row.passCredit, 1e-3f) << "pass yards";
  EXPECT_EQ(blue->firstDownCount, row.blueFirstDowns);
  EXPECT_EQ(red->firstDownCount, row.redFirstDowns);
  EXPECT_EQ(tips.calls, row.tips);
  int whistles = 0;
  // Other sounds may be played as well; they are not checked here.
  for (AudioName a : sound.played) whistles += a == AudioName::WHISTLING ? 1 : 0;
  EXPECT_EQ(whistles, row.whistles);

  // Every play ends with both teams idle and nobody allowed to throw.
  EXPECT_TRUE(blue->stateMachine.isInState(TeamIdleState::getInstance()));
  // The states are shared singletons, so being in a state means holding that one instance.
  EXPECT_TRUE(red->stateMachine.isInState(TeamIdleState::getInstance()));
  // Permission to throw left over from a pass play would carry into the next play, which might be
  // a kick.
  EXPECT_FALSE(blue->canPass);
  EXPECT_FALSE(red->canPass);
  // The score board hears every point, on the right side, and every change of possession.
  int blueShown = 0, redShown = 0;
  // Each entry holds the side, true for blue, and the points added. The conditional picks which
  // sum to add to. Points reported for the wrong team fail here even when the team scores
  // themselves are right.
  for (const auto& [isUser, add] : scoreBoard.scores) (isUser ? blueShown : redShown) += add;
  EXPECT_EQ(blueShown, row.blueScore);
  EXPECT_EQ(redShown, row.redScore);
  // A play that leaves the ball with the same team may or may not tell the score board, so the row
  // demands a report just when possession has changed.
  if (row.blueHasBallAfter != row.blueHasBall) {
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(scoreBoard.attacks.empty());
    // Just the last report counts: after an interception and its return, an earlier one may be in
    // the list too.
    EXPECT_EQ(scoreBoard.attacks.back(), row.blueHasBallAfter);
  }
}

// Makes one test out of each row, so a broken rule is reported under its own name and the other
// rows still run.
INSTANTIATE_TEST_SUITE_P(EveryRule, RulesOfPlay, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           // Test names may hold just letters, digits and underscores, so the
                           // comma and the space in "touchdown run, blue" each turn into one:
                           // touchdown_run__blue.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
}  // namespace testing_match
