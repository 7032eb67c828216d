#pragma once
// Everything the game remembers between launches. The values live in these process-wide
// fields (references into one object whose defaults are written once, in GameData.cpp);
// `init` loads them once from the preference store, the save operations copy them back key
// by key, and `saveData` writes the file at the game's fixed save moments.
#include <array>
#include <string>
#include <vector>

#include "game/core/GameTypes.h"
#include "game/progress/SeasonRecords.h"

namespace game {

class GameData {
 public:
  static constexpr int TEAM_COUNT = TEAM_NAME_COUNT;
  static constexpr int MATCH_SLOT_COUNT = 6;
  static constexpr int GROUP_SLOT_COUNT = 3;
  static constexpr int ITEM_COUNT = 2;
  static constexpr int SKILL_COUNT = 6;
  static constexpr int ACHIEVEMENT_COUNT = 30;
  static constexpr int STATISTICS_COUNT = 20;
  static constexpr int MAX_SAVED_MATCH = 50;

  // Profile, economy and settings.
  static int& coins;
  static int& fans;
  static TeamName& userTeam;
  static bool& hasSelectTeam;
  static bool& isInTutorial;
  static bool& hasStartPlay;
  static bool& isMusicOn;
  static bool& isSoundEffectOn;
  static std::array<int, ITEM_COUNT>& itemCountList;
  static std::array<int, SKILL_COUNT>& skillLevelList;
  static bool& isMultFanEquiped;
  static bool& isSlowMotionEquiped;
  static bool& isFirstRun;
  static bool& isFirstJuke;
  static bool& isFirstPass;
  static bool& isFirstKick;
  static std::array<bool, ACHIEVEMENT_COUNT>& achivements;
  static std::array<int, STATISTICS_COUNT>& statistics;

  // Championship season.
  static int& championshipsSeason;
  static bool& hasStartChampionships;
  static int& completedMatchCount;
  static std::array<int, TEAM_COUNT>& teamCurrentMatchIndexList;
  static std::array<GroupType, TEAM_COUNT>& teamGroupTypeList;
  static std::array<int, TEAM_COUNT>& teamGroupRankList;
  static std::array<std::array<MatchData, MATCH_SLOT_COUNT>, TEAM_COUNT>& teamsMatchesData;

  // Championship match history, oldest first; the four lists run in parallel.
  static std::vector<int>& matchUserTeamList;
  static std::vector<int>& matchOpponentList;
  static std::vector<std::string>& matchResultList;
  static std::vector<int>& matchSeasonList;

  // The match in progress.
  static bool& hasSavedProgress;
  static bool& isGuessCoinQuit;
  static bool& guessCoinResult;
  static bool& isOpponentSelectOffensive;
  static int& currentTime;
  static int& userScore;
  static int& opponentScore;
  static bool& isUserOffensive;
  static int& downCount;
  static int& scrimmageLine;
  static int& targetLine;
  static GameStep& currentGameStep;
  static int& userRunYards;
  static int& userPassYards;
  static int& user1stCount;
  static int& userPerfectCount;
  static int& opponentRunYards;
  static int& opponentPassYards;
  static int& opponent1stCount;
  static int& opponentPerfectCount;

  static bool& isInit;

  static void init();
  static void readAllData();
  static void saveAllData();
  // Writes the store's file (no values are copied).
  static void saveData();

  static void readCoins();
  static void saveCoins();
  static void readFans();
  static void saveFans();
  static void readUserTeam();
  static void saveUserTeam();
  static void readChampionshipsSeason();
  static void saveChampionshipsSeason();
  static void readHasStartChampionships();
  static void saveHasStartChampionships();
  static void readTeamCurrentMatch();
  static void saveTeamCurrentMatch();
  static void readTeamGroupType();
  static void saveTeamGroupType();
  static void readTeamGroupRank();
  static void saveTeamGroupRank();
  static void readCompletedMatchCount();
  static void saveCompletedMatchCount();
  static void readTeamsMatchesData();
  static void saveTeamsMatchesData();
  static void readMusicOn();
  static void saveMusicOn();
  static void readSoundEffectOn();
  static void saveSoundEffectOn();
  static void readInTutorial();
  static void saveInTutorial();
  static void readHasStartPlay();
  static void saveHasStartPlay();
  static void readHasSelectTeam();
  static void saveHasSelectTeam();
  static void readItemsCount();
  static void saveItemsCount();
  static void readUpgradeLevels();
  static void saveUpgradeLevels();
  static void readStatMatchDatas();
  static void saveStatMatchDatas();
  static void readAchivements();
  static void saveAchivements();
  static void saveAchivement(int index);
  static void readStatistics();
  static void saveStatistics();
  static void readProgress();
  static void saveProgress();
  static void readIsFirstRun();
  static void saveIsFirstRun();
  static void readIsFirstJuke();
  static void saveIsFirstJuke();
  static void readIsFirstPass();
  static void saveIsFirstPass();
  static void readIsFirstKick();
  static void saveIsFirstKick();
  static void readIsMultFanEquiped();
  static void saveIsMultFanEquiped();
  static void readIsSlowMotionEquiped();
  static void saveIsSlowMotionEquiped();

  // Every record of the grid back to "not played, 0:0" (opponents and bracket positions
  // stay), all current slots and the completed count to 0. Memory only.
  static void clearChampionshipsData();
  static void obtainAchievement(int index);
  static bool ReadShouldShowRating();
  static void SaveShouldShowRating(bool flag);

  // Appends a finished championship match to the history, dropping the oldest at 50.
  static void addStatMatchData(TeamName user, TeamName opponent, int ownScore, int opponentScore);

  // Every field back to its value before anything was read, `isInit` cleared (tests, and a
  // fresh start of the process).
  static void reset();
};

}  // namespace game
