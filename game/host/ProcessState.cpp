/*
 * Puts the process-wide holders back one after another, through a holder's own reset where it is
 * called and by writing the launch value directly elsewhere. It runs straight through and keeps no
 * state of its own. The order matters in places, so a new holder that depends on another needs its
 * line put with care.
 */
#include "game/host/ProcessState.h"

#include "game/championship/ChampionshipsController.h"
#include "game/core/GlobalDefine.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/host/HostBridge.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/PlayerFactory.h"
#include "game/players/RoleFactory.h"
#include "game/players/roles/SharedRoleCounters.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/AtomicFile.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SaveHealth.h"
#include "game/screens/match/UIGameOver.h"
#include "game/screens/match/UIGuessCoin.h"
#include "game/team/FormationController.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/StartUIConfig.h"
#include "game/ui/UIController.h"
#include "game/ui/UIStoreSwiper.h"

namespace game {

void resetProcessState() {
  // Also nulls GameController::currentActivity, which may point at the installed channel that the
  // next call destroys.
  GameController::resetSettings();
  HostBridge::reset();
  PreferenceStore::setFilePath("");
  AtomicFile::setFaultHook(nullptr);
  SaveHealth::reset();
  GameData::reset();
  ChampionshipsController::reset();
  AchievementsHint::reset();
  // Before the time scale: ending a running slow motion sets it.
  GameItem::reset();
  // Drops the pause and slow-motion requests together and sets the engine's scale back to 1.
  TimeScale::reset();
  MatchHooks::clear();
  MessageDispatcher::setObserver(nullptr);
  StadiumSnapState::hasOnceDone = false;
  FormationController::resetAll();
  // The game's own role classes, no free roles, no waiting players.
  RoleFactory::setRoleMaker(nullptr);
  RoleFactory::isInit = false;
  PlayerFactory::clear();
  TackleCounters::reset();
  RouteCounters::resetAll();
  MathHelper::canHit = false;
  // The start screen and store page take their values from constants of their own classes, so
  // neither launch default is written a second time here.
  StartUIConfig::startType = StartUIConfig::LAUNCH_START_TYPE;
  UIStoreSwiper::storeType = UIStoreSwiper::LAUNCH_STORE_TYPE;
  UIController::startUI.reset();
  BackKey::reset();
  UIGuessCoin::resetToLaunch();
  UIGameOver::resetToLaunch();
  MyButton::idCount = MyButton::FIRST_ID;
  LayerGetter::reset();
  GlobalDefine::reset();
}

}  // namespace game
