/*
 * Checks the controller both as a component that outlives scene loads and as a holder of static
 * match settings with known defaults.
 */
#include "game/host/GameController.h"

#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

TEST(GameControllerObject, TheFirstControllerSurvivesSceneLoadsAndASecondRemovesItself) {
  eng::Harness h;
  h.engine().scenes().registerScene(0, "menu", [](eng::Scene& s) { s.createObject("GameController")->addComponent<GameController>(); });
  h.loadScene(0);
  GameController* first = GameController::instance;
  ASSERT_NE(first, nullptr);
  // Loading the scene again runs its builder again and so creates a second controller. That one
  // must vanish from the new scene, while the first lives on as the single object of the
  // persistent scene.
  h.engine().scenes().loadScene(0);
  h.step(2);
  EXPECT_EQ(GameController::instance, first);
  EXPECT_EQ(h.engine().scenes().persistentScene().objectCount(), 1u);
  EXPECT_EQ(h.scene().findComponent<GameController>(), nullptr);
}

TEST(GameControllerSettings, DefaultsAndTheRandomOpponentNeverMatchesTheUser) {
  EXPECT_EQ(GameController::gameMode, GameMode::QUICK_GAME);
  EXPECT_EQ(GameController::userOpponetTeam, TeamName::Team05);
  EXPECT_FLOAT_EQ(GameController::totalMatchMinute, 3.0f);
  EXPECT_FALSE(GameController::isDebugLog);
  EXPECT_TRUE(GameController::debug_isRunMode);
  EXPECT_TRUE(GameController::isCreatePlayers);
  // A fixed seed keeps the 400 draws repeatable.
  eng::Random::seed(5);
  bool seen[16] = {};
  for (int i = 0; i < 400; ++i) {
    GameController::setRandomOpponet(TeamName::Team03);
    ASSERT_NE(GameController::userOpponetTeam, TeamName::Team03);
    seen[toInt(GameController::userOpponetTeam)] = true;
  }
  // Slot 2 belongs to the excluded Team03 and must stay empty; the other fifteen must each have
  // been drawn at least once.
  for (int t = 0; t < 16; ++t) EXPECT_EQ(seen[t], t != 2) << t;
}

}  // namespace
}  // namespace game
