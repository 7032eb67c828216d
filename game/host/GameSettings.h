#pragma once
// Every process-wide value of GameController with its default: the member initialisers
// below are the one place a default is written. GameController's static names refer into
// one object of this type, and a reset assigns a fresh one.
#include <functional>

#include "game/core/GameTypes.h"

namespace game {

class HostChannel;

struct GameSettings {
  GameMode gameMode = GameMode::QUICK_GAME;
  TeamName userOpponetTeam = TeamName::Team05;
  float totalMatchMinute = 3.0f;
  bool isQuickGameUserOffensiveFirst = true;
  bool isDemo = false;
  int nextLevel = 0;
  bool debug_isOnlyOneMode = false;
  bool debug_isRunMode = true;
  bool debug_isDirectGameOver = false;
  bool isSampleProfiler = false;
  bool isShowRole = false;
  bool isCreatePlayers = true;
  bool isAiVsAi = false;

  // Start-up loading screen bookkeeping.
  float lanuchWaitTime = 0.0f;
  bool hasWaitFakeLoadingOver = false;
  bool isShowingFakeLoading = true;
  bool isInit = false;
  bool isDebugMode = false;
  int gameOverCount = 0;
  bool hasEnterShowFullScreenSmall = false;
  bool hasWaitFakeLoadingOver2 = false;

  // The host's channel while one answers; null without a host.
  HostChannel* currentActivity = nullptr;
  // The coin header's refresh, set by the screen that shows it.
  std::function<void()> onCoinsChanged;
};

}  // namespace game
