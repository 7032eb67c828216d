/*
 * Tests how settings, coins and fans behave with and without a host application behind HostBridge.
 * FakeHost writes the messages it gets into a list held by the fixture, so a test can compare the
 * exact calls and their order. The channel is plugged in before GameController::init, which
 * decides whether there is a host and works out the launch wait. Without an answering host the
 * same functions use local data or do nothing.
 */
#include <memory>
#include <string>
#include <vector>

#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

// A host application that answers with fixed values and remembers every call.
class FakeHost : public HostChannel {
 public:
  // The list lives outside the host, so the log does not depend on the host, whose ownership
  // passes to the bridge.
  std::vector<std::string>* calls;
  bool connected = true;
  int gold = 5000, fans = 800;
  float leftMs = 1500.0f;

  explicit FakeHost(std::vector<std::string>* log) : calls(log) {}
  bool isConnected() override { return connected; }
  void call(const std::string& m) override { calls->push_back(m); }
  // The argument becomes part of the logged text, as in "internalSaveGoldAmounts(5100)", so a
  // wrong value fails the comparison just as a wrong name does.
  void callWithInt(const std::string& m, int a) override { calls->push_back(m + "(" + std::to_string(a) + ")"); }
  bool callBool(const std::string& m) override {
    calls->push_back(m);
    return true;
  }
  int callInt(const std::string& m) override {
    calls->push_back(m);
    // Any integer query other than the one for gold is answered with the fan count.
    return m == "internalGetGoldAmounts" ? gold : fans;
  }
  float callFloat(const std::string& m) override {
    calls->push_back(m);
    return leftMs;
  }
};

class HostBridgeTest : public testing::SavedGameTest {
 protected:
  std::vector<std::string> calls;
  FakeHost& plugIn() {
    auto host = std::make_unique<FakeHost>(&calls);
    // Taken before the move empties the pointer. The bridge owns the host from then on, so the
    // reference is good only while this channel stays plugged in.
    FakeHost& ref = *host;
    HostBridge::setChannel(std::move(host));
    return ref;
  }
};

TEST_F(HostBridgeTest, WithoutAHostEveryCallFallsBackToLocalData) {
  writeFile("coins : 70 : System.Int32 ; fans : 9 : System.Int32\n");
  GameController::init();
  EXPECT_FALSE(GameController::hasHost());
  EXPECT_EQ(GameController::lanuchWaitTime, 0.0f);
  EXPECT_EQ(GameController::getGoldAmounts(), 70);
  EXPECT_EQ(GameController::getFanAmounts(), 9);
  EXPECT_FALSE(GameController::isFullScreenSmallShowing());
  EXPECT_FALSE(GameController::canShowAdsVersion());
  EXPECT_FALSE(GameController::isVideoReady());
  GameController::showFeatureView(FeatureViewPosType::MIDDLE);
  GameController::quitGame();
  GameController::saveGoldAmounts(71);
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 71);
}

TEST_F(HostBridgeTest, WithAHostTheCallsGoThroughAndCoinsComeFromIt) {
  plugIn();
  GameController::init();
  // The expected list below holds "internalGetLeftTime" once, so this second call must not ask the
  // host again.
  GameController::init();  // once per process
  ASSERT_TRUE(GameController::hasHost());
  EXPECT_FLOAT_EQ(GameController::lanuchWaitTime, 3.5f);
  GameData::init();
  EXPECT_EQ(GameData::coins, 5000);
  EXPECT_EQ(GameData::fans, 800);
  GameController::showFeatureView(FeatureViewPosType::MIDDLE_LONG);
  GameController::hideFeatureView();
  GameData::coins = 5100;
  GameData::saveCoins();
  // The launch time comes from GameController::init, then gold and fans from GameData::init, then
  // the calls made by the test. MIDDLE_LONG reaches the host as 3.
  const std::vector<std::string> expected{"internalGetLeftTime",      "internalGetGoldAmounts",
                                          "internalGetFanAmounts",    "internalShowFeatureView(3)",
                                          "internalHideFeatureView",  "internalSaveGoldAmounts(5100)"};
  EXPECT_EQ(calls, expected);
  // The store keeps its copy in every case.
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 5100);
}

TEST_F(HostBridgeTest, ALongLaunchScreenNeverGivesANegativeWait) {
  // 1500 ms gave a wait of 3.5 s, which is 5 minus 1.5. By the same sum 9000 ms would give -4 s,
  // so the result has to stop at 0.
  plugIn().leftMs = 9000.0f;
  GameController::init();
  EXPECT_EQ(GameController::lanuchWaitTime, 0.0f);
}

TEST_F(HostBridgeTest, ADebugRunOrAHostThatDoesNotAnswerMeansNoHost) {
  plugIn();
  // Set before init, which must then refuse a host that does report a connection.
  GameController::isDebugMode = true;
  GameController::init();
  EXPECT_FALSE(GameController::hasHost());

  GameController::resetSettings();
  plugIn().connected = false;
  GameController::init();
  EXPECT_FALSE(GameController::hasHost());
  GameController::moreGames();
  // The list covers both halves of the test: neither host was asked for the launch time, and
  // moreGames was dropped.
  EXPECT_TRUE(calls.empty());
}

TEST_F(HostBridgeTest, AFinishedRewardedVideoAddsTwoHundredSavedCoins) {
  plugIn();
  startGame();
  int refreshes = 0;
  // The callback holds a reference to a local, so it may only run while this test does.
  GameController::onCoinsChanged = [&refreshes] { ++refreshes; };
  GameController::onRewardedVideoFinished();
  EXPECT_EQ(GameData::coins, 5200);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(calls.back(), "internalSaveGoldAmounts(5200)");
  restartProcess();
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 5200);  // on disk
}

TEST_F(HostBridgeTest, TheHostComingBackHidesItsLoadingCoverOnlyAfterTheWait) {
  plugIn();
  GameController::init();
  // Drops what init sent, so the list shows only the effect of onAndroidCreate.
  calls.clear();
  GameController::onAndroidCreate("ignored");
  EXPECT_TRUE(calls.empty());
  GameController::hasWaitFakeLoadingOver = true;
  GameController::onAndroidCreate("ignored");
  EXPECT_EQ(calls, std::vector<std::string>{"internalHideFakeLoading"});
}

}  // namespace
}  // namespace game
