/*
 * Turns a compact table of numbers into the tuning sets that teams read during a match. The
 * constant rows are copied field by field into static storage on the first call of init(), and
 * lookups then hand out references to that storage. A lookup runs init() itself, so callers need
 * no set-up call, but code that reads the static members directly does. Since the sets are shared,
 * a caller that wants to change one has to copy it first.
 */
#include "game/team/TeamParameterFactory.h"

#include <string>

#include "engine/base/Log.h"

namespace game {

// Indexed by toInt() of the team name. Until init() has run, the entries hold the zero defaults of
// TeamParameter.
std::array<TeamParameter, TEAM_NAME_COUNT> TeamParameterFactory::teamsParameter{};
TeamParameter TeamParameterFactory::userTeamParameter{};
bool TeamParameterFactory::isInit = false;

namespace {

// One row per set, in the field order of TeamParameter except that the last column holds
// o_pass_probabilityOffenseReceive.
struct Row {
  // The rows are filled by position and nearly all members are floats, so moving a member here
  // without moving its column in every row would still compile and put numbers into the wrong
  // fields.
  float probabilityResist;
  eng::Vec2 freezeTime, getRidOfTime;
  int minTackle;
  float qbMaxSpeed, juke, jukeUser, jukeLast, onlyOneWave;
  float passDistance, passDirectionOffset;
  // An offset range may reach below zero, as in the last team's {-10, -1}.
  eng::Vec2 passDistanceOffset;
  float receiveSpeed, runPosSpeed, manMarkSpeed;
  eng::Vec2 manMarkFollowTime, timeStartTackle;
  float quickTackleReceiver;
  float kickSpeed, kickOffset, resistSpeed, tackleSpeed, offenseReceive;
};

// Copies by name, so the field order of TeamParameter may change freely. A new field there needs a
// member in Row, a column in every row and a line here; without them it keeps its default in all
// sets.
TeamParameter fromRow(const Row& r) {
  TeamParameter p;
  p.o_kickoff_probabilityResist = r.probabilityResist;
  p.o_kickoff_freezeTime = r.freezeTime;
  p.d_kickoff_getRidOfTime = r.getRidOfTime;
  p.d_kickoff_minTackle = r.minTackle;
  p.o_run_QBMaxSpeed = r.qbMaxSpeed;
  p.o_run_QBProbabilityJuke = r.juke;
  p.o_run_QBProbabilityJuke_User = r.jukeUser;
  p.o_run_QBProbabilityJuke_Last = r.jukeLast;
  p.d_run_OnlyOneTackleWaveProbability = r.onlyOneWave;
  p.o_pass_QBMaxPassDistance = r.passDistance;
  p.o_pass_QBPassDirectionOffset = r.passDirectionOffset;
  p.o_pass_QBPassDistanceOffset = r.passDistanceOffset;
  p.pass_maxReceiveSpeed = r.receiveSpeed;
  p.o_pass_probabilityOffenseReceive = r.offenseReceive;
  p.o_pass_maxSpeedRunPos = r.runPosSpeed;
  p.d_pass_maxSpeedManMark = r.manMarkSpeed;
  p.d_pass_manMarkMidFollowTime = r.manMarkFollowTime;
  // A pair of -1 is passed on unchanged, since a negative minimum is a signal to the roles and not
  // a delay.
  p.d_pass_timeStartTackle = r.timeStartTackle;
  p.d_pass_quickTakleReceiverProbabolity = r.quickTackleReceiver;
  p.o_kick_maxKickSpeed = r.kickSpeed;
  p.o_kick_kickOffset = r.kickOffset;
  p.o_global_maxSpeedResist = r.resistSpeed;
  p.d_global_maxSpeedTackle = r.tackleSpeed;
  return p;
}

// clang-format off
constexpr Row kUserRow{0.5f, {2, 3}, {3, 5}, 2, 4.5f, 0.7f, 0.3f, 0.3f, 0.85f,
                       15, 11, {2, 9}, 5.5f, 5.5f, 5.5f, {3, 4}, {8, 11}, 0.55f,
                       20, 4.5f, 5.5f, 5.6f, 0.85f};

// Row i belongs to the team whose toInt() is i, so the order of the rows must follow the enum.
// std::to_array takes its size from the rows written, so a missing or extra row fails to compile
// instead of leaving a zeroed team. The attack grows down the table, with the passer's run speed
// going from 4.0 to 6.0, but the defence does not: the tackle speed is 6.7 in the second row and
// 5.0 in the last.
constexpr std::array<Row, TEAM_NAME_COUNT> kTeamRows = std::to_array<Row>({
  {0.1f,  {3, 4},    {5.5f, 8},    2, 4.0f, 0.7f,  0.01f, 0.1f,  1.0f,
   15, 19,   {10, 19},   4.0f,  4.0f, 4.7f, {3.5f, 4.5f}, {-1, -1}, 0.4f,
   18,    8,    4.0f, 4.8f, 0.65f},
  {0.15f, {2.8f, 4}, {1, 3},       3, 4.2f, 0.7f,  0.05f, 0.15f, 1.0f,
   15, 18,   {10, 18},   4.2f,  4.2f, 6.6f, {1.5f, 2.5f}, {10, 15}, 0.8f,
   18,    8,    4.2f, 6.7f, 0.68f},
  {0.2f,  {2.5f, 4}, {1, 3},       3, 4.2f, 0.73f, 0.08f, 0.18f, 1.0f,
   15, 17,   {9.5f, 17}, 4.5f,  4.5f, 6.7f, {1.7f, 2.5f}, {10, 15}, 0.82f,
   18,    7.5f, 4.5f, 6.7f, 0.7f},
  {0.25f, {2.3f, 4}, {7, 8},       1, 4.3f, 0.75f, 0.1f,  0.2f,  1.0f,
   16, 16,   {8, 16},    4.8f,  4.7f, 4.0f, {4, 5},       {-1, -1}, 0.1f,
   18.5f, 7,    4.8f, 4.0f, 0.73f},
  {0.3f,  {2, 4},    {1, 2},       3, 4.4f, 0.78f, 0.15f, 0.25f, 1.0f,
   17, 15,   {7, 15},    5.0f,  5.0f, 7.0f, {1, 2},       {10, 15}, 0.9f,
   18.5f, 6.5f, 5.0f, 7.0f, 0.75f},
  {0.35f, {1.8f, 4}, {1.5f, 4},    2, 4.4f, 0.8f,  0.2f,  0.28f, 0.9f,
   18, 13,   {6, 14},    5.2f,  5.3f, 6.3f, {2, 3},       {15, 20}, 0.73f,
   19,    6,    5.2f, 6.5f, 0.78f},
  {0.4f,  {1.5f, 4}, {1, 2.5f},    3, 4.6f, 0.82f, 0.25f, 0.31f, 0.8f,
   19, 10,   {4, 12},    5.8f,  5.6f, 6.8f, {1, 2},       {10, 15}, 0.85f,
   19,    5.5f, 5.8f, 6.8f, 0.8f},
  {0.45f, {1.8f, 3.5f}, {3.5f, 6}, 2, 4.8f, 0.84f, 0.28f, 0.33f, 0.8f,
   20, 9,    {3, 10},    6.0f,  5.7f, 5.7f, {2.5f, 3.5f}, {20, 30}, 0.65f,
   19.5f, 5,    6.0f, 6.0f, 0.82f},
  {0.55f, {1.8f, 3.3f}, {2.5f, 5.5f}, 2, 5.0f, 0.86f, 0.33f, 0.35f, 0.8f,
   21, 8,    {1, 8},     6.3f,  6.0f, 6.0f, {2.5f, 3.5f}, {20, 30}, 0.68f,
   19.5f, 4.5f, 6.3f, 6.3f, 0.85f},
  {0.6f,  {1.8f, 3}, {2, 4.5f},    2, 5.2f, 0.88f, 0.35f, 0.38f, 0.7f,
   22, 7,    {-1, 6},    6.4f,  6.2f, 6.2f, {2, 3},       {15, 20}, 0.7f,
   20,    4,    6.4f, 6.4f, 0.88f},
  {0.7f,  {1.5f, 3}, {4.5f, 7},    2, 5.4f, 0.9f,  0.4f,  0.4f,  0.7f,
   24, 6,    {-3, 3},    6.5f,  6.3f, 5.2f, {3, 4},       {30, 40}, 0.6f,
   20,    3.5f, 6.5f, 5.2f, 0.9f},
  {0.75f, {1.3f, 3}, {1.5f, 3.5f}, 3, 5.6f, 0.92f, 0.43f, 0.43f, 0.6f,
   26, 5,    {-5, 2},    6.6f,  6.4f, 6.4f, {1.5f, 2.5f}, {10, 15}, 0.75f,
   21.5f, 3,    6.6f, 6.6f, 0.92f},
  {0.8f,  {1, 3},    {6.5f, 8},    1, 5.8f, 0.94f, 0.45f, 0.45f, 0.6f,
   28, 4,    {-7, 1},    6.7f,  6.6f, 4.2f, {4, 5},       {-1, -1}, 0.2f,
   21.5f, 2.5f, 6.7f, 4.2f, 0.95f},
  {0.83f, {1, 3},    {6, 8},       1, 5.9f, 0.96f, 0.46f, 0.46f, 0.6f,
   29, 3,    {-8, 1},    6.75f, 6.7f, 4.5f, {3.8f, 5},    {-1, -1}, 0.3f,
   21.5f, 2.5f, 6.7f, 4.5f, 0.96f},
  {0.85f, {1, 2.5f}, {4, 6.5f},    2, 6.0f, 0.98f, 0.48f, 0.48f, 0.5f,
   30, 2,    {-9, -1},   6.8f,  6.8f, 5.6f, {3, 4},       {30, 40}, 0.63f,
   22,    2,    6.8f, 5.8f, 0.98f},
  {0.9f,  {1, 2},    {5, 7.5f},    2, 6.0f, 1.0f,  0.5f,  0.5f,  0.5f,
   30, 1.5f, {-10, -1},  7.0f,  7.0f, 5.0f, {3.5f, 4.5f}, {-1, -1}, 0.5f,
   22,    1,    7.0f, 5.0f, 1.0f},
});
// clang-format on

}  // namespace

// Later calls return at once, so sets already handed out by reference are not written again.
void TeamParameterFactory::init() {
  if (isInit) return;
  userTeamParameter = fromRow(kUserRow);
  // The position in the table becomes the index that getTeamParameter() looks up.
  for (std::size_t i = 0; i < kTeamRows.size(); ++i) teamsParameter[i] = fromRow(kTeamRows[i]);
  isInit = true;
}

const TeamParameter& TeamParameterFactory::getTeamParameter(TeamName team, TeamName userTeam) {
  init();
  // This comes before the range check, so the user's team gets the user's set whatever its index,
  // and its own row in the table goes unused while the user plays it.
  if (team == userTeam) return userTeamParameter;
  const int index = toInt(team);
  // The sign is tested while the index is still an int; converted to size_t, a negative one would
  // turn into a huge index.
  if (index < 0 || index >= static_cast<int>(teamsParameter.size())) {
    eng::Log::warning("no parameters for team " + std::to_string(index) + ", using the first team's");
    // An unknown team still gets a usable set, and the log tells that it is the first team's.
    return teamsParameter[0];
  }
  return teamsParameter[static_cast<std::size_t>(index)];
}

}  // namespace game
