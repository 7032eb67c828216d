/*
 * Checks that the back key saves the game data and then ends the program, and that quitting before
 * the data is loaded leaves the store alone.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceStore.h"
#include "game/ui/QuitGame.h"

namespace game {
namespace {

TEST(QuitGame, TheBackKeySavesEverythingThenQuits) {
  eng::Harness h;
  PreferenceStore::setFilePath("");
  GameData::reset();
  GameData::init();
  h.scene().createObject("Quit")->addComponent<QuitGame>();
  GameData::coins = 1234;
  h.step(3);
  EXPECT_FALSE(h.engine().quitRequested());
  // The store still lacks the new amount, so the later match can come from nothing but the key
  // press.
  EXPECT_NE(PreferenceStore::getInt("coins", 0), 1234);
  h.input().keyPress(h.engine().framesRun() + 1, eng::Key::Escape);
  h.step();
  EXPECT_TRUE(h.engine().quitRequested());
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 1234);
}

TEST(QuitGame, QuittingBeforeTheSavedDataIsLoadedWritesNothing) {
  eng::Harness h;
  PreferenceStore::setFilePath("");
  GameData::reset();
  // `init()` is deliberately not called: the 77 is in the store while memory holds 0.
  PreferenceStore::setInt("coins", 77);
  GameData::coins = 0;
  QuitGame::quitApplication();
  EXPECT_TRUE(h.engine().quitRequested());
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 77) << "defaults in memory must not replace what is saved";
}

}  // namespace
}  // namespace game
