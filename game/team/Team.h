#pragma once
// One side of six players with its own state machine.
#include <array>

#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"
#include "game/core/StateMachine.h"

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
  AttackDirection attackDirection = AttackDirection::FORWARD;
  bool isUserTeam = false;
  bool isOffensive = false;
  bool canPass = false;
  int score = 0;

  // Passes the telegram to the state machine (global state, then current state).
  void handleMessage(const Telegram& telegram);
};

}  // namespace game
