#pragma once
// The match scene as the game builds it, on the headless engine, with both teams made.
#include <gtest/gtest.h>

#include "content/match/MatchScene.h"
#include "engine/backends/headless/Harness.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameData.h"
#include "game/players/RoleFactory.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"
#include "tests/support/FreshProcess.h"

namespace testing_match_scene {

using namespace game;

class MatchSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameController::userOpponetTeam = TeamName::Team09;
    // A career past the lesson: the match starts at once.
    GameData::init();
    GameData::isInTutorial = false;
    harness.loadScene(content::kMatchScene, [](eng::Scene& s) { content::buildMatchScene(s); });
    stadium = Stadium::instance;
    ASSERT_NE(stadium, nullptr);
    // As the prepare screen's tap would; with both teams there the match does not start.
    stadium->createTeams();
    blue = stadium->blueTeam;
    red = stadium->redTeam;
  }
  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  eng::Harness harness;
  Stadium* stadium = nullptr;
  Team* blue = nullptr;
  Team* red = nullptr;
};

}  // namespace testing_match_scene
