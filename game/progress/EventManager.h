#pragma once
// Where the game reports what happened in the career. Each event first moves the lifetime
// statistics, then tests the achievements that the event can obtain.
#include "game/core/GameTypes.h"
#include "game/progress/SkillType.h"
#include "game/progress/UserCenter.h"

namespace game {

// The user's side of a finished match, as the game-over sequence reports it.
struct MatchEndReport {
  TeamName opponent = TeamName::Team01;
  int ourScore = 0;
  int opponentScore = 0;
  MatchReulstType result = MatchReulstType::Null;
  float runMeters = 0.0f;
  float passMeters = 0.0f;
  int goalCount = 0;
  int firstDownCount = 0;
  int perfectCount = 0;
};

class EventManager {
 public:
  // A match is over, before the championship records it: the statistics events, the
  // rewards (UserCenter::onGameOver), the reward events, and the championship when the user
  // won the final, in that fixed order. Returns what the match earned. Nothing is written
  // to the file here: the caller saves everything once the match is recorded.
  static MatchRewards onMatchEnd(const MatchEndReport& report, bool isQuickGame, bool isChampionshipFinal);

  // The events one by one, as the match end and the play raise them.
  static void onGameOver(bool isQuickGame, TeamName opponent, int ourScore, int opponentScore);
  static void onWinGame(bool isQuickGame);
  static void onRunYardUpdate(bool isQuickGame, int yards);
  static void onPassYardUpdate(bool isQuickGame, int yards);
  static void onGoal(bool isQuickGame, int count);
  static void onGetCoins(int count);
  static void onGetFans();
  static void onLevelUpdate();
  static void onGetChampion();
  // A juke or spin of the user's runner that ended while a defender was tackling him.
  static void onJuke(bool isQuickGame);
  static void onSpin(bool isQuickGame);
  // The user threw a pass.
  static void onPass();
  // The user's defender brought the quarterback down.
  static void onTackle(bool isQuickGame);
  // A skill was upgraded (raised by every successful purchase).
  static void onSkillUpgrade(SkillType skill);
};

}  // namespace game
