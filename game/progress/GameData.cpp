/*
 * Keeps the player's profile, the championship and a match in progress in one object in memory,
 * and copies them to and from the preference store under string keys. Code elsewhere works on that
 * object through the static references of GameData. At launch, init runs the read methods, which
 * replace any number outside its permitted range with a default before it reaches a field. The
 * save methods copy fields back into the store, and saveData then flushes the store. The key
 * strings and the ranges form the file format, so the read and save methods of a field have to
 * change together.
 */
#include "game/progress/GameData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "game/host/GameController.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SavedLimits.h"

namespace game {

namespace {

// Every value GameData holds, with its value before anything is read: the member initialisers
// are the one place these defaults are written, and a reset assigns a fresh object.
struct Values {
  // These values hold only until init runs. The read methods pass their own fallback for a missing
  // key, and a few differ from the value here: itemCountList is 0 before loading, but a store
  // without the keys gives 2 of each item.
  int coins = 0;
  int fans = 0;
  TeamName userTeam = TeamName::Team01;
  bool hasSelectTeam = false;
  bool isInTutorial = false;
  bool hasStartPlay = false;
  bool isMusicOn = true;
  bool isSoundEffectOn = true;
  std::array<int, GameData::ITEM_COUNT> itemCountList{};
  std::array<int, GameData::SKILL_COUNT> skillLevelList{};
  bool isMultFanEquiped = false;
  bool isSlowMotionEquiped = false;
  bool isFirstRun = true;
  bool isFirstJuke = true;
  bool isFirstPass = true;
  bool isFirstKick = true;
  std::array<bool, GameData::ACHIEVEMENT_COUNT> achivements{};
  std::array<int, GameData::STATISTICS_COUNT> statistics{};
  int championshipsSeason = 1;
  bool hasStartChampionships = false;
  int completedMatchCount = 0;
  // Index into the team's row of teamsMatchesData. It also decides how much of that row is read
  // and written, so it has to be right before either happens.
  std::array<int, GameData::TEAM_COUNT> teamCurrentMatchIndexList{};
  std::array<GroupType, GameData::TEAM_COUNT> teamGroupTypeList{};  // every team in group A
  std::array<int, GameData::TEAM_COUNT> teamGroupRankList{};
  std::array<std::array<MatchData, GameData::MATCH_SLOT_COUNT>, GameData::TEAM_COUNT> teamsMatchesData{};
  std::vector<int> matchUserTeamList;
  std::vector<int> matchOpponentList;
  std::vector<std::string> matchResultList;
  std::vector<int> matchSeasonList;
  bool hasSavedProgress = false;
  bool isGuessCoinQuit = false;
  bool guessCoinResult = false;
  bool isOpponentSelectOffensive = false;
  int currentTime = 0;
  int userScore = 0;
  int opponentScore = 0;
  bool isUserOffensive = false;
  int downCount = 0;
  int scrimmageLine = 0;
  int targetLine = 0;
  GameStep currentGameStep = GameStep::NORMAL;
  int userRunYards = 0;
  int userPassYards = 0;
  int user1stCount = 0;
  int userPerfectCount = 0;
  int opponentRunYards = 0;
  int opponentPassYards = 0;
  int opponent1stCount = 0;
  int opponentPerfectCount = 0;
  // It sits among the values on purpose: a reset clears it along with the rest, and the next init
  // loads from the store again.
  bool isInit = false;
};

// The single instance behind all the references below. It has to outlive them and stay at the same
// address, so it is overwritten in place and not replaced by another object.
Values g_values;

}  // namespace

// Each reference is bound once to a member of g_values and cannot be rebound. A new saved field
// needs a member in Values, a reference here, its declaration in the class, and a read and a save
// method called from readAllData and saveAllData.
int& GameData::coins = g_values.coins;
int& GameData::fans = g_values.fans;
TeamName& GameData::userTeam = g_values.userTeam;
bool& GameData::hasSelectTeam = g_values.hasSelectTeam;
bool& GameData::isInTutorial = g_values.isInTutorial;
bool& GameData::hasStartPlay = g_values.hasStartPlay;
bool& GameData::isMusicOn = g_values.isMusicOn;
bool& GameData::isSoundEffectOn = g_values.isSoundEffectOn;
std::array<int, GameData::ITEM_COUNT>& GameData::itemCountList = g_values.itemCountList;
std::array<int, GameData::SKILL_COUNT>& GameData::skillLevelList = g_values.skillLevelList;
bool& GameData::isMultFanEquiped = g_values.isMultFanEquiped;
bool& GameData::isSlowMotionEquiped = g_values.isSlowMotionEquiped;
bool& GameData::isFirstRun = g_values.isFirstRun;
bool& GameData::isFirstJuke = g_values.isFirstJuke;
bool& GameData::isFirstPass = g_values.isFirstPass;
bool& GameData::isFirstKick = g_values.isFirstKick;
std::array<bool, GameData::ACHIEVEMENT_COUNT>& GameData::achivements = g_values.achivements;
std::array<int, GameData::STATISTICS_COUNT>& GameData::statistics = g_values.statistics;
int& GameData::championshipsSeason = g_values.championshipsSeason;
bool& GameData::hasStartChampionships = g_values.hasStartChampionships;
int& GameData::completedMatchCount = g_values.completedMatchCount;
std::array<int, GameData::TEAM_COUNT>& GameData::teamCurrentMatchIndexList = g_values.teamCurrentMatchIndexList;
std::array<GroupType, GameData::TEAM_COUNT>& GameData::teamGroupTypeList = g_values.teamGroupTypeList;
std::array<int, GameData::TEAM_COUNT>& GameData::teamGroupRankList = g_values.teamGroupRankList;
std::array<std::array<MatchData, GameData::MATCH_SLOT_COUNT>, GameData::TEAM_COUNT>& GameData::teamsMatchesData =
    g_values.teamsMatchesData;
std::vector<int>& GameData::matchUserTeamList = g_values.matchUserTeamList;
std::vector<int>& GameData::matchOpponentList = g_values.matchOpponentList;
std::vector<std::string>& GameData::matchResultList = g_values.matchResultList;
std::vector<int>& GameData::matchSeasonList = g_values.matchSeasonList;
bool& GameData::hasSavedProgress = g_values.hasSavedProgress;
bool& GameData::isGuessCoinQuit = g_values.isGuessCoinQuit;
bool& GameData::guessCoinResult = g_values.guessCoinResult;
bool& GameData::isOpponentSelectOffensive = g_values.isOpponentSelectOffensive;
int& GameData::currentTime = g_values.currentTime;
int& GameData::userScore = g_values.userScore;
int& GameData::opponentScore = g_values.opponentScore;
bool& GameData::isUserOffensive = g_values.isUserOffensive;
int& GameData::downCount = g_values.downCount;
int& GameData::scrimmageLine = g_values.scrimmageLine;
int& GameData::targetLine = g_values.targetLine;
GameStep& GameData::currentGameStep = g_values.currentGameStep;
int& GameData::userRunYards = g_values.userRunYards;
int& GameData::userPassYards = g_values.userPassYards;
int& GameData::user1stCount = g_values.user1stCount;
int& GameData::userPerfectCount = g_values.userPerfectCount;
int& GameData::opponentRunYards = g_values.opponentRunYards;
int& GameData::opponentPassYards = g_values.opponentPassYards;
int& GameData::opponent1stCount = g_values.opponent1stCount;
int& GameData::opponentPerfectCount = g_values.opponentPerfectCount;
bool& GameData::isInit = g_values.isInit;

namespace {

// Highest valid indices, not counts, because the range checks below include both ends.
constexpr int kLastTeam = GameData::TEAM_COUNT - 1;
constexpr int kLastSlot = GameData::MATCH_SLOT_COUNT - 1;

// Builds the key of one list element; the prefix already ends in its underscore, so "item_count_"
// with 1 gives "item_count_1".
std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }
// Builds the key of one grid cell, team first and slot second: "match_result_" with 3 and 4 gives
// "match_result_3_4".
std::string key(const char* prefix, int t, int j) { return prefix + std::to_string(t) + "_" + std::to_string(j); }

// The file is never trusted: a value outside its domain falls back to the default, and a
// file that held one is not kept as the backup.
int inDomain(const std::string& k, int v, int defaultValue, int lo, int hi) {
  // Both bounds are allowed values. A down_count of 7 against the range 1 to 4 fails here, is
  // logged and comes back as the default 1, while 4 passes unchanged.
  if (v >= lo && v <= hi) return v;
  eng::Log::warning("Saved data: '" + k + "' = " + std::to_string(v) + " is out of range; using " +
                    std::to_string(defaultValue));
  PreferenceStore::distrustLoadedFile();
  return defaultValue;
}
// A missing key yields defaultValue, which goes through the same check. The default therefore has
// to lie inside lo to hi, otherwise a file that merely lacks the key would be distrusted.
int readInt(const std::string& k, int defaultValue, int lo, int hi) {
  return inDomain(k, PreferenceStore::getInt(k, defaultValue), defaultValue, lo, hi);
}
// For amounts that cannot be negative; a stored -1 is out of range and becomes the default.
int readCount(const std::string& k, int defaultValue) { return readInt(k, defaultValue, 0, kMaxSavedCount); }
// Flags are stored as 0/1 and only 1 reads as true.
bool readFlag(const std::string& k, bool defaultValue) { return PreferenceStore::getInt(k, defaultValue ? 1 : 0) == 1; }

// Nothing is checked on the way out. A field that has left its range is stored as it is and turns
// into the default at the next load: a skill level of 6 would come back as 0, because
// readUpgradeLevels accepts 0 to 5.
void writeInt(const std::string& k, int v) { PreferenceStore::setInt(k, v); }
void writeFlag(const std::string& k, bool v) { PreferenceStore::setInt(k, v ? 1 : 0); }

// Slots of a team's row that the file holds, bounded by its current slot c.
int lastOpponentSlot(int c) { return std::max(c, GameData::GROUP_SLOT_COUNT - 1); }
// Slots 0 to 2 are the group matches, so the knockout rounds take slots 3 to 5. Only these carry a
// bracket position in the file.
constexpr int kFirstKnockoutSlot = GameData::GROUP_SLOT_COUNT;

}  // namespace

// Assigning into the existing object keeps every GameData reference valid. Only memory changes;
// the store keeps its keys.
void GameData::reset() { g_values = Values{}; }

// Later calls return at once, so they cannot overwrite values changed since the first load. The
// flag is set before reading, so a call made during the load returns too.
void GameData::init() {
  if (isInit) return;
  isInit = true;
  // readTeamsMatchesData fills only the slots that the file holds for each team. The rest must
  // start from the MatchData defaults, or they would keep whatever was in memory.
  for (auto& row : teamsMatchesData) row.fill(MatchData{});
  readAllData();
}

// readTeamCurrentMatch has to run before readTeamsMatchesData, which takes the number of slots to
// read from the current index of each team.
void GameData::readAllData() {
  readCoins();
  readFans();
  readUserTeam();
  readChampionshipsSeason();
  readHasStartChampionships();
  readTeamCurrentMatch();
  readTeamGroupType();
  readTeamGroupRank();
  readCompletedMatchCount();
  readTeamsMatchesData();
  readMusicOn();
  readSoundEffectOn();
  readInTutorial();
  readHasStartPlay();
  readHasSelectTeam();
  readItemsCount();
  readUpgradeLevels();
  readStatMatchDatas();
  readAchivements();
  readStatistics();
  readProgress();
  readIsFirstRun();
  readIsFirstJuke();
  readIsFirstPass();
  readIsFirstKick();
  readIsMultFanEquiped();
  readIsSlowMotionEquiped();
}

// Copies every group of fields first and flushes last, so the file written at the end holds all of
// them. A save method added after saveData would miss that write.
void GameData::saveAllData() {
  saveCoins();
  saveFans();
  saveUserTeam();
  saveChampionshipsSeason();
  saveHasStartChampionships();
  saveTeamCurrentMatch();
  saveTeamGroupType();
  saveTeamGroupRank();
  saveCompletedMatchCount();
  saveTeamsMatchesData();
  saveMusicOn();
  saveSoundEffectOn();
  saveInTutorial();
  saveHasStartPlay();
  saveHasSelectTeam();
  saveItemsCount();
  saveUpgradeLevels();
  saveStatMatchDatas();
  saveAchivements();
  saveStatistics();
  saveProgress();
  saveIsFirstRun();
  saveIsFirstJuke();
  saveIsFirstPass();
  saveIsFirstKick();
  saveIsMultFanEquiped();
  saveIsSlowMotionEquiped();
  saveData();
}

void GameData::saveData() { PreferenceStore::flush(); }

// Coins and fans come from the host when there is one; the store always keeps a copy.
void GameData::readCoins() { coins = inDomain("coins", GameController::getGoldAmounts(), 0, 0, kMaxSavedCount); }
void GameData::saveCoins() { GameController::saveGoldAmounts(coins); }
// The range check applies to the amount from the host as well: a negative or too large one becomes
// 0 and also marks the loaded file as distrusted.
void GameData::readFans() { fans = inDomain("fans", GameController::getFanAmounts(), 0, 0, kMaxSavedCount); }
void GameData::saveFans() { GameController::saveFanAmounts(fans); }

// The range check comes before the cast, so the enum never receives a number that names no team.
// The other enum fields are loaded the same way, and their ranges must grow with the enum or a new
// value would load as the default.
void GameData::readUserTeam() { userTeam = static_cast<TeamName>(readInt("user_team", 0, 0, kLastTeam)); }
void GameData::saveUserTeam() { writeInt("user_team", toInt(userTeam)); }

// Seasons count from 1, so a stored 0 is out of range and becomes 1.
void GameData::readChampionshipsSeason() { championshipsSeason = readInt("championships_season", 1, 1, kMaxSeasonNumber); }
void GameData::saveChampionshipsSeason() { writeInt("championships_season", championshipsSeason); }

void GameData::readHasStartChampionships() { hasStartChampionships = readFlag("has_start_championships", false); }
void GameData::saveHasStartChampionships() { writeFlag("has_start_championships", hasStartChampionships); }

void GameData::readTeamCurrentMatch() {
  // The upper bound is the last slot, 5, which keeps the index usable on a row of teamsMatchesData
  // without a further check.
  for (int t = 0; t < TEAM_COUNT; ++t)
    teamCurrentMatchIndexList[t] = readInt(key("team_current_match_", t), 0, 0, kLastSlot);
}
void GameData::saveTeamCurrentMatch() {
  for (int t = 0; t < TEAM_COUNT; ++t) writeInt(key("team_current_match_", t), teamCurrentMatchIndexList[t]);
}

void GameData::readTeamGroupType() {
  for (int t = 0; t < TEAM_COUNT; ++t)
    teamGroupTypeList[t] = static_cast<GroupType>(readInt(key("team_group_type_", t), 0, 0, 3));
}
void GameData::saveTeamGroupType() {
  for (int t = 0; t < TEAM_COUNT; ++t) writeInt(key("team_group_type_", t), static_cast<int>(teamGroupTypeList[t]));
}

void GameData::readTeamGroupRank() {
  // 0 is the value before any season was set up.
  for (int t = 0; t < TEAM_COUNT; ++t) teamGroupRankList[t] = readInt(key("team_group_rank_", t), 0, 0, 4);
}
void GameData::saveTeamGroupRank() {
  for (int t = 0; t < TEAM_COUNT; ++t) writeInt(key("team_group_rank_", t), teamGroupRankList[t]);
}

void GameData::readCompletedMatchCount() {
  // A count, not an index, so 6 is allowed here while a current slot stops at 5.
  completedMatchCount = readInt("completed_match_count", 0, 0, MATCH_SLOT_COUNT);
}
void GameData::saveCompletedMatchCount() { writeInt("completed_match_count", completedMatchCount); }

// Needs teamCurrentMatchIndexList to be loaded already. Opponents are read at least for the three
// group slots, because the group pairings exist before the matches are played; results and scores
// go only up to the current slot c. With c = 0 that means opponents 0 to 2 and result 0; with c =
// 4 it means opponents and results 0 to 4, and bracket positions for slots 3 and 4.
void GameData::readTeamsMatchesData() {
  for (int t = 0; t < TEAM_COUNT; ++t) {
    const int c = teamCurrentMatchIndexList[t];
    auto& row = teamsMatchesData[t];
    for (int j = 0; j <= lastOpponentSlot(c); ++j) row[j].opponent = readInt(key("match_opponent_", t, j), 0, 0, kLastTeam);
    for (int j = 0; j <= c; ++j) {
      MatchData& m = row[j];
      // -1 is the fallback for a slot without a stored result, so the range starts there and not
      // at 0.
      m.matchResult = static_cast<MatchReulstType>(readInt(key("match_result_", t, j), -1, -1, 2));
      if (j >= kFirstKnockoutSlot) {
        m.horizontalType = static_cast<HorizontalPositionType>(readInt(key("match_horizontal_pos_", t, j), 0, 0, 1));
        m.verticalType = static_cast<VerticalPositionType>(readInt(key("match_vertical_pos_", t, j), 0, 0, 1));
        m.pairPositionType = static_cast<PairPositionType>(readInt(key("match_pair_pos_", t, j), 0, 0, 1));
      }
      // Scores are floats in memory but whole numbers in the file.
      m.score.first = static_cast<float>(readInt(key("match_my_score_", t, j), 0, 0, kMaxMatchPoints));
      m.score.second = static_cast<float>(readInt(key("match_opponent_score_", t, j), 0, 0, kMaxMatchPoints));
    }
  }
}

// Uses the same slot bounds as readTeamsMatchesData, and the two must stay alike. Slots beyond
// them are not erased, so results of an earlier season can remain in the store; the current index
// keeps them from being read. saveTeamCurrentMatch therefore has to go into the same save as the
// grid.
void GameData::saveTeamsMatchesData() {
  // Stored together with the grid, so that the flag and the matches it refers to do not drift
  // apart when only this method is called.
  saveHasStartChampionships();
  for (int t = 0; t < TEAM_COUNT; ++t) {
    const int c = teamCurrentMatchIndexList[t];
    const auto& row = teamsMatchesData[t];
    for (int j = 0; j <= lastOpponentSlot(c); ++j) writeInt(key("match_opponent_", t, j), row[j].opponent);
    for (int j = 0; j <= c; ++j) {
      const MatchData& m = row[j];
      writeInt(key("match_result_", t, j), static_cast<int>(m.matchResult));
      if (j >= kFirstKnockoutSlot) {
        writeInt(key("match_horizontal_pos_", t, j), static_cast<int>(m.horizontalType));
        writeInt(key("match_vertical_pos_", t, j), static_cast<int>(m.verticalType));
        writeInt(key("match_pair_pos_", t, j), static_cast<int>(m.pairPositionType));
      }
      // Rounded to fit the integer format, so a fraction of a point does not survive a save and a
      // load.
      writeInt(key("match_my_score_", t, j), eng::roundToInt(m.score.first));
      writeInt(key("match_opponent_score_", t, j), eng::roundToInt(m.score.second));
    }
  }
}

void GameData::readMusicOn() { isMusicOn = readFlag("music_on", true); }
void GameData::saveMusicOn() { writeFlag("music_on", isMusicOn); }
void GameData::readSoundEffectOn() { isSoundEffectOn = readFlag("sound_effect_on", true); }
void GameData::saveSoundEffectOn() { writeFlag("sound_effect_on", isSoundEffectOn); }
// A store without this key loads as true, although the field is false before loading: a new
// profile starts in the tutorial.
void GameData::readInTutorial() { isInTutorial = readFlag("in_tutorial", true); }
void GameData::saveInTutorial() { writeFlag("in_tutorial", isInTutorial); }
void GameData::readHasStartPlay() { hasStartPlay = readFlag("has_start_play", false); }
void GameData::saveHasStartPlay() { writeFlag("has_start_play", hasStartPlay); }
void GameData::readHasSelectTeam() { hasSelectTeam = readFlag("has_select_team", false); }
void GameData::saveHasSelectTeam() { writeFlag("has_select_team", hasSelectTeam); }

void GameData::readItemsCount() {
  // A new profile starts with 2 of each item. Once 0 has been saved it stays 0, because the
  // fallback applies only to a missing or out-of-range value.
  for (int i = 0; i < ITEM_COUNT; ++i) itemCountList[i] = readCount(key("item_count_", i), 2);
}
void GameData::saveItemsCount() {
  for (int i = 0; i < ITEM_COUNT; ++i) writeInt(key("item_count_", i), itemCountList[i]);
}

void GameData::readUpgradeLevels() {
  for (int i = 0; i < SKILL_COUNT; ++i) skillLevelList[i] = readInt(key("upgrade_level_", i), 0, 0, 5);
}
void GameData::saveUpgradeLevels() {
  for (int i = 0; i < SKILL_COUNT; ++i) writeInt(key("upgrade_level_", i), skillLevelList[i]);
}

// Rebuilds the four parallel lists from up to 50 numbered slots. They are cleared first, so
// reading again does not append the same matches twice.
void GameData::readStatMatchDatas() {
  matchUserTeamList.clear();
  matchOpponentList.clear();
  matchResultList.clear();
  matchSeasonList.clear();
  for (int i = 0; i < MAX_SAVED_MATCH; ++i) {
    // The opponent key alone decides whether a slot is in use, with -1 meaning empty. An opponent
    // outside the range also becomes -1, so that whole match is left out.
    const int opponent = readInt(key("stat_match_opponent_", i), -1, -1, kLastTeam);
    // Empty slots are skipped, so gaps close up on the next save.
    if (opponent == -1) continue;
    matchUserTeamList.push_back(readInt(key("stat_match_user_team_", i), 0, 0, kLastTeam));
    matchOpponentList.push_back(opponent);
    // Free text, so no range check applies to it, unlike the numbers around it.
    matchResultList.push_back(PreferenceStore::getString(key("stat_match_result_", i), ""));
    matchSeasonList.push_back(readInt(key("stat_match_season_", i), 0, 0, kMaxSeasonNumber));
  }
}

void GameData::saveStatMatchDatas() {
  // The shortest list sets the count, so no index runs past the end of another list. Entries
  // beyond that length are not written.
  const std::size_t count = std::min({matchUserTeamList.size(), matchOpponentList.size(), matchResultList.size(),
                                      matchSeasonList.size()});
  for (std::size_t n = 0; n < count; ++n) {
    const int i = static_cast<int>(n);
    writeInt(key("stat_match_user_team_", i), matchUserTeamList[n]);
    writeInt(key("stat_match_opponent_", i), matchOpponentList[n]);
    PreferenceStore::setString(key("stat_match_result_", i), matchResultList[n]);
    writeInt(key("stat_match_season_", i), matchSeasonList[n]);
  }
  // Slots past the end may still hold a match from before gaps closed up; left there, it
  // would load again as a copy of a match already in the list.
  for (int i = static_cast<int>(count); i < MAX_SAVED_MATCH; ++i) {
    const std::string k = key("stat_match_opponent_", i);
    // Marking the opponent as -1 is enough, since the reader skips the slot on that key alone.
    // Slots that were never used get no key. Example: slots 0 and 2 load as two matches, the save
    // puts them in slots 0 and 1, and slot 2 is then marked empty.
    if (PreferenceStore::hasKey(k) && PreferenceStore::getInt(k, -1) != -1) writeInt(k, -1);
  }
}

// Changes only the lists; saveStatMatchDatas copies them to the store.
void GameData::addStatMatchData(TeamName user, TeamName opponent, int ownScore, int opponentScore) {
  // The length of one list stands for all four, so they must be equally long; erasing from an
  // empty one would be undefined behaviour. With 50 matches stored, the oldest goes and the new
  // one brings the count back to 50.
  if (matchOpponentList.size() >= static_cast<std::size_t>(MAX_SAVED_MATCH)) {
    matchUserTeamList.erase(matchUserTeamList.begin());
    matchOpponentList.erase(matchOpponentList.begin());
    matchResultList.erase(matchResultList.begin());
    matchSeasonList.erase(matchSeasonList.begin());
  }
  matchUserTeamList.push_back(toInt(user));
  matchOpponentList.push_back(toInt(opponent));
  // The user's score comes first: 21 and 14 are kept as "21:14".
  matchResultList.push_back(std::to_string(ownScore) + ":" + std::to_string(opponentScore));
  // Takes the season number of the moment, so the match has to be added before championshipsSeason
  // moves on.
  matchSeasonList.push_back(championshipsSeason);
}

void GameData::readAchivements() {
  for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) achivements[i] = readFlag(key("achivments_", i), false);
}
void GameData::saveAchivements() {
  for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) saveAchivement(i);
}
// An index outside 0 to 29 is ignored, so neither the array nor a stray key is touched. The key
// prefix has to match the one in readAchivements.
void GameData::saveAchivement(int index) {
  if (index < 0 || index >= ACHIEVEMENT_COUNT) return;
  writeFlag(key("achivments_", index), achivements[index]);
}

void GameData::readStatistics() {
  // A negative or too large total restarts at 0; the other statistics are unaffected.
  for (int i = 0; i < STATISTICS_COUNT; ++i) statistics[i] = readCount(key("statistics_", i), 0);
}
void GameData::saveStatistics() {
  for (int i = 0; i < STATISTICS_COUNT; ++i) writeInt(key("statistics_", i), statistics[i]);
}

void GameData::readProgress() {
  hasSavedProgress = readFlag("has_saved_progress", false);
  // Without a saved match the remaining fields keep their present values, even if the store still
  // has keys from an earlier match.
  if (!hasSavedProgress) return;
  isGuessCoinQuit = readFlag("is_guess_coin_quit", false);
  guessCoinResult = readFlag("guess_coin_result", false);
  isOpponentSelectOffensive = readFlag("is_opponent_select_offensive", false);
  currentTime = readCount("current_time", 0);
  userScore = readInt("user_score", 0, 0, kMaxMatchPoints);
  opponentScore = readInt("opponent_score", 0, 0, kMaxMatchPoints);
  isUserOffensive = readFlag("is_user_offensive", false);
  // A saved match always stands at a real down; 1 is the safe fallback, since 0 is no down.
  downCount = readInt("down_count", 1, 1, 4);
  // The lines may lie on either side of zero, hence a range symmetric about it.
  scrimmageLine = readInt("scrimmage_line", 0, -kMaxFieldLineMetres, kMaxFieldLineMetres);
  targetLine = readInt("targe_line", 0, -kMaxFieldLineMetres, kMaxFieldLineMetres);
  currentGameStep = static_cast<GameStep>(readInt("current_game_step", 1, 0, 3));
  // Repeats the mapping done on saving, so a file that does hold the interception step also
  // resumes with a normal play.
  if (currentGameStep == GameStep::INTERCEPTION) currentGameStep = GameStep::NORMAL;
  // Yard totals may be negative, so they get a symmetric range, while first downs and perfects are
  // counts from 0 up.
  userRunYards = readInt("user_run_yards", 0, -kMaxSavedCount, kMaxSavedCount);
  userPassYards = readInt("user_pass_yards", 0, -kMaxSavedCount, kMaxSavedCount);
  user1stCount = readCount("user_1st_count", 0);
  userPerfectCount = readCount("user_perfect_count", 0);
  opponentRunYards = readInt("opponent_run_yards", 0, -kMaxSavedCount, kMaxSavedCount);
  opponentPassYards = readInt("opponent_pass_yards", 0, -kMaxSavedCount, kMaxSavedCount);
  opponent1stCount = readCount("opponent_1st_count", 0);
  opponentPerfectCount = readCount("opponent_perfect_count", 0);
}

void GameData::saveProgress() {
  writeFlag("has_saved_progress", hasSavedProgress);
  // With no match to keep, only the flag is written. The other match keys stay in the store as
  // they were, and readProgress ignores them as long as the flag is 0.
  if (!hasSavedProgress) return;
  writeFlag("is_guess_coin_quit", isGuessCoinQuit);
  writeFlag("guess_coin_result", guessCoinResult);
  writeFlag("is_opponent_select_offensive", isOpponentSelectOffensive);
  writeInt("current_time", currentTime);
  writeInt("user_score", userScore);
  writeInt("opponent_score", opponentScore);
  writeFlag("is_user_offensive", isUserOffensive);
  writeInt("down_count", downCount);
  writeInt("scrimmage_line", scrimmageLine);
  writeInt("targe_line", targetLine);
  // An interception return cannot be resumed half way; the match goes on with a normal play.
  const GameStep step = currentGameStep == GameStep::INTERCEPTION ? GameStep::NORMAL : currentGameStep;
  writeInt("current_game_step", static_cast<int>(step));
  writeInt("user_run_yards", userRunYards);
  writeInt("user_pass_yards", userPassYards);
  writeInt("user_1st_count", user1stCount);
  writeInt("user_perfect_count", userPerfectCount);
  writeInt("opponent_run_yards", opponentRunYards);
  writeInt("opponent_pass_yards", opponentPassYards);
  writeInt("opponent_1st_count", opponent1stCount);
  writeInt("opponent_perfect_count", opponentPerfectCount);
}

// The is_first flags fall back to true, so a profile without these keys counts every one of these
// actions as not yet done.
void GameData::readIsFirstRun() { isFirstRun = readFlag("is_first_run", true); }
void GameData::saveIsFirstRun() { writeFlag("is_first_run", isFirstRun); }
void GameData::readIsFirstJuke() { isFirstJuke = readFlag("is_first_juke", true); }
void GameData::saveIsFirstJuke() { writeFlag("is_first_juke", isFirstJuke); }
void GameData::readIsFirstPass() { isFirstPass = readFlag("is_first_pass", true); }
void GameData::saveIsFirstPass() { writeFlag("is_first_pass", isFirstPass); }
void GameData::readIsFirstKick() { isFirstKick = readFlag("is_first_kick", true); }
void GameData::saveIsFirstKick() { writeFlag("is_first_kick", isFirstKick); }
void GameData::readIsMultFanEquiped() { isMultFanEquiped = readFlag("is_mult_fan_equiped", false); }
void GameData::saveIsMultFanEquiped() { writeFlag("is_mult_fan_equiped", isMultFanEquiped); }
void GameData::readIsSlowMotionEquiped() { isSlowMotionEquiped = readFlag("is_slow_motion_equiped", false); }
void GameData::saveIsSlowMotionEquiped() { writeFlag("is_slow_motion_equiped", isSlowMotionEquiped); }

// The season number, hasStartChampionships and the group lists are not touched here; a caller
// starting a new season has to set those itself. The current slots, the completed count and the
// grid each have their own save method.
void GameData::clearChampionshipsData() {
  for (auto& row : teamsMatchesData) {
    for (MatchData& m : row) {
      m.matchResult = MatchReulstType::Null;
      m.score = {0.0f, 0.0f};
    }
  }
  teamCurrentMatchIndexList.fill(0);
  completedMatchCount = 0;
}

// Sets the flag and copies that one key to the store at once, without a flush. Calling it again
// for the same achievement changes nothing.
void GameData::obtainAchievement(int index) {
  if (index < 0 || index >= ACHIEVEMENT_COUNT) return;
  achivements[index] = true;
  saveAchivement(index);
}

// Has no field in GameData: it asks the store on each call, takes no part in readAllData or
// saveAllData, and a reset does not affect it. It is true until false has been saved.
bool GameData::ReadShouldShowRating() { return readFlag("SHOULD_SHOW_RATING_NAME", true); }
void GameData::SaveShouldShowRating(bool flag) { writeFlag("SHOULD_SHOW_RATING_NAME", flag); }

}  // namespace game
