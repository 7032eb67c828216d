/*
 * Checks who hears a match message, in which order, and what happens when the sender, receiver or
 * role is missing. Players hear through their current role, teams and the stadium through the
 * global state of their state machine; the test puts a recorder in each of these places. The
 * recorders append "name:message" to one shared list, so comparing that list checks receivers and
 * order together. SetUp builds the stadium and two full teams before a message is sent. The list
 * and the demo flag outlive a test, so the list is cleared in SetUp and the flag is put back by
 * the test that sets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Scene.h"
#include "game/core/Telegram.h"
#include "game/host/GameController.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {
namespace {

// Global because the team and stadium recorders are singletons, with no place for a list that
// belongs to one test.
std::vector<std::string> g_heard;

// A role that records which player heard which message.
struct Ear : BaseRole {
  void onMessage(const Telegram& t) override {
    g_heard.push_back(player->object().name() + ":" + messageTypeName(t.message));
    // Checked after recording, so a wrong receiver still shows up in the list. A failed ASSERT
    // leaves this handler, not the test.
    ASSERT_EQ(t.receiver, player);
  }
};

// One instance serves both teams; the team passed in tells Red from Blue.
struct TeamEar : SingletonState<TeamEar, Team> {
  void onMessage(Team& team, const Telegram& t) override {
    g_heard.push_back(team.object().name() + ":" + messageTypeName(t.message));
    // A message to a team as a whole names no player as its receiver.
    ASSERT_EQ(t.receiver, nullptr);
  }
};
struct StadiumEar : SingletonState<StadiumEar, Stadium> {
  void onMessage(Stadium&, const Telegram& t) override {
    g_heard.push_back(std::string("Stadium:") + messageTypeName(t.message));
  }
};

struct FakeTutorial : TutorialListener {
  bool running = true;
  int heard = 0;
  bool isTutorialRunning() const override { return running; }
  void handleMessage(const Telegram&) override { ++heard; }
};

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_heard.clear();
    stadium = h.scene().createObject("Stadium")->addComponent<Stadium>();
    red = makeTeam("Red");
    blue = makeTeam("Blue");
    stadium->redTeam = red;
    stadium->blueTeam = blue;
    stadium->stateMachine.setGlobalState(StadiumEar::getInstance());
  }
  Team* makeTeam(const std::string& name) {
    Team* t = h.scene().createObject(name)->addComponent<Team>();
    t->stateMachine.setGlobalState(TeamEar::getInstance());
    for (int i = 0; i < Team::PLAYER_COUNT; ++i) {
      Player* p = h.scene().createObject(name + std::to_string(i))->addComponent<Player>();
      p->team = t;
      p->indexInTeam = i;
      p->currentRole = std::make_unique<Ear>();
      // start has to come before the first message, since Ear reads its player pointer when it
      // records.
      p->currentRole->start(*p);
      t->players[static_cast<std::size_t>(i)] = p;
    }
    return t;
  }
  // Builds the list in delivery order: the players team by team, then Red, Blue and the stadium.
  // With both teams and both flags that is 12 + 2 + 1 = 15 entries.
  std::vector<std::string> expected(std::initializer_list<const char*> teams, bool withTeams, bool withStadium,
                                    const char* msg) {
    std::vector<std::string> e;
    // Six is written out in the loop below, so a change of Team::PLAYER_COUNT makes the
    // comparisons fail instead of moving along with it.
    for (const char* t : teams)
      for (int i = 0; i < 6; ++i) e.push_back(std::string(t) + std::to_string(i) + ":" + msg);
    if (withTeams) {
      e.push_back(std::string("Red:") + msg);
      e.push_back(std::string("Blue:") + msg);
    }
    if (withStadium) e.push_back(std::string("Stadium:") + msg);
    return e;
  }

  eng::Harness h;
  Stadium* stadium = nullptr;
  Team* red = nullptr;
  Team* blue = nullptr;
};

TEST_F(DispatcherTest, AllReachesTwelvePlayersTwoTeamsAndTheStadiumInOrder) {
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL, MessageType::MSG_TOUCH_DOWN);
  EXPECT_EQ(g_heard, expected({"Red", "Blue"}, true, true, "MSG_TOUCH_DOWN"));
}

TEST_F(DispatcherTest, EachTargetReachesItsReceivers) {
  Player* blueSender = blue->players[2];
  Player* redSender = red->players[4];
  struct Case {
    Player* sender;
    MessageSendTarget target;
    std::vector<std::string> want;
  };
  // ALL_TEAMMATES includes the sender: blue's player 2 sends, and Blue0 to Blue5 are all expected.
  // The value 8 stands for a target the dispatcher does not handle, which must reach nobody.
  const std::vector<Case> cases{
      {nullptr, MessageSendTarget::ALL_PLAYERS, expected({"Red", "Blue"}, false, false, "MSG_SNAP")},
      {blueSender, MessageSendTarget::ALL_TEAMMATES, expected({"Blue"}, false, false, "MSG_SNAP")},
      {redSender, MessageSendTarget::ALL_TEAMMATES, expected({"Red"}, false, false, "MSG_SNAP")},
      {blueSender, MessageSendTarget::ALL_OPPONENTS, expected({"Red"}, false, false, "MSG_SNAP")},
      {nullptr, MessageSendTarget::BOTH_TEAMS, {"Red:MSG_SNAP", "Blue:MSG_SNAP"}},
      {redSender, MessageSendTarget::MY_TEAM, {"Red:MSG_SNAP"}},
      {redSender, MessageSendTarget::OPPONENT_TEAM, {"Blue:MSG_SNAP"}},
      {nullptr, MessageSendTarget::STADIUM, {"Stadium:MSG_SNAP"}},
      // Targets that need a sender deliver nothing without one.
      {nullptr, MessageSendTarget::ALL_TEAMMATES, {}},
      {nullptr, MessageSendTarget::OPPONENT_TEAM, {}},
      {nullptr, static_cast<MessageSendTarget>(8), {}},
  };
  for (const Case& c : cases) {
    // The list keeps growing across broadcasts, so a case would otherwise see the entries of the
    // one before.
    g_heard.clear();
    MessageDispatcher::broadcastMessage(c.sender, c.target, MessageType::MSG_SNAP);
    EXPECT_EQ(g_heard, c.want) << "target " << static_cast<int>(c.target);
  }
  EXPECT_TRUE(MessageDispatcher::isInRedTeam(redSender));
  EXPECT_TRUE(MessageDispatcher::isInBlueTeam(blueSender));
  EXPECT_FALSE(MessageDispatcher::isInRedTeam(nullptr));
}

TEST_F(DispatcherTest, DirectSendsCarryTheExtraPointAndAPlayerWithoutRoleDropsIt) {
  struct Catcher : BaseRole {
    std::optional<eng::Vec3> got;
    void onMessage(const Telegram& t) override { got = t.extraInfo; }
  };
  Player* p = red->players[0];
  // currentRole owns the role; this raw pointer is for looking at what arrived, and is dead once
  // currentRole is reset below.
  auto* catcher = new Catcher;
  p->currentRole.reset(catcher);
  MessageDispatcher::sendMessage(blue->players[1], p, MessageType::MSG_WILL_RECEIVE_BALL, eng::Vec3{1, 0, 20});
  ASSERT_TRUE(catcher->got.has_value());
  EXPECT_EQ(*catcher->got, eng::Vec3(1, 0, 20));
  p->currentRole.reset();
  MessageDispatcher::sendMessage(nullptr, p, MessageType::MSG_SNAP);  // dropped, no crash
  MessageDispatcher::sendMessage(nullptr, nullptr, MessageType::MSG_SNAP);
}

TEST_F(DispatcherTest, InDemoModeTheStadiumStatesHearNothingButTheTutorialStillDoes) {
  FakeTutorial tutorial;
  stadium->tutorial = &tutorial;
  // The flag is static and would leak into later tests. The checks before it is cleared are
  // EXPECTs, which carry on after a failure, so the clearing still runs.
  GameController::isDemo = true;
  MessageDispatcher::sendToStadium(nullptr, MessageType::MSG_UI_CHANGE_HALF);
  EXPECT_TRUE(g_heard.empty());
  EXPECT_EQ(tutorial.heard, 1);
  GameController::isDemo = false;
  tutorial.running = false;
  MessageDispatcher::sendToStadium(nullptr, MessageType::MSG_UI_CHANGE_HALF);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"Stadium:MSG_UI_CHANGE_HALF"}));
  EXPECT_EQ(tutorial.heard, 1);
}

// Player 1 hears first and replaces the role of player 3 in the middle of the broadcast. The role
// must therefore be looked up when a player's turn comes: a list of roles gathered beforehand
// would hold the destroyed Ear of Red3.
TEST_F(DispatcherTest, AHandlerThatSwitchesALaterPlayersRoleDecidesWhichRoleHears) {
  struct Quiet : BaseRole {
    int* heard = nullptr;
    void onMessage(const Telegram&) override { ++*heard; }
  };
  struct Switcher : BaseRole {
    Player* later = nullptr;
    int* heard = nullptr;
    void onMessage(const Telegram&) override {
      auto quiet = std::make_unique<Quiet>();
      quiet->heard = heard;
      // Replaces another player's role, not its own; replacing its own would destroy the handler
      // while it is running.
      later->currentRole = std::move(quiet);
    }
  };
  int quietHeard = 0;
  auto switcher = std::make_unique<Switcher>();
  switcher->later = red->players[3];
  switcher->heard = &quietHeard;
  red->players[1]->currentRole = std::move(switcher);
  MessageDispatcher::broadcastToRedTeam(nullptr, MessageType::MSG_TACKLED);
  EXPECT_EQ(quietHeard, 1);
  EXPECT_EQ(std::count(g_heard.begin(), g_heard.end(), "Red3:MSG_TACKLED"), 0);
}

}  // namespace
}  // namespace game
