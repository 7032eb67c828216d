#pragma once
// The championship season: sixteen teams in four groups of four, three group matchdays,
// quarter-finals, semi-finals and the final. The user plays the user team's matches; every
// other match of a step is simulated when the user's match of that step is done.
#include <array>

#include "game/championship/ChampionshipsGroup.h"
#include "game/championship/ChampionshipsMatchPair.h"
#include "game/championship/ChampionshipsSchedule.h"
#include "game/championship/ChampionshipsTeamData.h"

namespace game {

class ChampionshipsController {
 public:
  static constexpr int TEAM_COUNT = TEAM_NAME_COUNT;
  static constexpr int GROUP_TEAM_COUNT = 4;
  static constexpr int GROUP_COUNT = 4;
  static constexpr int MAX_SCORE = 50;  // simulated scores are 0..49

  static std::array<ChampionshipsTeamData, TEAM_COUNT> allTeamsData;
  static std::array<ChampionshipsGroup, GROUP_COUNT> groups;
  static std::array<ChampionshipsMatchPair, 4> knockout8in4Pairs;
  static std::array<ChampionshipsMatchPair, 2> knockout4in2Pairs;
  static ChampionshipsMatchPair superbowlPair;
  static ChampionshipsTeamData* championTeam;
  static bool isInit;

  // Once per process, after GameData: builds the views and, when a season is under way,
  // rebuilds its groups and bracket from the saved data.
  static void init();
  static void startNewChampionships();
  // The user's opponent in the current step; null once the user is out or the season is over.
  static ChampionshipsTeamData* getCurrentUserOpponent();
  static bool isUserOut();
  static bool isInSuperbow();
  static bool isSesonOver();
  // Records the user's finished match of the current step and simulates the rest of it (and,
  // once the user is out, the rest of the season).
  static void userCompelteCurrentMatch(float userScore, float opponentScore, MatchReulstType matchResult);
  static int getIndexByPos(HorizontalPositionType horizontal, VerticalPositionType vertical);

  // Simulates every unplayed match of the current step and moves the season on by one step.
  static void fakeVS();
  // Orders a group by points, goal difference, points scored, then by lot; sets the ranks.
  static void sortGroup(ChampionshipsGroup& group);

  static ChampionshipsTeamData* getTeam(int index);
  static ChampionshipsTeamData& userTeamData();
  // Forgets the views (tests; a fresh process).
  static void reset();

 private:
  static void clearMembers();
  static bool rebuildFromSavedData();
  static void simulateGroupStep(int slot);
  static void advanceFromGroups();
  static void simulateKnockoutStep(int slot);
  static void placeInPair(ChampionshipsMatchPair& pair, ChampionshipsTeamData& team, int slot,
                          HorizontalPositionType horizontal, VerticalPositionType vertical, PairPositionType position);
};

}  // namespace game
