// The game-over sequence: the career's events and rewards before the championship records
// the match, the rewards for the game-over screen, the championship dialog by the stage
// the user went out in, the saved match dropped and everything saved.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "game/championship/ChampionshipsController.h"
#include "game/match/GameDataProgressStore.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceStore.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

// Keeps the report and also the number of completed matches at the moment of the call, which
// reveals whether the championship had recorded the match by then. The two rewards differ, so
// coins and fans cannot be swapped unnoticed.
class RewardingCareer : public FixedCareer {
 public:
  MatchRewards onMatchEnd(const MatchEndReport& report) override {
    reported = report;
    completedWhenReported = GameData::completedMatchCount;
    return {321, 123};
  }
  std::optional<MatchEndReport> reported;
  int completedWhenReported = -1;
};

class RecordingScreens : public MatchScreensHook {
 public:
  void setGameOverDialog(std::optional<int> index) override {
    dialog = index;
    asked = true;
  }
  bool isShowing(MatchScreen screen) const override { return screen == MatchScreen::GAME_OVER; }
  void startRewardCount() override { ++counts; }
  std::optional<int> dialog;
  // The dialog index may be empty even after a call, so this flag tells "asked for no dialog" from
  // "never asked".
  bool asked = false;
  int counts = 0;
};

class GameOver : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    GameData::init();
    career.team = GameData::userTeam;
  }

  // The season played up to `slot`, every earlier match of the user's won, or lost.
  void seasonAt(int slot, bool earlierWon) {
    GameController::gameMode = slot < FIRST_KNOCKOUT_SLOT ? GameMode::CHAMPIONSHIPS_GROUP : GameMode::CHAMPIONSHIPS_KNOCK_OUT;
    ChampionshipsController::init();
    // Every call begins a new season, so the cases of one test do not build on each other's
    // results.
    ChampionshipsController::startNewChampionships();
    while (GameData::completedMatchCount < slot) {
      // Stops the loop when the user has no next match, as completedMatchCount might then never
      // reach the slot. A failed ASSERT leaves only this helper; the calling test goes on.
      ASSERT_NE(ChampionshipsController::getCurrentUserOpponent(), nullptr) << "the user went out before " << slot;
      ChampionshipsController::userCompelteCurrentMatch(earlierWon ? 21.0f : 0.0f, earlierWon ? 0.0f : 21.0f,
                                                        earlierWon ? MatchReulstType::Win : MatchReulstType::Lose);
    }
  }

  // The scores are set before the change of state because the game-over work is done on entering
  // it. Changing to the current state runs its enter again, so a test can call this several times.
  void endMatch(int user, int opponent) {
    blue->score = user;
    red->score = opponent;
    stadium->stateMachine.changeState(StadiumGameOverState::getInstance());
  }

  RewardingCareer rewarding;
  RecordingScreens screens;
  // The base fixture has already registered a plain career; this later registration takes its
  // place. Both registrations are declared after the objects they refer to and are therefore
  // destroyed before them.
  HookRegistration<CareerHook> rewardingHook{rewarding};
  HookRegistration<MatchScreensHook> screensHook{screens};
};

TEST_F(GameOver, TheCareerHearsFirstThenTheChampionshipRecordsAndTheSavedMatchGoes) {
  seasonAt(0, true);
  MatchProgress saved = store.load();
  // A match in progress is stored first, so that its absence at the end proves it was dropped.
  saved.hasSavedProgress = true;
  store.store(saved);
  blue->runMeters = 50.0f;
  blue->goalCount = 1;
  endMatch(10, 3);
  ASSERT_TRUE(rewarding.reported);
  // 0 at the time of the report and 1 afterwards fix the order: the career hears of the match
  // before the championship counts it.
  EXPECT_EQ(rewarding.completedWhenReported, 0);
  EXPECT_EQ(GameData::completedMatchCount, 1);
  EXPECT_EQ(rewarding.reported->result, MatchReulstType::Win);
  EXPECT_EQ(rewarding.reported->ourScore, 10);
  EXPECT_EQ(rewarding.reported->opponentScore, 3);
  EXPECT_FLOAT_EQ(rewarding.reported->runMeters, 50.0f);
  EXPECT_EQ(rewarding.reported->goalCount, 1);
  EXPECT_EQ(stadium->addCoins, 321);
  EXPECT_EQ(stadium->addFans, 123);
  EXPECT_FALSE(store.load().hasSavedProgress);
  EXPECT_EQ(sound.played, (std::vector<AudioName>{AudioName::GAMEOVER}));
  // The curtain's midpoint starts the count-up once.
  stadium->onChangeHalf();
  stadium->onChangeHalf();
  EXPECT_EQ(screens.counts, 1);
}

TEST_F(GameOver, TheChampionshipDialogSaysWhereTheUserWentOut) {
  struct Case {
    int slot;
    bool earlierWon;
    int user, opponent;
    std::optional<int> dialog;
  };
  // The slot is the number of matches already played. In slot 2 the two earlier matches were lost,
  // so a third defeat ends the group stage; the knockout cases need every earlier match won to be
  // reached at all.
  const Case cases[] = {
      {0, true, 14, 7, std::nullopt},  // a group match won: still in
      {2, false, 0, 7, 1},             // three group matches lost
      {3, true, 0, 7, 2},              // out in the quarter-final
      {4, true, 0, 7, 3},              // out in the semi-final
      {5, true, 0, 7, 4},              // the final lost
      {5, true, 7, 0, 0},              // the final won: champion
  };
  for (const Case& c : cases) {
    // Clears the answer of the previous case, which could otherwise satisfy this one. Assigning
    // keeps the object itself, so the registered hook stays valid.
    screens = RecordingScreens{};
    seasonAt(c.slot, c.earlierWon);
    endMatch(c.user, c.opponent);
    EXPECT_TRUE(screens.asked) << c.slot;
    EXPECT_EQ(screens.dialog, c.dialog) << "slot " << c.slot << " " << c.user << ":" << c.opponent;
  }
  // Outside a championship the hook must still be called, but without a dialog, even for a defeat
  // that would have put the user out of a knockout.
  GameController::gameMode = GameMode::QUICK_GAME;
  screens = RecordingScreens{};
  endMatch(0, 7);
  EXPECT_TRUE(screens.asked);
  EXPECT_EQ(screens.dialog, std::nullopt);
}

TEST_F(GameOver, EverythingIsSavedAtOnce) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("sixman_game_over_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string file = DataFolder::useFolder(folder.string());
  seasonAt(1, true);
  // The fixture's own store keeps the progress in memory, so the one backed by GameData is put in
  // before the match ends.
  stadium->progressStore = &GameDataProgressStore::shared();
  // Set to true so that the 0 found in the file shows the flag was cleared and then written.
  GameData::hasSavedProgress = true;
  endMatch(3, 0);
  // The file is read straight after the change of state, with no engine step between, so saving
  // cannot be left to a later frame. The count in it is 2: one match from seasonAt and the one
  // just ended.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("completed_match_count : 2 : System.Int32"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("has_saved_progress : 0 : System.Int32"), std::string::npos);
  // The store lets go of the path before the folder is deleted, so no later save aims at a file in
  // it.
  PreferenceStore::setFilePath("");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace testing_match
