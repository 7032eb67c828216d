// Saving a championship match in progress and picking it up again.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/match/GameDataProgressStore.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceStore.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

// Metres in one yard. Distances are saved as whole yards, so the expected ones are a yard count
// times this.
constexpr float YD = 0.9144f;

// Puts a match with awkward values on the stadium, saves it, wipes the live objects and reads it
// back. savedDataIn swaps in the store behind the real save file; tests that do not call it go
// through the fixture's own store.
class MatchProgressTest : public MatchFixture {
 protected:
  // The saved data in a fresh folder of its own, the match controller saving into it.
  std::filesystem::path savedDataIn(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DataFolder::useFolder(folder.string());
    // GameData is static, so values from an earlier test would survive without the reset. The
    // folder has to be set before init, which reads from it.
    GameData::reset();
    GameData::init();
    stadium->progressStore = &GameDataProgressStore::shared();
    return folder;
  }
  // A match in quarter 2 whose clock has just run out, in the middle of an interception.
  void playSomeMatch() {
    stadium->clock->startQuarter();
    // 45.01 is just past the 45 seconds of a quarter. The match is saved with a currentTime of 90
    // and reads back as quarter 3 with 45 seconds.
    stadium->clock->update(45.01f);
    blue->score = 13;
    red->score = 7;
    blue->isOffensive = true;
    red->isOffensive = false;
    stadium->currentCtrlTeam = blue;
    stadium->downCount = 3;
    stadium->scrimmageLine = 12.5f;  // rounds to the even 12
    stadium->targetLine = 45.82f;
    stadium->gameStep = GameStep::INTERCEPTION;
    // The distances lie on both sides of a half yard: 10.936 is saved as 11, but 22.2 as 22 and
    // 5.468 as 5, so cutting off or rounding up would both fail.
    blue->runMeters = 10.0f;   // 10.936 yards
    blue->passMeters = 20.3f;  // 22.2 yards
    red->passMeters = 5.0f;    // 5.468 yards
    // Four different counts, so that two swapped fields show.
    blue->firstDownCount = 4;
    blue->perfectCount = 2;
    red->firstDownCount = 1;
    red->perfectCount = 3;
  }

  // What a fresh match controller holds before reading the saved match.
  void forgetTheMatch() {
    stadium->clock = std::make_unique<Clock>(GameController::totalMatchMinute);
    blue->score = red->score = 0;
    blue->runMeters = blue->passMeters = red->runMeters = red->passMeters = 0;
    blue->firstDownCount = blue->perfectCount = red->firstDownCount = red->perfectCount = 0;
    // Possession is the reverse of playSomeMatch, so readProgress has to set both flags.
    blue->isOffensive = false;
    red->isOffensive = true;
    stadium->downCount = 1;
    stadium->scrimmageLine = stadium->targetLine = 0;
    stadium->gameStep = GameStep::KICK_OFF;
  }

  void expectTheMatchBack() {
    EXPECT_EQ(stadium->clock->currenQuarter, 3);
    EXPECT_FLOAT_EQ(stadium->clock->timeStep, 45.0f);
    EXPECT_EQ(blue->score, 13);
    EXPECT_EQ(red->score, 7);
    EXPECT_TRUE(blue->isOffensive);
    EXPECT_FALSE(red->isOffensive);
    EXPECT_EQ(stadium->downCount, 3);
    EXPECT_FLOAT_EQ(stadium->scrimmageLine, 12.0f);
    EXPECT_FLOAT_EQ(stadium->targetLine, 46.0f);
    EXPECT_EQ(stadium->gameStep, GameStep::NORMAL);
    // 11 yards are 10.0584 m, not the 10.0 set in playSomeMatch: the rounding of the save is part
    // of the result.
    EXPECT_NEAR(blue->runMeters, 11 * YD, 1e-4f);
    EXPECT_NEAR(blue->passMeters, 22 * YD, 1e-4f);
    EXPECT_NEAR(red->passMeters, 5 * YD, 1e-4f);
    EXPECT_FLOAT_EQ(red->runMeters, 0.0f);
    EXPECT_EQ(blue->firstDownCount, 4);
    EXPECT_EQ(blue->perfectCount, 2);
    EXPECT_EQ(red->firstDownCount, 1);
    EXPECT_EQ(red->perfectCount, 3);
  }
};

TEST_F(MatchProgressTest, SurvivesTheSaveFileAndARestartOfTheProgram) {
  const auto folder = savedDataIn("sixman_rules");
  GameData::guessCoinResult = true;  // the coin toss is not the match controller's to forget

  playSomeMatch();
  stadium->saveProgress(false);
  EXPECT_TRUE(GameData::hasSavedProgress);
  EXPECT_EQ(GameData::currentTime, 90);
  GameData::saveProgress();
  ASSERT_TRUE(PreferenceStore::flush());

  // Without unloading, init could take the values still in memory and the file would go unread.
  PreferenceStore::unload();
  GameData::reset();
  EXPECT_FALSE(GameData::hasSavedProgress);
  GameData::init();
  forgetTheMatch();
  ASSERT_TRUE(GameData::hasSavedProgress);
  stadium->readProgress();
  expectTheMatchBack();
  EXPECT_TRUE(GameData::guessCoinResult);
  EXPECT_FALSE(GameData::isGuessCoinQuit);

  stadium->deleteProgress();
  EXPECT_FALSE(GameData::hasSavedProgress);
  EXPECT_EQ(GameData::userScore, 13);  // only the flag goes

  PreferenceStore::unload();
  std::filesystem::remove_all(folder);
}

// Unlike the test above, nothing here calls GameData::saveProgress or flush: the stadium's own
// save has to reach the file.
TEST_F(MatchProgressTest, EachSaveOfTheMatchIsOnDiskAtOnce) {
  const auto folder = savedDataIn("sixman_rules_now");
  playSomeMatch();
  stadium->saveProgress(false);
  // The process dies here: nothing else is written.
  PreferenceStore::unload();
  GameData::reset();
  GameData::init();
  forgetTheMatch();
  ASSERT_TRUE(GameData::hasSavedProgress);
  stadium->readProgress();
  expectTheMatchBack();
  PreferenceStore::unload();
  std::filesystem::remove_all(folder);
}

TEST_F(MatchProgressTest, RoundTripsThroughTheStoreInterface) {
  playSomeMatch();
  stadium->saveProgress(false);
  const MatchProgress saved = store.load();
  // The step is already NORMAL in the store, so INTERCEPTION is replaced on saving, not on
  // reading.
  EXPECT_EQ(saved.currentGameStep, static_cast<int>(GameStep::NORMAL));
  EXPECT_EQ(saved.userRunYards, 11);
  EXPECT_EQ(saved.userPassYards, 22);
  EXPECT_EQ(saved.opponentPassYards, 5);
  EXPECT_EQ(saved.scrimmageLine, 12);
  EXPECT_EQ(saved.targetLine, 46);
  forgetTheMatch();
  stadium->readProgress();
  expectTheMatchBack();
}

TEST_F(MatchProgressTest, DuringAnInterceptionReturnTheBallIsSpottedAtTheCarrier) {
  stadium->currentCtrlTeam = red;
  red->isOffensive = true;
  blue->isOffensive = false;
  stadium->downCount = 3;
  red->ballHolder = red->players[2];
  place(red->players[2], -20.4f);
  // With true, the line moves to the carrier at -20.4, the target is set for red's direction and
  // the down goes from 3 to 1. The stadium keeps exact metres; the stored lines are rounded to -20
  // and -46.
  stadium->saveProgress(true);
  EXPECT_FLOAT_EQ(stadium->scrimmageLine, -20.4f);
  EXPECT_NEAR(stadium->targetLine, -45.82f, 1e-4f);
  EXPECT_EQ(stadium->downCount, 1);
  EXPECT_EQ(store.load().scrimmageLine, -20);
  EXPECT_EQ(store.load().targetLine, -46);
  EXPECT_EQ(store.load().downCount, 1);
}

// Lines at 11.6 and 12.4 would both be saved as 12. On reading, the target stays and the scrimmage
// line steps back a yard against the attack: to -0.9144 for blue, to 0.9144 for red.
TEST_F(MatchProgressTest, LinesRoundedTogetherAreKeptAYardApart) {
  for (bool userHasBall : {true, false}) {
    MatchProgress p;
    p.hasSavedProgress = true;
    p.isUserOffensive = userHasBall;
    p.scrimmageLine = 0;
    p.targetLine = 0;
    p.downCount = 2;
    store.store(p);
    stadium->readProgress();
    EXPECT_FLOAT_EQ(stadium->targetLine, 0.0f);
    EXPECT_NEAR(stadium->scrimmageLine, userHasBall ? -YD : YD, 1e-5f);
  }
}

// Down 9 becomes 1, step 7 becomes NORMAL and score -3 becomes 0. The lines are brought back
// inside the boundry, and a time of -50 gives quarter 1.
TEST_F(MatchProgressTest, ValuesOutsideTheirDomainAreRepairedOnReading) {
  MatchProgress p;
  p.hasSavedProgress = true;
  p.downCount = 9;
  p.currentGameStep = 7;
  p.userScore = -3;
  p.scrimmageLine = 400;
  p.targetLine = -400;
  p.currentTime = -50;
  store.store(p);
  stadium->readProgress();
  EXPECT_EQ(stadium->downCount, 1);
  EXPECT_EQ(stadium->gameStep, GameStep::NORMAL);
  EXPECT_EQ(blue->score, 0);
  EXPECT_LE(stadium->scrimmageLine, stadium->boundry.yMax());
  EXPECT_GE(stadium->targetLine, stadium->boundry.y);
  EXPECT_EQ(stadium->clock->currenQuarter, 1);
}

// The new stadium has neither team set, so saveProgress logs a message and leaves the store as it
// was.
TEST_F(MatchProgressTest, NothingIsSavedBeforeTheTeamsExist) {
  eng::ScopedLogCapture log;
  Stadium* lone = harness.scene().createObject("Other")->addComponent<Stadium>();
  MemoryMatchProgressStore other;
  lone->progressStore = &other;
  lone->saveProgress(false);
  EXPECT_FALSE(other.load().hasSavedProgress);
  EXPECT_TRUE(log->contains("saveProgress before the teams exist"));
}

}  // namespace
}  // namespace testing_match
