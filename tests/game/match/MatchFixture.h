#pragma once
// A match controller on the match field with both teams lined up, recording hooks in place
// of the presentation, an in-memory store for the match in progress, and helpers that
// deliver a play's ending message the way the ball carrier or the ball would send it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Telegram.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/match/MatchProgressStore.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/players/RoleFactory.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"
#include "tests/support/FreshProcess.h"

namespace testing_match {

using namespace game;

struct TipCall {
  TipType type;
  bool forced;
  bool operator==(const TipCall& o) const { return type == o.type && forced == o.forced; }
};

inline std::ostream& operator<<(std::ostream& os, const TipCall& t) {
  return os << (t.forced ? "force " : "show ") << static_cast<int>(t.type);
}

class RecordingTips : public TipsHook {
 public:
  void showTip(TipType type) override { calls.push_back({type, false}); }
  void forceShowTip(TipType type) override { calls.push_back({type, true}); }
  std::vector<TipCall> calls;
};

class RecordingSound : public SoundHook {
 public:
  void playSound(AudioName name) override { played.push_back(name); }
  std::vector<AudioName> played;
};

class RecordingScoreBoard : public ScoreBoardHook {
 public:
  void updateScore(bool isUser, int scoreAdd) override { scores.emplace_back(isUser, scoreAdd); }
  void updateQuarter(const Clock&) override { ++quarterUpdates; }
  void updateTime(const std::string& text) override { times.push_back(text); }
  void updateAttack(bool isUser) override { attacks.push_back(isUser); }
  std::vector<std::pair<bool, int>> scores;
  std::vector<std::string> times;
  std::vector<bool> attacks;
  int quarterUpdates = 0;
};

class FixedCareer : public CareerHook {
 public:
  TeamName userTeam() const override { return team; }
  int championCount() const override { return champions; }
  float userCatchProbability() const override { return catchProbability; }
  TeamName team = TeamName::Team03;
  int champions = 0;
  float catchProbability = 0.85f;
};

// A role that only remembers what it heard.
class RecordingRole : public BaseRole {
 public:
  void enter(Player& owner) override {
    BaseRole::enter(owner);
    heard.clear();
  }
  void onMessage(const Telegram& t) override { heard.push_back(t.message); }
  std::vector<MessageType> heard;
};


enum class Side { OFFENCE, DEFENCE, NONE };

class MatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every role only records what it hears, whatever its type.
    RoleFactory::setRoleMaker([](RoleType) { return std::make_unique<RecordingRole>(); });
    stadium = harness.scene().createObject("Stadium")->addComponent<Stadium>();
    stadium->useMatchField();
    stadium->progressStore = &store;
    stadium->createTeams();
    blue = stadium->blueTeam;
    red = stadium->redTeam;
    for (Team* t : {red, blue})
      for (Player* p : t->players) p->changeRole(RoleType::WAIT);
    blue->userCtrl = blue->players[3];
  }

  Team* teamOf(Side side) const {
    Team* offence = stadium->currentCtrlTeam;
    return side == Side::OFFENCE ? offence : offence->opponent;
  }

  // Both teams ready for a play: who has the ball, where, which down, what kind of play.
  void startPlay(GameStep step, OffensiveType type, bool blueHasBall, float scrimmage, int down,
                 std::optional<float> target = std::nullopt) {
    stadium->gameStep = step;
    stadium->offensiveType = type;
    blue->isOffensive = blueHasBall;
    red->isOffensive = !blueHasBall;
    stadium->currentCtrlTeam = blueHasBall ? blue : red;
    stadium->scrimmageLine = scrimmage;
    if (target)
      stadium->targetLine = *target;
    else
      stadium->setTargetLine();
    stadium->downCount = down;
    red->startGame();
    blue->startGame();
    tips.calls.clear();
    sound.played.clear();
    scoreBoard.scores.clear();
    scoreBoard.attacks.clear();
  }

  Player* carrier(Team* team) const { return team->players[3]; }

  void place(Player* p, float z) { p->transform().setPosition({0.0f, 0.0f, z}); }

  // Sends `type` the way the game sends it: from the carrier at z, or from the ball.
  void deliver(MessageType type, Side from = Side::NONE, float z = 0.0f) {
    Player* sender = nullptr;
    if (from != Side::NONE) {
      sender = carrier(teamOf(from));
      place(sender, z);
    }
    switch (type) {
      case MessageType::MSG_TACKLED:
        MessageDispatcher::broadcastMessage(sender, MessageSendTarget::ALL_PLAYERS, type);
        MessageDispatcher::broadcastMessage(sender, MessageSendTarget::BOTH_TEAMS, type);
        MessageDispatcher::broadcastMessage(sender, MessageSendTarget::STADIUM, type);
        break;
      case MessageType::MSG_RECEIVED_BALL:
        MessageDispatcher::broadcastMessage(sender, MessageSendTarget::STADIUM, type);
        MessageDispatcher::broadcastMessage(sender, MessageSendTarget::ALL_OPPONENTS, type);
        MessageDispatcher::broadcastMessage(sender, MessageSendTarget::BOTH_TEAMS, type);
        break;
      default:
        MessageDispatcher::broadcastMessage(sender, MessageSendTarget::ALL, type);
        break;
    }
  }

  static std::vector<MessageType> heardBy(const Player* p) {
    return static_cast<const RecordingRole*>(p->currentRole.get())->heard;
  }

  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  RecordingTips tips;
  RecordingSound sound;
  RecordingScoreBoard scoreBoard;
  FixedCareer career;
  HookRegistration<TipsHook> tipsHook{tips};
  HookRegistration<SoundHook> soundHook{sound};
  HookRegistration<ScoreBoardHook> scoreBoardHook{scoreBoard};
  HookRegistration<CareerHook> careerHook{career};
  MemoryMatchProgressStore store;
  // Last, so the scene dies while the hooks and the store it uses are still there.
  eng::Harness harness;
  Stadium* stadium = nullptr;
  Team* blue = nullptr;
  Team* red = nullptr;
};

}  // namespace testing_match
