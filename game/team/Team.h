#pragma once
// One side of six players: its line-up, its play choice, its strength and the state
// machine that applies the rules of play when a play ends.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"
#include "game/core/StateMachine.h"
#include "game/players/ReceiveAnimTable.h"
#include "game/team/Formation.h"
#include "game/team/TackleWaves.h"
#include "game/team/TeamParameter.h"

namespace game {

class Player;
class Stadium;
struct Telegram;

class Team : public eng::Component {
 public:
  static constexpr int PLAYER_COUNT = 6;
  static constexpr int RECEIVE_COUNT = ReceiveAnimTable::RECEIVE_COUNT;
  using NumList = std::array<int, PLAYER_COUNT>;

  // Shirt numbers (number sheet cells) by slot, for each kind of play and side.
  static constexpr NumList kickOffOffenseNumList{1, 2, 3, 0, 8, 9};
  static constexpr NumList kickOffDefenseNumList{6, 7, 0, 8, 9, 10};
  static constexpr NumList runOffenseNumList{1, 3, 5, 0, 4, 2};
  static constexpr NumList runDefenseNumList{3, 6, 7, 4, 8, 5};
  static constexpr NumList passOffenseNumList{1, 3, 6, 0, 4, 2};
  static constexpr NumList passDefenseNumList{3, 6, 10, 4, 7, 5};
  static constexpr NumList fieldGoalOffenseNumList{6, 7, 8, 9, 0, 1};
  static constexpr NumList fieldGoalDefenseNumList{6, 7, 8, 9, 3, 4};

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
  // Where the pass in the air comes down to 1.5 m, to 1.0 m, and the point the roles use.
  eng::Vec3 ballDestinationNear{0.0f};
  eng::Vec3 ballDestinationFar{0.0f};
  eng::Vec3 ballDestination{0.0f};
  float ballFlyTime = 0.0f;
  float ballFlyTimeNear = 0.0f;
  float ballFlyTimeFar = 0.0f;
  // Landing point and flight time for each catch height.
  std::array<eng::Vec3, RECEIVE_COUNT> ballDesinationList{};
  std::array<float, RECEIVE_COUNT> ballFlyTimeList{};
  // This team's own copy: raising it never touches the shared sets of the factory.
  TeamParameter parameter;
  bool canPass = false;
  bool isRunRightAttack = false;
  bool isCompleteWave = true;
  int waveIndex = 0;
  // The wave list in use: a copy of a shared list, mirrored for a run to the left.
  TackleWaveList waveList;
  float onlyOneTackleWaveProbability = 0.0f;
  NumList currentNumList{};
  eng::Rect curRunPosRect{-12.0f, 0.0f, 24.0f, 15.0f};

  // Fresh scores and counters, the players, and this match's strength.
  void init();
  // Makes a player for every empty slot.
  void createPlayers();
  // Enters the play state for the step that starts now and this team's side of it.
  void startGame();
  // Lines the team up for the coming play from the formation chosen for it.
  void setFormation();
  // The waves, the first roles and the route lines, just before the snap.
  void snapPrepare();
  void enablePlayersUpdate();
  // Also stops every player and lets him idle.
  void disablePlayersUpdate();
  void showPlayers();
  void hidePlayers();
  void pause();
  void exitPause();
  // Every player gives his role back to the pool (the match scene is going away).
  void dropPlayerRoles();
  bool isPlayerInTeam(const Player* player) const;
  bool inControl() const { return isOffensive; }
  bool hasRbReceviedBall() const;
  const eng::Rect& getEndZone() const;
  float getGoalLine() const;
  // The spot is in or behind this team's own end zone.
  bool isBeyongOwnGoalLine(float z) const;
  float getStartScrimmageLine() const;
  float getExtraPointScrimmageLine() const;
  float getDistanceFromEndZone() const;
  // +1 when this team attacks +z, -1 otherwise.
  float attackSign() const { return attackDirection == AttackDirection::FORWARD ? 1.0f : -1.0f; }
  OffensiveType decisionOffensiveType() const;
  // The tackler nearest the opponent's ball carrier, other than the user's player.
  Player* getUserChangeTo() const;
  void addTackle(Player* player);
  void removeTackle(Player* player);
  // The area this team's route runners look for open space in on a pass play.
  void setCurRunPosRect();

  // --- tackle waves (run defence): only active defenders chase the carrier ---
  // Wave k becomes the active one and its defenders are sent to tackle.
  void setWaveActivePlayers(int k);
  // Calls the first later wave holding `slot` early; false when there is none.
  bool startPlayerWave(int slot);
  bool isPlayerInWaveList(int slot) const;
  bool isPlayerInCurrentWave(int slot) const;
  // A defender of the current wave is done: the next wave goes, or after the last one the
  // rest of the defence is released.
  void completeWave(int slot);

  // --- the pass in the air ---
  // Where and when the ball just thrown comes down at each catch height.
  void calculateBallDestination();
  // The ball has left the passer's hand: picks who goes for it.
  void onPass();
  // The receiver a flick from `passerPosition` along `direction` aims at.
  Player* wantedPassTo(const eng::Vec3& passerPosition, const eng::Vec3& direction) const;
  // The landing point and flight time, for this team and the other.
  void setBallFlyInfo(const eng::Vec3& destination, float time);

  // Passes the telegram to the state machine (global state, then current state).
  void handleMessage(const Telegram& telegram);

  void onStart() override;
  void onUpdate(float deltaTime) override;
  void onDestroy() override;

 private:
  const NumList& numListForPlay() const;
  void drawRouteLines();
  void activateAndSendToTackle(Player* player);
  Player* pickDefendingCandidate(float& distance);
  void sendWatchersToPassingShow(const Player* chosen, bool slowRunToBall);

  // The points of the route line being drawn, kept between line-ups.
  std::vector<eng::Vec2> routeLinePoints_;
};

}  // namespace game
