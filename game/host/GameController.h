#pragma once
// App-wide settings of the game, and the one persistent controller object that survives
// scene loads. The settings are process-wide and keep their defaults until changed; each
// static name below refers into one GameSettings, where the defaults are written.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"
#include "game/host/GameSettings.h"

namespace game {

class HostChannel;

// Where the host's promotion view is shown.
enum class FeatureViewPosType : int { MIDDLE = 0, LEFT = 1, RIGHT = 2, MIDDLE_LONG = 3 };

class GameController : public eng::Component {
 public:
  // The registered persistent controller, or null.
  static GameController* instance;

  static GameMode& gameMode;
  static TeamName& userOpponetTeam;
  static constexpr int TEAM_COUNT = TEAM_NAME_COUNT;
  static constexpr int PLAYER_COUNT = 6;
  static float& totalMatchMinute;
  static bool& isQuickGameUserOffensiveFirst;
  static bool& isDemo;
  static int& nextLevel;
  static constexpr int LOADING_LEVEL = 2;
  // Developer log lines; shares its storage with the engine's debug-log flag.
  static bool& isDebugLog;
  static bool& debug_isOnlyOneMode;
  static bool& debug_isRunMode;
  static bool& debug_isDirectGameOver;
  static bool& isSampleProfiler;
  static bool& isShowRole;
  static bool& isCreatePlayers;
  // The user's team is played by the computer roles (soak runs, demonstrations).
  static bool& isAiVsAi;

  // Start-up loading screen bookkeeping.
  static constexpr float FAKE_LOADING_TIME = 5.0f;
  static float& lanuchWaitTime;
  static bool& hasWaitFakeLoadingOver;
  static bool& isShowingFakeLoading;
  static bool& isInit;
  static bool& isDebugMode;
  static int& gameOverCount;
  static bool& hasEnterShowFullScreenSmall;
  static bool& hasWaitFakeLoadingOver2;

  // Draws the computer's team uniformly from the 16 until it differs from `userTeam`.
  static void setRandomOpponet(TeamName userTeam);
  // Every setting back to its default, the debug-log flag off (tests, and a fresh start).
  static void resetSettings();

  // --- Host bridge. Without a host every call does nothing and every query answers false,
  // 0 or the local value, so the game runs fully on its own data. ---
  // The host's channel while one answers; null without a host.
  static HostChannel*& currentActivity;
  // The coin header's refresh, set by the screen that shows it.
  static std::function<void()>& onCoinsChanged;
  static constexpr int REWARDED_VIDEO_COINS = 200;

  // Connects to the host once per process (`isInit`).
  static void init();
  static bool hasHost();
  static void hideFakeLoading();
  static void disableFeatureScreen();
  static void showFeatureView(FeatureViewPosType position);
  static void hideFeatureView();
  static void showFullScreenSmall();
  static bool isFullScreenSmallShowing();
  static void hideFullScreenSmall();
  // Coins and fans: the host's count when there is a host, else the saved copy.
  static int getGoldAmounts();
  static int getFanAmounts();
  // The saved copy is written in every case; the host gets the count when present.
  static void saveGoldAmounts(int coins);
  static void saveFanAmounts(int fans);
  static void moreGames();
  static void directToMarket();
  static void quitGame();
  static bool canShowAdsVersion();
  static bool isVideoReady();
  static void playVideo();

  // Callbacks from the host.
  static void onAndroidCreate(const std::string& message);
  static void onRewardedVideoFinished();

  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
