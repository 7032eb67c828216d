/*
 * Holds the app-wide settings in one file-local object that the class's static references are
 * bound to, and sends host requests through one channel pointer. init() chooses that pointer;
 * while it is null, requests are dropped, queries answer false and the coin and fan counts come
 * from the saved preferences. The component part keeps one controller object alive across scene
 * loads and removes later ones.
 */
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

namespace {
GameSettings g_settings;
}  // namespace

GameController* GameController::instance = nullptr;
GameMode& GameController::gameMode = g_settings.gameMode;
TeamName& GameController::userOpponetTeam = g_settings.userOpponetTeam;
float& GameController::totalMatchMinute = g_settings.totalMatchMinute;
bool& GameController::isQuickGameUserOffensiveFirst = g_settings.isQuickGameUserOffensiveFirst;
bool& GameController::isDemo = g_settings.isDemo;
int& GameController::nextLevel = g_settings.nextLevel;
bool& GameController::isDebugLog = eng::Log::debugFlag();
bool& GameController::debug_isOnlyOneMode = g_settings.debug_isOnlyOneMode;
bool& GameController::debug_isRunMode = g_settings.debug_isRunMode;
bool& GameController::debug_isDirectGameOver = g_settings.debug_isDirectGameOver;
bool& GameController::isSampleProfiler = g_settings.isSampleProfiler;
bool& GameController::isShowRole = g_settings.isShowRole;
bool& GameController::isCreatePlayers = g_settings.isCreatePlayers;
bool& GameController::isAiVsAi = g_settings.isAiVsAi;
float& GameController::lanuchWaitTime = g_settings.lanuchWaitTime;
bool& GameController::hasWaitFakeLoadingOver = g_settings.hasWaitFakeLoadingOver;
bool& GameController::isShowingFakeLoading = g_settings.isShowingFakeLoading;
bool& GameController::isInit = g_settings.isInit;
bool& GameController::isDebugMode = g_settings.isDebugMode;
int& GameController::gameOverCount = g_settings.gameOverCount;
bool& GameController::hasEnterShowFullScreenSmall = g_settings.hasEnterShowFullScreenSmall;
bool& GameController::hasWaitFakeLoadingOver2 = g_settings.hasWaitFakeLoadingOver2;
HostChannel*& GameController::currentActivity = g_settings.currentActivity;
std::function<void()>& GameController::onCoinsChanged = g_settings.onCoinsChanged;

// Each draw goes straight into the setting, so between a rejected draw and the next it briefly
// holds the user's own team.
void GameController::setRandomOpponet(TeamName userTeam) {
  do {
    userOpponetTeam = static_cast<TeamName>(eng::Random::range(0, TEAM_COUNT));
  } while (userOpponetTeam == userTeam);
}

void GameController::resetSettings() {
  // Assigned in place, so the references above stay bound and read the defaults from here on. This
  // also clears isInit and currentActivity, which lets init() connect again, and drops the
  // onCoinsChanged callback.
  g_settings = GameSettings{};
  // This flag is stored in the engine's log, outside GameSettings, so the assignment above does
  // not reach it.
  eng::Log::resetDebugFlag();
}

void GameController::init() {
  if (isInit) return;
  // Set before the host is asked for, so a run that finds no host is not repeated by a later call
  // either.
  isInit = true;
  HostChannel& channel = HostBridge::channel();
  // Debug runs never talk to a host, so they behave the same on every machine.
  currentActivity = (!isDebugMode && channel.isConnected()) ? &channel : nullptr;
  // Without a host, lanuchWaitTime keeps the value it had.
  if (!currentActivity) return;
  const float leftMs = currentActivity->callFloat("internalGetLeftTime");
  // The host's milliseconds become seconds and are taken from the five-second loading time: 3500
  // gives 1.5, while 6000 would give -1, which is held at 0.
  lanuchWaitTime = std::max(0.0f, FAKE_LOADING_TIME - leftMs / 1000.0f);
}

bool GameController::hasHost() { return currentActivity != nullptr; }

namespace {
// Carries the null check for the one-line wrappers below, so a new request without an argument
// should go through here.
void callHost(const char* method) {
  if (GameController::currentActivity) GameController::currentActivity->call(method);
}
bool askHost(const char* method) {
  // The && stops at a null channel, so the answer is false without a call.
  return GameController::currentActivity && GameController::currentActivity->callBool(method);
}
}  // namespace

void GameController::hideFakeLoading() { callHost("internalHideFakeLoading"); }
void GameController::disableFeatureScreen() { callHost("internalDisableFeatureScreen"); }
void GameController::showFeatureView(FeatureViewPosType position) {
  // The host receives the enum's number, so the values 0 to 3 are part of the agreement with it
  // and must not be renumbered.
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
  // Uses the key that getGoldAmounts() reads when there is no host; the two must change together.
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
  // The new total is set and saved before the callback runs, so a header that refreshes from it
  // shows the reward already added.
  GameData::coins = addCapped(GameData::coins, REWARDED_VIDEO_COINS);
  GameData::saveCoins();
  GameData::saveData();
  // Calling an empty std::function throws, and this one is empty until a screen sets it.
  if (onCoinsChanged) onCoinsChanged();
}

void GameController::onCreate() {
  if (instance && instance != this) {
    // A second controller (the menu scene builds one every time it loads) removes itself.
    object().destroy();
    return;
  }
  instance = this;
  // The root of this object's hierarchy is handed over, so a controller nested under a parent is
  // kept through that parent.
  eng::Engine::current().scenes().keepAcrossLoads(object().transform().root().object());
}

void GameController::onDestroy() {
  // The check keeps the removal of a duplicate from clearing the pointer to the controller that
  // stays.
  if (instance == this) instance = nullptr;
}

}  // namespace game
