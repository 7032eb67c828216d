#pragma once
// One side of six players: its line-up, its play choice, its strength and the state
// machine that applies the rules of play when a play ends.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"
#include "game/core/Rect.h"
#include "game/core/StateMachine.h"
#include "game/team/Formation.h"
#include "game/team/TeamParameter.h"

namespace game {

class Player;
class Stadium;
struct Telegram;

class Team : public eng::Component {
 public:
  static constexpr int PLAYER_COUNT = 6;

  Team();

  TeamName teamName = TeamName::Team01;
  Stadium* stadium = nullptr;
  StateMachine<Team> stateMachine;
  Team* opponent = nullptr;
  std::array<Player*, PLAYER_COUNT> players{};
  Player* ballHolder = nullptr;
  Player* userCtrl = nullptr;
  Player* ballKicker = nullptr;
  Player* snapReceiver = nullptr;
  Player* kickOffReceiver = nullptr;
  Player* zoneDefender = nullptr;
  Player* RBReceiver = nullptr;
  Player* passReceiver = nullptr;
  std::vector<Player*> tackles;
  std::vector<Player*> ballReceivers;
  std::vector<Player*> manMarks;
  AttackDirection attackDirection = AttackDirection::FORWARD;
  bool isExistCenter = false;
  bool isUserTeam = false;
  bool isOffensive = false;
  bool hasRBReceiveBall = false;
  // Resource name of the player template; empty: players are plain objects.
  std::string playerPrefab;
  int score = 0;
  float runMeters = 0.0f;
  float passMeters = 0.0f;
  float downStartMeterLine = 0.0f;
  int goalCount = 0;
  int firstDownCount = 0;
  int perfectCount = 0;
  Formation formation;
  float receiveDistance = 5.0f;
  float receiveMaxSpeed = 6.0f;
  float maxPassDistance = 0.0f;  // metres
  // This team's own copy: raising it never touches the shared sets of the factory.
  TeamParameter parameter;
  bool canPass = false;
  bool isRunRightAttack = false;
  bool isCompleteWave = true;
  float onlyOneTackleWaveProbability = 0.0f;
  Rect curRunPosRect{-12.0f, 0.0f, 24.0f, 15.0f};

  // Fresh scores and counters, the players, and this match's strength.
  void init();
  // Makes a player for every empty slot.
  void createPlayers();
  // Enters the play state for the step that starts now and this team's side of it.
  void startGame();
  void pause();
  void exitPause();
  bool isPlayerInTeam(const Player* player) const;
  bool inControl() const { return isOffensive; }
  bool hasRbReceviedBall() const;
  const Rect& getEndZone() const;
  float getGoalLine() const;
  // The spot is in or behind this team's own end zone.
  bool isBeyongOwnGoalLine(float z) const;
  float getStartScrimmageLine() const;
  float getExtraPointScrimmageLine() const;
  float getDistanceFromEndZone() const;
  // +1 when this team attacks +z, -1 otherwise.
  float attackSign() const { return attackDirection == AttackDirection::FORWARD ? 1.0f : -1.0f; }
  OffensiveType decisionOffensiveType() const;
  void addTackle(Player* player);
  void removeTackle(Player* player);
  // The area this team's route runners look for open space in on a pass play.
  void setCurRunPosRect();

  // Passes the telegram to the state machine (global state, then current state).
  void handleMessage(const Telegram& telegram);

  void onStart() override;
  void onUpdate(float deltaTime) override;
};

}  // namespace game
