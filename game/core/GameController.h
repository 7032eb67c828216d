#pragma once
// App-wide settings of the game, and the one persistent controller object that survives
// scene loads. The settings are process-wide and keep their defaults until changed.
#include <string>

#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"

namespace game {

class GameController : public eng::Component {
 public:
  // The registered persistent controller, or null.
  static GameController* instance;

  static GameMode gameMode;
  static TeamName userOpponetTeam;
  static constexpr int TEAM_COUNT = 16;
  static constexpr int PLAYER_COUNT = 6;
  static float totalMatchMinute;
  static bool isQuickGameUserOffensiveFirst;
  static bool isDemo;
  static int nextLevel;
  static constexpr int LOADING_LEVEL = 2;
  // Developer log lines; shares its storage with the engine's debug-log flag.
  static bool& isDebugLog;
  static bool debug_isOnlyOneMode;
  static bool debug_isRunMode;
  static bool debug_isDirectGameOver;
  static bool isSampleProfiler;
  static bool isShowRole;
  static bool isCreatePlayers;

  // Start-up loading screen bookkeeping.
  static constexpr float FAKE_LOADING_TIME = 5.0f;
  static float lanuchWaitTime;
  static bool hasWaitFakeLoadingOver;
  static bool isShowingFakeLoading;
  static bool isInit;
  static bool isDebugMode;
  static int gameOverCount;
  static bool hasEnterShowFullScreenSmall;
  static bool hasWaitFakeLoadingOver2;

  // Draws the computer's team uniformly from the 16 until it differs from `userTeam`.
  static void setRandomOpponet(TeamName userTeam);
  // Every setting back to its default (tests, and a fresh start of the app).
  static void resetSettings();

  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
