/*
 * Runs the championship season on top of the saved records in GameData, with groups, bracket pairs
 * and the champion held as pointers into allTeamsData. After init, a season is either rebuilt from
 * those records or drawn anew by startNewChampionships. The user's result enters through
 * userCompelteCurrentMatch, which writes it and calls fakeVS to simulate the rest of the step,
 * move the surviving teams to their next slot and raise the step counter. Slot c of a team's
 * records belongs to step c, so a team whose slot lags behind the counter is out.
 */
#include "game/championship/ChampionshipsController.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/championship/ChampionshipsSavedCheck.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SavedLimits.h"

namespace game {

// Indexed by the TeamName value. Groups, pairs and championTeam point into this array; init
// assigns its elements in place, so their addresses do not change.
std::array<ChampionshipsTeamData, ChampionshipsController::TEAM_COUNT> ChampionshipsController::allTeamsData;
std::array<ChampionshipsGroup, ChampionshipsController::GROUP_COUNT> ChampionshipsController::groups;
std::array<ChampionshipsMatchPair, 4> ChampionshipsController::knockout8in4Pairs;
std::array<ChampionshipsMatchPair, 2> ChampionshipsController::knockout4in2Pairs;
ChampionshipsMatchPair ChampionshipsController::superbowlPair;
// Null until the final step has been played, and null again after clearMembers.
ChampionshipsTeamData* ChampionshipsController::championTeam = nullptr;
bool ChampionshipsController::isInit = false;

namespace {

// Group matchdays by position in the group (initial ranks 1-4 as 0-3).
constexpr int kMatchdayPairs[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};

// The pair index must equal getIndexByPos(horizontal, vertical): placeInPair stores only the
// positions in the match record, and rebuildFromSavedData works the pair out from them.
struct Seat {
  int pair;
  HorizontalPositionType horizontal;
  VerticalPositionType vertical;
  PairPositionType position;
};
// Where each group's winner and runner-up enter the quarter-finals: A1-B2, B1-A2, C1-D2, D1-C2.
constexpr Seat kWinnerSeats[4] = {
    {0, HorizontalPositionType::Left, VerticalPositionType::Up, PairPositionType::Forward},
    {1, HorizontalPositionType::Left, VerticalPositionType::Down, PairPositionType::Forward},
    {2, HorizontalPositionType::Right, VerticalPositionType::Up, PairPositionType::Forward},
    {3, HorizontalPositionType::Right, VerticalPositionType::Down, PairPositionType::Forward},
};
// A runner-up goes to the neighbouring pair, so group A's second sits in pair 1 while its winner
// sits in pair 0. Both pairs feed semi-final 0, the earliest round in which the two can meet
// again.
constexpr Seat kRunnerUpSeats[4] = {
    {1, HorizontalPositionType::Left, VerticalPositionType::Down, PairPositionType::Back},
    {0, HorizontalPositionType::Left, VerticalPositionType::Up, PairPositionType::Back},
    {3, HorizontalPositionType::Right, VerticalPositionType::Down, PairPositionType::Back},
    {2, HorizontalPositionType::Right, VerticalPositionType::Up, PairPositionType::Back},
};

std::string teamLabel(const ChampionshipsTeamData& t) { return "Team" + std::to_string(toInt(t.name) + 1); }

// Writes both sides at once, each with its own score first, so the two records mirror each other:
// a 31-17 win is stored as 17-31 for the opponent. ChampionshipsSavedCheck rejects a season whose
// played records do not mirror.
void recordResult(MatchData& own, MatchData& other, float ownScore, float otherScore, MatchReulstType result) {
  own.matchResult = result;
  own.score = {ownScore, otherScore};
  other.matchResult = mirrorResult(result);
  other.score = {otherScore, ownScore};
}

// A match's points as the saved records hold them.
float savedPoints(float points) {
  if (!(points >= 0.0f)) return 0.0f;  // also NaN
  return std::min(points, static_cast<float>(kMaxMatchPoints));
}

// Fisher-Yates over 0..n-1.
template <std::size_t N>
std::array<int, N> randomPermutation() {
  std::array<int, N> p{};
  for (std::size_t i = 0; i < N; ++i) p[i] = static_cast<int>(i);
  // The upper bound of range is exclusive, so the index stays within 0..n-1. Position n-1 may be
  // swapped with itself, which an even shuffle needs.
  for (int n = static_cast<int>(N); n >= 2; --n) std::swap(p[n - 1], p[eng::Random::range(0, n)]);
  return p;
}

// Competition ranks (1, 2, 2, 4) of the values, weighted by base x (4 - rank).
void addRankWeights(const std::array<int, 4>& values, int base, std::array<int, 4>& weights) {
  for (int i = 0; i < 4; ++i) {
    // The rank is one plus the number of strictly greater values, so equal values share it: 6, 3,
    // 3, 0 with base 1000 add 3000, 2000, 2000 and 0.
    int rank = 1;
    for (int k = 0; k < 4; ++k)
      if (values[k] > values[i]) ++rank;
    weights[i] += base * (4 - rank);
  }
}

bool anyTwoEqual(const std::array<int, 4>& w) {
  for (int i = 0; i < 4; ++i)
    for (int k = i + 1; k < 4; ++k)
      if (w[i] == w[k]) return true;
  return false;
}

// A knock-out match has a winner: team2's score is drawn until it differs.
void playKnockout(MatchData& m1, MatchData& m2) {
  const int s1 = eng::Random::range(0, ChampionshipsController::MAX_SCORE);
  int s2 = eng::Random::range(0, ChampionshipsController::MAX_SCORE);
  while (s2 == s1) s2 = eng::Random::range(0, ChampionshipsController::MAX_SCORE);
  // The scores differ by now, so exactly one side gets the win that simulateKnockoutStep looks for
  // when it picks who goes on.
  recordResult(m1, m2, static_cast<float>(s1), static_cast<float>(s2),
               s1 > s2 ? MatchReulstType::Win : MatchReulstType::Lose);
}

}  // namespace

// Returns null for a number outside the team range, so an opponent number that names no team
// reaches callers as a missing opponent.
ChampionshipsTeamData* ChampionshipsController::getTeam(int index) {
  if (index < 0 || index >= TEAM_COUNT) return nullptr;
  return &allTeamsData[index];
}

// There is no range check here, so GameData::userTeam must already be a valid team.
ChampionshipsTeamData& ChampionshipsController::userTeamData() { return allTeamsData[toInt(GameData::userTeam)]; }

// Maps two positions to a quarter-final pair: horizontal value 1 with vertical value 0 gives pair
// 2.
int ChampionshipsController::getIndexByPos(HorizontalPositionType horizontal, VerticalPositionType vertical) {
  return static_cast<int>(vertical) + 2 * static_cast<int>(horizontal);
}

// Clearing isInit lets the next init build everything again; the saved data in GameData is left
// alone.
void ChampionshipsController::reset() {
  clearMembers();
  isInit = false;
}

// Drops pointers only. The group types and the season's records stay, so the views can be filled
// again from GameData.
void ChampionshipsController::clearMembers() {
  for (auto& g : groups) g.clear();
  for (auto& p : knockout8in4Pairs) p.clear();
  for (auto& p : knockout4in2Pairs) p.clear();
  superbowlPair.clear();
  championTeam = nullptr;
}

void ChampionshipsController::init() {
  if (isInit) return;
  isInit = true;
  GameData::init();  // the views read the saved grid
  for (int t = 0; t < TEAM_COUNT; ++t) allTeamsData[t] = ChampionshipsTeamData(static_cast<TeamName>(t));
  for (int g = 0; g < GROUP_COUNT; ++g) groups[g].type = static_cast<GroupType>(g);
  // rebuildFromSavedData treats an occupied seat as a clash, so it has to start from empty groups
  // and pairs.
  clearMembers();
  if (!GameData::hasStartChampionships) return;
  // A season whose groups and bracket cannot be put together again, or whose records
  // disagree with its step count, cannot be played on.
  std::string why = rebuildFromSavedData() ? ChampionshipsSavedCheck::disagreement() : "the groups or bracket clash";
  // The consistency check ran only if the rebuild succeeded, because it reads the rebuilt pairs.
  // An empty text means the season goes on as saved.
  if (why.empty()) return;
  eng::Log::warning("Saved championship is inconsistent (" + why + "); a new season starts");
  // Has to precede startNewChampionships, which ends by saving, so that the store is told about
  // the loaded file before new data is written.
  PreferenceStore::distrustLoadedFile();
  startNewChampionships();
}

// Returns false at the first clash and may leave groups and pairs partly filled; init then starts
// a new season, which clears them.
bool ChampionshipsController::rebuildFromSavedData() {
  for (ChampionshipsTeamData& team : allTeamsData) {
    const int g = static_cast<int>(team.getGroupType());
    const int rank = team.getGroupRank();
    if (g < 0 || g >= GROUP_COUNT || rank < 1 || rank > GROUP_TEAM_COUNT) return false;
    ChampionshipsTeamData*& seat = groups[g].teamsData[rank - 1];
    // With sixteen teams for sixteen seats and no seat taken twice, getting through this loop
    // means that every group is full.
    if (seat) return false;
    seat = &team;
  }
  auto seatIn = [](ChampionshipsMatchPair& pair, ChampionshipsTeamData& team, PairPositionType position) {
    ChampionshipsTeamData*& seat = position == PairPositionType::Forward ? pair.team1 : pair.team2;
    if (seat) return false;
    seat = &team;
    return true;
  };
  for (ChampionshipsTeamData& team : allTeamsData) {
    // The tests below build on each other: a finalist passes all three and is seated in its
    // quarter-final, semi-final and final again.
    const int c = team.getCurrentMatchIndex();
    if (c >= FIRST_KNOCKOUT_SLOT) {
      const MatchData& m = team.matchDatas()[FIRST_KNOCKOUT_SLOT];
      if (!seatIn(knockout8in4Pairs[getIndexByPos(m.horizontalType, m.verticalType)], team, m.pairPositionType))
        return false;
    }
    if (c >= SEMI_FINAL_SLOT) {
      const MatchData& m = team.matchDatas()[SEMI_FINAL_SLOT];
      // The horizontal position alone identifies the semi-final, since placeInPair is given the
      // semi-final index as that value.
      if (!seatIn(knockout4in2Pairs[static_cast<int>(m.horizontalType)], team, m.pairPositionType)) return false;
    }
    if (c >= FINAL_SLOT) {
      if (!seatIn(superbowlPair, team, team.matchDatas()[FINAL_SLOT].pairPositionType)) return false;
    }
  }
  // True means that no seat clashed. A knock-out seat left empty is not noticed here but by
  // ChampionshipsSavedCheck, which asks for complete pairs.
  return true;
}

void ChampionshipsController::startNewChampionships() {
  clearMembers();
  GameData::hasStartChampionships = true;
  if (GameData::completedMatchCount != 0)
    GameData::championshipsSeason = addCapped(GameData::championshipsSeason, 1, 1, kMaxSeasonNumber);
  // The season number is settled before the championship data is cleared, because it depends on
  // completedMatchCount: a season abandoned before its first completed step keeps its number.
  GameData::clearChampionshipsData();

  const std::array<int, TEAM_COUNT> p = randomPermutation<TEAM_COUNT>();
  for (int i = 0; i < TEAM_COUNT; ++i) {
    ChampionshipsTeamData& team = allTeamsData[i];
    // The permutation value encodes group and rank: 13 gives group 13 / 4 = 3 and rank 13 % 4 + 1
    // = 2. As the values are distinct, all seats are filled once and the pairing loop below can
    // dereference them.
    const int rank = p[i] % GROUP_TEAM_COUNT + 1;
    team.setGroupType(static_cast<GroupType>(p[i] / GROUP_TEAM_COUNT));
    team.setGroupRank(rank);
    groups[p[i] / GROUP_TEAM_COUNT].teamsData[rank - 1] = &team;
  }
  for (ChampionshipsGroup& group : groups) {
    // Over the three days each team meets the other three of its group once. The opponents are
    // stored by team, so sorting the group later does not change the fixtures.
    for (int day = 0; day < ChampionshipsSchedule::maxGroupMatchCount; ++day) {
      for (const auto& pairing : kMatchdayPairs[day]) {
        ChampionshipsTeamData& a = *group.teamsData[pairing[0]];
        ChampionshipsTeamData& b = *group.teamsData[pairing[1]];
        a.setOpponent(day, b);
        b.setOpponent(day, a);
      }
    }
  }
  GameData::saveAllData();
}

ChampionshipsTeamData* ChampionshipsController::getCurrentUserOpponent() {
  const int c = ChampionshipsSchedule::getCompletedMatchCount();
  ChampionshipsTeamData& user = userTeamData();
  // A team that is out keeps its slot while the counter moves on. A user eliminated in the groups
  // stays at slot 2 when the counter reaches 3.
  if (ChampionshipsSchedule::isChampionshipsOver() || user.getCurrentMatchIndex() < c) {
    eng::Log::debug("user no choice to play at current match", eng::LogLevel::Info);
    return nullptr;
  }
  return user.getOpponent(c);
}

// Also true for a user who has won the title, because there is no opponent once the season is
// over.
bool ChampionshipsController::isUserOut() { return getCurrentUserOpponent() == nullptr; }
bool ChampionshipsController::isInSuperbow() { return ChampionshipsSchedule::getCurrentSchedule() == ScheduleType::SuperBowl; }
bool ChampionshipsController::isSesonOver() { return ChampionshipsSchedule::isChampionshipsOver(); }

void ChampionshipsController::userCompelteCurrentMatch(float userScore, float opponentScore, MatchReulstType matchResult) {
  ChampionshipsTeamData* opponent = getCurrentUserOpponent();
  if (!opponent) {
    eng::Log::warning("Championship: the user has no match in this step; result ignored");
    return;
  }
  const int c = ChampionshipsSchedule::getCompletedMatchCount();
  MatchData* own = userTeamData().getMatch(c);
  MatchData* other = opponent->getMatch(c);
  // Both records are checked before either is written, so an ignored result leaves the step open
  // and the counter unchanged.
  if (!own || !other) {
    eng::Log::warning("Championship: the user's match of this step has no records; result ignored");
    return;
  }
  // A knock-out match needs a winner; the match itself awards a draw to the user.
  if (c >= FIRST_KNOCKOUT_SLOT && matchResult == MatchReulstType::Planish) matchResult = MatchReulstType::Win;
  // Written before fakeVS so that the simulation finds this match already played and does not draw
  // a score for it.
  recordResult(*own, *other, savedPoints(userScore), savedPoints(opponentScore), matchResult);
  fakeVS();
  // Asked again after fakeVS, when the counter and the slots of the surviving teams have moved on.
  if (isUserOut()) {
    // Counted once up front because fakeVS raises the counter. A user out after the groups leaves
    // 6 - 3 = 3 steps; after the final it is 0 and nothing runs.
    const int remaining = ChampionshipsSchedule::maxMatchCount - ChampionshipsSchedule::getCompletedMatchCount();
    for (int i = 0; i < remaining; ++i) fakeVS();
  }
}

void ChampionshipsController::fakeVS() {
  if (ChampionshipsSchedule::isChampionshipsOver()) return;
  const int c = ChampionshipsSchedule::getCompletedMatchCount();
  if (scheduleOfSlot(c) == ScheduleType::Group)
    simulateGroupStep(c);
  else
    simulateKnockoutStep(c);
  // Teams that go on have already moved to slot c + 1, so raising the counter last brings the two
  // back in line.
  ChampionshipsSchedule::completeMatch();
}

void ChampionshipsController::simulateGroupStep(int slot) {
  for (ChampionshipsGroup& group : groups) {
    for (ChampionshipsTeamData* team : group.teamsData) {
      if (!team) continue;
      ChampionshipsTeamData* opponent = team->getOpponent(slot);
      MatchData* own = team->getMatch(slot);
      MatchData* other = opponent ? opponent->getMatch(slot) : nullptr;
      if (!own || !other) {
        eng::Log::debug(teamLabel(*team) + " getOpponent fail at " + std::to_string(slot) + "match", eng::LogLevel::Info);
        continue;
      }
      // The loop reaches a match from both of its teams. The first visit fills both records, so
      // the second one skips it, as it does the user's own match.
      if (own->isPlayed() || other->isPlayed()) continue;
      const int s1 = eng::Random::range(0, MAX_SCORE);
      const int s2 = eng::Random::range(0, MAX_SCORE);
      const MatchReulstType result = s1 > s2 ? MatchReulstType::Win : (s1 < s2 ? MatchReulstType::Lose : MatchReulstType::Planish);
      recordResult(*own, *other, static_cast<float>(s1), static_cast<float>(s2), result);
    }
    // Waits until the day's matches are recorded and the loop over teamsData has ended, since
    // sortGroup reorders that array.
    sortGroup(group);
    // After the last matchday nobody moves here: advanceFromGroups moves the top two, and the
    // others are out because they stay behind.
    if (slot != ChampionshipsSchedule::maxGroupMatchCount - 1) {
      for (ChampionshipsTeamData* team : group.teamsData)
        if (team) team->setCurrentMatchIndexToNext();
    }
  }
  if (slot == ChampionshipsSchedule::maxGroupMatchCount - 1) advanceFromGroups();
}

void ChampionshipsController::sortGroup(ChampionshipsGroup& group) {
  for (const ChampionshipsTeamData* team : group.teamsData)
    if (!team) return;
  std::array<int, 4> points{}, difference{}, scored{}, weights{};
  for (int i = 0; i < 4; ++i) {
    points[i] = group.teamsData[i]->getGroupPoints();
    difference[i] = group.teamsData[i]->getGroupTotalGoalDifference();
    scored[i] = group.teamsData[i]->getGroupTotalScore();
  }
  // 300 + 30 + 3 < 1000: points first, then goal difference, points scored, and the lot.
  addRankWeights(points, 1000, weights);
  // The next criterion is added for all four teams but cannot overturn an earlier one. Points 6,
  // 6, 3, 3 give 3000, 3000, 1000, 1000; differences 10, 4, -2, -12 make that 3300, 3200, 1100,
  // 1000, and no further criterion is needed.
  if (anyTwoEqual(weights)) addRankWeights(difference, 100, weights);
  if (anyTwoEqual(weights)) addRankWeights(scored, 10, weights);
  if (anyTwoEqual(weights)) {
    // The lots are 0 to 3 without repeats and the weights so far are multiples of 10, so this
    // separates equal teams and leaves the others in order.
    const std::array<int, 4> lot = randomPermutation<4>();
    for (int i = 0; i < 4; ++i) weights[i] += lot[i];
  }
  std::array<ChampionshipsTeamData*, 4> ordered{};
  std::array<bool, 4> taken{};
  for (int pos = 0; pos < 4; ++pos) {
    int best = -1;
    for (int i = 0; i < 4; ++i)
      if (!taken[i] && (best < 0 || weights[i] > weights[best])) best = i;
    // One team is still free at each position, so best is a valid index here.
    taken[best] = true;
    ordered[pos] = group.teamsData[best];
    eng::Log::debug(teamLabel(*ordered[pos]) + " weight:" + std::to_string(weights[best]), eng::LogLevel::Info);
  }
  // The array order and the stored ranks change together, because a rebuild puts a team at index
  // rank - 1.
  group.teamsData = ordered;
  for (int pos = 0; pos < 4; ++pos) ordered[pos]->setGroupRank(pos + 1);
}

// Moves a team that has just qualified into its next slot, stores its seat there for a later
// rebuild, and links the opponents once both teams are present.
void ChampionshipsController::placeInPair(ChampionshipsMatchPair& pair, ChampionshipsTeamData& team, int slot,
                                          HorizontalPositionType horizontal, VerticalPositionType vertical,
                                          PairPositionType position) {
  // Advances by one slot only, so the team must be standing at slot - 1 for its records to agree
  // with the seat.
  team.setCurrentMatchIndexToNext();
  MatchData& m = team.matchDatas()[slot];
  m.horizontalType = horizontal;
  m.verticalType = vertical;
  m.pairPositionType = position;
  (position == PairPositionType::Forward ? pair.team1 : pair.team2) = &team;
  // The first team to arrive finds the pair incomplete and gets no opponent yet; the second
  // arrival sets both directions.
  if (pair.isComplete()) {
    pair.team1->setOpponent(slot, *pair.team2);
    pair.team2->setOpponent(slot, *pair.team1);
  }
}

void ChampionshipsController::advanceFromGroups() {
  for (int g = 0; g < GROUP_COUNT; ++g) {
    ChampionshipsGroup& group = groups[g];
    // Index 0 is the winner and 1 the runner-up, which relies on sortGroup having put teamsData in
    // rank order.
    const Seat seats[2] = {kWinnerSeats[g], kRunnerUpSeats[g]};
    for (int r = 0; r < 2; ++r) {
      if (!group.teamsData[r]) continue;
      const Seat& s = seats[r];
      placeInPair(knockout8in4Pairs[s.pair], *group.teamsData[r], FIRST_KNOCKOUT_SLOT, s.horizontal, s.vertical,
                  s.position);
    }
  }
}

void ChampionshipsController::simulateKnockoutStep(int slot) {
  auto playAndGetWinner = [slot](ChampionshipsMatchPair& pair) -> ChampionshipsTeamData* {
    if (!pair.isComplete()) return nullptr;
    MatchData* m1 = pair.team1->getMatch(slot);
    MatchData* m2 = pair.team2->getMatch(slot);
    if (!m1 || !m2) return nullptr;
    if (!m1->isPlayed() && !m2->isPlayed()) playKnockout(*m1, *m2);
    // Anything but a win for team1 sends team2 on, so a draw must not get this far; playKnockout
    // and userCompelteCurrentMatch both rule it out.
    return m1->matchResult == MatchReulstType::Win ? pair.team1 : pair.team2;
  };
  const ScheduleType step = scheduleOfSlot(slot);
  if (step == ScheduleType::Knockout_8_in_4) {
    for (int q = 0; q < 4; ++q) {
      ChampionshipsTeamData* winner = playAndGetWinner(knockout8in4Pairs[q]);
      if (!winner) continue;
      // Neighbouring quarter-finals feed one semi-final: winners 0 and 1 go to semi-final 0,
      // winners 2 and 3 to semi-final 1, the even one as team1.
      const int semi = q / 2;
      placeInPair(knockout4in2Pairs[semi], *winner, SEMI_FINAL_SLOT, static_cast<HorizontalPositionType>(semi),
                  VerticalPositionType::Up, q % 2 == 0 ? PairPositionType::Forward : PairPositionType::Back);
    }
  } else if (step == ScheduleType::Knockout_4_in_2) {
    for (int s = 0; s < 2; ++s) {
      ChampionshipsTeamData* winner = playAndGetWinner(knockout4in2Pairs[s]);
      if (!winner) continue;
      placeInPair(superbowlPair, *winner, FINAL_SLOT, static_cast<HorizontalPositionType>(s), VerticalPositionType::Up,
                  s == 0 ? PairPositionType::Forward : PairPositionType::Back);
    }
  } else {
    // No slot follows the final, so its winner is only remembered here and not placed in another
    // pair.
    championTeam = playAndGetWinner(superbowlPair);
  }
}

}  // namespace game
