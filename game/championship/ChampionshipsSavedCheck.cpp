#include "game/championship/ChampionshipsSavedCheck.h"

#include "game/championship/ChampionshipsController.h"
#include "game/progress/GameData.h"

namespace game {

namespace {

using CC = ChampionshipsController;

std::string team(int t) { return "team " + std::to_string(t); }
std::string at(int t, int j) { return team(t) + " slot " + std::to_string(j); }

int slotOf(int t) { return GameData::teamCurrentMatchIndexList[t]; }
const MatchData& record(int t, int j) { return GameData::teamsMatchesData[t][j]; }

// How many teams stand at slot j or beyond once c steps are done: all sixteen through the
// groups, then 8, 4 and 2 in the knock-out rounds.
int expectedTeamsReaching(int j, int c) {
  if (j > c) return 0;
  if (j < FIRST_KNOCKOUT_SLOT) return CC::TEAM_COUNT;
  return CC::TEAM_COUNT >> (j - FIRST_KNOCKOUT_SLOT + 1);
}

std::string slotsDisagree(int c) {
  for (int j = 0; j < GameData::MATCH_SLOT_COUNT; ++j) {
    int reaching = 0;
    for (int t = 0; t < CC::TEAM_COUNT; ++t) reaching += slotOf(t) >= j;
    const int expected = expectedTeamsReaching(j, c);
    if (reaching != expected)
      return std::to_string(reaching) + " teams have reached slot " + std::to_string(j) + " after " +
             std::to_string(c) + " steps, not " + std::to_string(expected);
  }
  return {};
}

// The three group opponents are fixed when the season starts: someone else of the same
// group, who has the team as the opponent of that day too.
std::string groupOpponentsDisagree(int) {
  for (int t = 0; t < CC::TEAM_COUNT; ++t) {
    for (int j = 0; j < FIRST_KNOCKOUT_SLOT; ++j) {
      const int o = record(t, j).opponent;
      if (o == t) return at(t, j) + " has the team play itself";
      if (GameData::teamGroupTypeList[o] != GameData::teamGroupTypeList[t] || record(o, j).opponent != t)
        return at(t, j) + " has an opponent who does not have it";
    }
  }
  return {};
}

// Every record up to a team's slot is played exactly when its step is done, and a played
// one is mirrored by the opponent's record of the same slot.
std::string recordsDisagree(int c) {
  for (int t = 0; t < CC::TEAM_COUNT; ++t) {
    for (int j = 0; j <= slotOf(t); ++j) {
      const MatchData& m = record(t, j);
      if (m.isPlayed() != (j < c)) return at(t, j) + (m.isPlayed() ? " is played too early" : " is not played");
      if (!m.isPlayed()) continue;
      const int o = m.opponent;
      if (o == t || slotOf(o) < j || record(o, j).opponent != t || record(o, j).matchResult != mirrorResult(m.matchResult))
        return at(t, j) + " is not mirrored by " + team(o);
    }
  }
  return {};
}

// Who went on from each round: the top two of a group, then the winners.
std::string advancesDisagree(int c) {
  if (c < FIRST_KNOCKOUT_SLOT) return {};
  for (int t = 0; t < CC::TEAM_COUNT; ++t) {
    const int s = slotOf(t);
    if ((s >= FIRST_KNOCKOUT_SLOT) != (GameData::teamGroupRankList[t] <= 2))
      return team(t) + " has group rank " + std::to_string(GameData::teamGroupRankList[t]) +
             (s >= FIRST_KNOCKOUT_SLOT ? " yet plays the knock-out rounds" : " yet is out");
    for (int j = FIRST_KNOCKOUT_SLOT; j < s; ++j)
      if (record(t, j).matchResult != MatchReulstType::Win) return at(t, j) + " went on without a win";
  }
  return {};
}

std::string pairDisagrees(const ChampionshipsMatchPair& pair, int slot) {
  if (!pair.isComplete()) return "a pair of slot " + std::to_string(slot) + " is incomplete";
  const int a = toInt(pair.team1->name), b = toInt(pair.team2->name);
  if (record(a, slot).opponent != b || record(b, slot).opponent != a)
    return "the pair of " + team(a) + " and " + team(b) + " in slot " + std::to_string(slot) + " disagrees";
  return {};
}

std::string bracketDisagrees(int c) {
  std::string why;
  if (c >= FIRST_KNOCKOUT_SLOT)
    for (const auto& pair : CC::knockout8in4Pairs)
      if (why.empty()) why = pairDisagrees(pair, FIRST_KNOCKOUT_SLOT);
  if (c >= SEMI_FINAL_SLOT)
    for (const auto& pair : CC::knockout4in2Pairs)
      if (why.empty()) why = pairDisagrees(pair, SEMI_FINAL_SLOT);
  if (c >= FINAL_SLOT && why.empty()) why = pairDisagrees(CC::superbowlPair, FINAL_SLOT);
  return why;
}

}  // namespace

std::string ChampionshipsSavedCheck::disagreement() {
  const int c = GameData::completedMatchCount;
  if (c < 0 || c > ChampionshipsSchedule::maxMatchCount) return "the completed step count is " + std::to_string(c);
  for (auto check : {slotsDisagree, groupOpponentsDisagree, recordsDisagree, advancesDisagree, bracketDisagrees}) {
    std::string why = check(c);
    if (!why.empty()) return why;
  }
  return {};
}

}  // namespace game
