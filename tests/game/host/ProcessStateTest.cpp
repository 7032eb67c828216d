/*
 * Changes the static state of many game classes, calls resetProcessState once and checks that they
 * look as they did at launch. The setup follows the order of a real session: the host is plugged
 * in before the controller starts, and data is loaded before it is changed. A holder of static
 * state needs both a change before the reset and a check after it, because a check alone would
 * pass on a default nobody touched.
 */
#include "game/host/ProcessState.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "game/championship/ChampionshipsController.h"
#include "game/core/GlobalDefine.h"
#include "game/core/LayerGetter.h"
#include "game/core/MathHelper.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/host/HostBridge.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/RoleFactory.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SaveHealth.h"
#include "game/team/FormationController.h"
#include "game/ui/MyButton.h"
#include "game/ui/StartUIConfig.h"
#include "game/ui/UIStoreSwiper.h"

namespace game {
namespace {

struct ConnectedHost final : HostChannel {
  bool isConnected() override { return true; }
  void call(const std::string&) override {}
  void callWithInt(const std::string&, int) override {}
  bool callBool(const std::string&) override { return true; }
  int callInt(const std::string&) override { return 1; }
  float callFloat(const std::string&) override { return 0.0f; }
};
struct SilentTips : TipsHook {
  // Answers true so that it can be told apart from the hook in place after the reset, which must
  // answer false.
  bool isLockInput() const override { return true; }
};

TEST(ProcessState, EveryHolderLooksAsAtLaunchAfterTheReset) {
  // A process that has played for a while: settings changed, data loaded and changed, a
  // season and slow motion running, a host, hooks, a remembered play choice.
  GameController::gameMode = GameMode::CHAMPIONSHIPS_KNOCK_OUT;
  GameController::totalMatchMinute = 9.0f;
  GameController::isDebugLog = true;
  GameController::onCoinsChanged = [] {};
  HostBridge::setChannel(std::make_unique<ConnectedHost>());
  GameController::init();
  ASSERT_TRUE(GameController::hasHost());
  // The path names no existing file, so there is nothing to load, yet it is not empty and the
  // reset has something to clear.
  PreferenceStore::setFilePath("/nonexistent/sixman_save.txt");
  GameData::init();
  GameData::coins = 77;
  GameData::matchResultList.push_back("W");
  ChampionshipsController::init();
  GameData::itemCountList[1] = 1;
  GameItem::useItem(GameItem::Type::SLOW_MOTION);
  // Pause comes on top of the slow motion, so the reset has to undo both before the time scale is
  // 1 again.
  TimeScale::setPaused(true);
  SilentTips tips;
  // This registration is still alive when the reset runs, so the reset itself has to take the hook
  // out. The registration is destroyed later, at the end of the test, when its hook is already
  // gone.
  const HookRegistration<TipsHook> registration(tips);
  FormationController::repeatCount = 3;
  // The maker hands back an empty pointer, since only the pool matters here: recycling what
  // buildRole returned still leaves one entry under WAIT for the reset to remove.
  RoleFactory::setRoleMaker([](RoleType) { return std::unique_ptr<BaseRole>(); });
  RoleFactory::recycle(RoleFactory::buildRole(RoleType::WAIT));
  ASSERT_EQ(RoleFactory::roleList[static_cast<std::size_t>(RoleType::WAIT)].size(), 1u);
  MathHelper::canHit = true;
  // Called for its side effect; the returned layer is not used.
  LayerGetter::getLayer(MyLayer::BALL);
  GlobalDefine::init();
  StartUIConfig::startType = StartUIType::TEAM_VS;
  UIStoreSwiper::storeType = StoreType::ITEM;
  MyButton::idCount = 12;
  SaveHealth::recordFailure("the disk is full");
  // Leaves a hint waiting, so that takeNext below would have something to return if the reset
  // missed it.
  AchievementsHint::onObtainAchievement(static_cast<AchievementsType>(0));

  resetProcessState();

  EXPECT_EQ(GameController::gameMode, GameMode::QUICK_GAME);
  EXPECT_FLOAT_EQ(GameController::totalMatchMinute, 3.0f);
  EXPECT_FALSE(GameController::isDebugLog);
  // The engine has a debug flag of its own, checked apart from the controller's so that neither
  // can stay on unnoticed.
  EXPECT_FALSE(eng::Log::debugFlag());
  EXPECT_FALSE(GameController::onCoinsChanged);
  EXPECT_FALSE(GameController::isInit);
  EXPECT_FALSE(GameController::hasHost());
  // The bridge still hands out a channel when no host is plugged in, and that one reports no
  // connection.
  EXPECT_FALSE(HostBridge::channel().isConnected());
  EXPECT_TRUE(PreferenceStore::filePath().empty());
  EXPECT_FALSE(GameData::isInit);
  EXPECT_EQ(GameData::coins, 0);
  EXPECT_TRUE(GameData::matchResultList.empty());
  EXPECT_EQ(GameData::itemCountList[1], 0);
  EXPECT_FALSE(ChampionshipsController::isInit);
  EXPECT_FALSE(GameItem::isItemUsing(GameItem::Type::SLOW_MOTION));
  EXPECT_FALSE(TimeScale::isPaused());
  EXPECT_FALSE(TimeScale::isSlowMotion());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_FALSE(MatchHooks::tips().isLockInput());
  EXPECT_EQ(FormationController::repeatCount, 0);
  EXPECT_FALSE(RoleFactory::isInit);
  EXPECT_TRUE(RoleFactory::roleList[static_cast<std::size_t>(RoleType::WAIT)].empty());
  EXPECT_FALSE(MathHelper::canHit);
  EXPECT_FALSE(LayerGetter::isInit);
  EXPECT_FALSE(GlobalDefine::isInit);
  EXPECT_EQ(StartUIConfig::startType, StartUIType::WELCOM);
  EXPECT_EQ(UIStoreSwiper::storeType, StoreType::UPGRADE);
  EXPECT_EQ(MyButton::idCount, 0);
  EXPECT_FALSE(SaveHealth::failedThisSession());
  EXPECT_FALSE(AchievementsHint::takeNext());
}

}  // namespace
}  // namespace game
