#pragma once
// Both teams on the match field with the game's own roles, no presentation, and a way to
// swap in test roles for chosen types.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Telegram.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/players/RoleFactory.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"
#include "tests/support/FreshProcess.h"

namespace testing_players {

using namespace game;

class PlayersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    stadium = harness.scene().createObject("Stadium")->addComponent<Stadium>();
    stadium->useMatchField();
    stadium->createTeams();
    blue = stadium->blueTeam;
    red = stadium->redTeam;
    stadium->currentCtrlTeam = blue;
    blue->isOffensive = true;
    red->isOffensive = false;
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->initRole(RoleType::WAIT);
    blue->userCtrl = blue->players[3];
  }

  void TearDown() override {
    for (Team* t : {red, blue})
      for (Player* p : t->players)
        if (p) p->dropRole();
  }

  // The game's roles, except where `custom` gives one; every player starts again waiting.
  void useRoles(std::function<std::unique_ptr<BaseRole>(RoleType)> custom) {
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->dropRole();
    RoleFactory::setRoleMaker([custom](RoleType t) {
      std::unique_ptr<BaseRole> r = custom(t);
      return r ? std::move(r) : RoleFactory::buildRole(t);
    });
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->initRole(RoleType::WAIT);
  }

  // Roles of class R for the listed types (stand-ins that record or hold still), the game's
  // own for the rest.
  template <typename R>
  void useRolesFor(std::vector<RoleType> types) {
    useRoles([types](RoleType t) -> std::unique_ptr<BaseRole> {
      for (RoleType listed : types)
        if (listed == t) return std::make_unique<R>();
      return nullptr;
    });
  }

  void place(Player* p, const eng::Vec3& at, const eng::Vec3& facing = {0, 0, 1}) {
    p->transform().setPose(at, eng::lookRotation(facing));
  }

  // Everyone along the sideline of his side, out of the way of the play.
  void toTheSidelines() {
    for (Team* t : {red, blue})
      for (Player* p : t->players) {
        const float side = t == blue ? -23.0f : 23.0f;
        place(p, {side, 0, -40.0f + 8.0f * static_cast<float>(p->indexInTeam)});
      }
  }

  void runFor(double seconds) { harness.runFor(seconds); }

  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  eng::Harness harness;
  Stadium* stadium = nullptr;
  Team* blue = nullptr;
  Team* red = nullptr;
};

}  // namespace testing_players
