#include "game/host/GameController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/host/HostBridge.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SavedLimits.h"

namespace game {

GameController* GameController::instance = nullptr;
GameMode GameController::gameMode = GameMode::QUICK_GAME;
TeamName GameController::userOpponetTeam = TeamName::Team05;
float GameController::totalMatchMinute = 3.0f;
bool GameController::isQuickGameUserOffensiveFirst = true;
bool GameController::isDemo = false;
int GameController::nextLevel = 0;
bool& GameController::isDebugLog = eng::Log::debugFlag();
bool GameController::debug_isOnlyOneMode = false;
bool GameController::debug_isRunMode = true;
bool GameController::debug_isDirectGameOver = false;
bool GameController::isSampleProfiler = false;
bool GameController::isShowRole = false;
bool GameController::isCreatePlayers = true;
float GameController::lanuchWaitTime = 0.0f;
bool GameController::hasWaitFakeLoadingOver = false;
bool GameController::isShowingFakeLoading = true;
bool GameController::isInit = false;
bool GameController::isDebugMode = false;
int GameController::gameOverCount = 0;
bool GameController::hasEnterShowFullScreenSmall = false;
bool GameController::hasWaitFakeLoadingOver2 = false;
HostChannel* GameController::currentActivity = nullptr;
std::function<void()> GameController::onCoinsChanged;

void GameController::setRandomOpponet(TeamName userTeam) {
  do {
    userOpponetTeam = static_cast<TeamName>(eng::Random::range(0, TEAM_COUNT));
  } while (userOpponetTeam == userTeam);
}

void GameController::resetSettings() {
  gameMode = GameMode::QUICK_GAME;
  userOpponetTeam = TeamName::Team05;
  totalMatchMinute = 3.0f;
  isQuickGameUserOffensiveFirst = true;
  isDemo = false;
  nextLevel = 0;
  isDebugLog = false;
  debug_isOnlyOneMode = false;
  debug_isRunMode = true;
  debug_isDirectGameOver = false;
  isSampleProfiler = false;
  isShowRole = false;
  isCreatePlayers = true;
  lanuchWaitTime = 0.0f;
  hasWaitFakeLoadingOver = false;
  isShowingFakeLoading = true;
  isInit = false;
  isDebugMode = false;
  gameOverCount = 0;
  hasEnterShowFullScreenSmall = false;
  hasWaitFakeLoadingOver2 = false;
  currentActivity = nullptr;
  onCoinsChanged = nullptr;
}

void GameController::init() {
  if (isInit) return;
  isInit = true;
  HostChannel& channel = HostBridge::channel();
  // Debug runs never talk to a host, so they behave the same on every machine.
  currentActivity = (!isDebugMode && channel.isConnected()) ? &channel : nullptr;
  if (!currentActivity) return;
  const float leftMs = currentActivity->callFloat("internalGetLeftTime");
  lanuchWaitTime = std::max(0.0f, FAKE_LOADING_TIME - leftMs / 1000.0f);
}

bool GameController::hasHost() { return currentActivity != nullptr; }

namespace {
void callHost(const char* method) {
  if (GameController::currentActivity) GameController::currentActivity->call(method);
}
bool askHost(const char* method) {
  return GameController::currentActivity && GameController::currentActivity->callBool(method);
}
}  // namespace

void GameController::hideFakeLoading() { callHost("internalHideFakeLoading"); }
void GameController::disableFeatureScreen() { callHost("internalDisableFeatureScreen"); }
void GameController::showFeatureView(FeatureViewPosType position) {
  if (currentActivity) currentActivity->callWithInt("internalShowFeatureView", static_cast<int>(position));
}
void GameController::hideFeatureView() { callHost("internalHideFeatureView"); }
void GameController::showFullScreenSmall() { callHost("internalShowFullScreenSmall"); }
bool GameController::isFullScreenSmallShowing() { return askHost("internalIsFullScreenSmallShowing"); }
void GameController::hideFullScreenSmall() { callHost("internalHideFullScreenSmall"); }

int GameController::getGoldAmounts() {
  if (currentActivity) return currentActivity->callInt("internalGetGoldAmounts");
  return PreferenceStore::getInt("coins", 0);
}
int GameController::getFanAmounts() {
  if (currentActivity) return currentActivity->callInt("internalGetFanAmounts");
  return PreferenceStore::getInt("fans", 0);
}
void GameController::saveGoldAmounts(int coins) {
  if (currentActivity) currentActivity->callWithInt("internalSaveGoldAmounts", coins);
  PreferenceStore::setInt("coins", coins);
}
void GameController::saveFanAmounts(int fans) {
  if (currentActivity) currentActivity->callWithInt("internalSaveFanAmounts", fans);
  PreferenceStore::setInt("fans", fans);
}

void GameController::moreGames() { callHost("internalMoreGames"); }
void GameController::directToMarket() { callHost("internalDirectToMarket"); }
void GameController::quitGame() { callHost("internalQuitGame"); }
bool GameController::canShowAdsVersion() { return askHost("CanShowAdsVersion"); }
bool GameController::isVideoReady() { return askHost("internalIsVideoReady"); }
void GameController::playVideo() { callHost("internalPlayVideo"); }

void GameController::onAndroidCreate(const std::string&) {
  // The host came back after the launch wait: its loading cover must not stay up.
  if (hasWaitFakeLoadingOver) hideFakeLoading();
}

void GameController::onRewardedVideoFinished() {
  GameData::coins = addCapped(GameData::coins, REWARDED_VIDEO_COINS);
  GameData::saveCoins();
  GameData::saveData();
  if (onCoinsChanged) onCoinsChanged();
}

void GameController::onCreate() {
  if (instance && instance != this) {
    // A second controller (the menu scene builds one every time it loads) removes itself.
    object().destroy();
    return;
  }
  instance = this;
  eng::Engine::current().scenes().keepAcrossLoads(object().transform().root().object());
}

void GameController::onDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace game
