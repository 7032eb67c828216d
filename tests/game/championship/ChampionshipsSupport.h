/*
 * Reads the season's static data in GameData and ChampionshipsController without changing it. One
 * half copies that data into plain values, so a snapshot taken before an operation can be compared
 * with one taken after it; the other half raises test expectations on the match records
 * themselves. Both walk the 16 teams and, within a team, the match slots up to its current index.
 */
#pragma once
// Helpers for season tests: invariants of a season's saved state and a snapshot of it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/championship/ChampionshipsController.h"
#include "game/progress/GameData.h"

namespace game::testing {

using CC = ChampionshipsController;

inline int teamOf(const ChampionshipsTeamData* t) { return t ? toInt(t->name) : -1; }

// Everything that describes where a season stands, for comparing two of them.
struct SeasonSnapshot {
  int completed = 0;
  int season = 0;
  std::array<int, 16> slots{}, groupTypes{}, ranks{};
  std::vector<int> groups, bracket;
  std::vector<float> scores;
  std::vector<int> results, opponents;

  bool operator==(const SeasonSnapshot&) const = default;

  static SeasonSnapshot take() {
    SeasonSnapshot s;
    s.completed = GameData::completedMatchCount;
    s.season = GameData::championshipsSeason;
    s.slots = GameData::teamCurrentMatchIndexList;
    s.ranks = GameData::teamGroupRankList;
    for (int t = 0; t < 16; ++t) {
      s.groupTypes[t] = static_cast<int>(GameData::teamGroupTypeList[t]);
      // Slots 0 to 2 are read whatever the index, so the group opponents are compared even at
      // index 0. Results and scores stop at the current index, and an index of -1 adds none.
      for (int j = 0; j <= std::max(GameData::teamCurrentMatchIndexList[t], 2); ++j)
        s.opponents.push_back(GameData::teamsMatchesData[t][j].opponent);
      for (int j = 0; j <= GameData::teamCurrentMatchIndexList[t]; ++j) {
        const MatchData& m = GameData::teamsMatchesData[t][j];
        s.results.push_back(static_cast<int>(m.matchResult));
        s.scores.push_back(m.score.first);
        s.scores.push_back(m.score.second);
      }
    }
    for (const auto& g : CC::groups)
      for (const auto* t : g.teamsData) s.groups.push_back(teamOf(t));
    for (const auto& p : CC::knockout8in4Pairs) s.bracket.insert(s.bracket.end(), {teamOf(p.team1), teamOf(p.team2)});
    for (const auto& p : CC::knockout4in2Pairs) s.bracket.insert(s.bracket.end(), {teamOf(p.team1), teamOf(p.team2)});
    s.bracket.insert(s.bracket.end(), {teamOf(CC::superbowlPair.team1), teamOf(CC::superbowlPair.team2)});
    return s;
  }
};

// Every played record agrees with its score and with the opponent's mirrored record.
inline void expectConsistentRecords() {
  for (int t = 0; t < 16; ++t) {
    for (int j = 0; j <= GameData::teamCurrentMatchIndexList[t]; ++j) {
      const MatchData& m = GameData::teamsMatchesData[t][j];
      if (!m.isPlayed()) continue;
      // The stored opponent serves as an index here, so a played record must name a team from 0 to
      // 15. Both sides use the same slot: 20-10 in slot 1 needs 10-20 in the opponent's slot 1.
      const MatchData& o = GameData::teamsMatchesData[m.opponent][j];
      EXPECT_EQ(o.opponent, t) << "team " << t << " slot " << j;
      EXPECT_EQ(o.score.first, m.score.second);
      EXPECT_EQ(o.score.second, m.score.first);
      const MatchReulstType byScore = m.score.first > m.score.second   ? MatchReulstType::Win
                                      : m.score.first < m.score.second ? MatchReulstType::Lose
                                                                       : MatchReulstType::Planish;
      // A draw is legal in the three group slots, where the result must follow from the score.
      // From slot 3 on the stored result is not compared.
      if (j < 3) {
        EXPECT_EQ(m.matchResult, byScore) << "team " << t << " slot " << j;
      } else {
        EXPECT_NE(m.score.first, m.score.second) << "a knock-out draw, team " << t << " slot " << j;
      }
    }
  }
}

}  // namespace game::testing
