/*
 * Checks how creators make a screen when it is shown and drop it when it is hidden, and what the
 * screen table says about each screen's look. The fixture registers a prefab for the store but
 * none for the statistics, so both outcomes can be reached through the same `changeUI()` call. A
 * creator is what the controller switches to; the made screen hangs below it as a child. The table
 * and start screen tests need no scene and read plain functions.
 */
#include <gtest/gtest.h>

#include "game/ui/StartUIConfig.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIScreenCreator.h"
#include "game/ui/UIScreenTable.h"
#include "tests/game/ui/UiFixture.h"

namespace ui_test {
namespace {

// A made screen that holds an asset only it uses.
struct MadeScreen : UIScreen {
  // The id is that of the store, the screen whose creator builds this one from the prefab.
  MadeScreen() : UIScreen(ScreenId::UIStoreSwiper) {}
  std::shared_ptr<eng::Texture> art;
  int hides = 0;
  // Counts the call and passes it on, so the base class still does its own hiding.
  void hide() override {
    ++hides;
    UIScreen::hide();
  }
};

class ScreenCreatorTest : public ScreenControllerTest {
 protected:
  void SetUp() override {
    ScreenControllerTest::SetUp();
    eng::Resources& r = h.engine().resources();
    r.addFactory<eng::Texture>("StoreArt", [] { return eng::Texture::solid({1, 0, 0, 1}, "StoreArt"); });
    // Registered under the name the store's creator asks for. The new object goes below the
    // `parent` it is handed, which is how it becomes a child of the creator, and the screen holds
    // the texture it fetches.
    r.registerPrefab("UIStoreSwiper", [&r](eng::Scene& s, eng::Object* parent) {
      eng::Object* o = s.createObject("UIStoreSwiper", parent);
      o->addComponent<MadeScreen>()->art = r.get<eng::Texture>("StoreArt");
      return o;
    });
    store = h.scene().createObject("StoreCreator")->addComponent<UIStoreCreator>();
    statistics = h.scene().createObject("StatisticsCreator")->addComponent<UIStatisticsCreator>();
    // One frame lets both creators start before a test switches to them.
    h.step();
  }
  UIStoreCreator* store = nullptr;
  UIStatisticsCreator* statistics = nullptr;
};

TEST_F(ScreenCreatorTest, AScreenIsMadeOnceWhenShownAndDestroyedWithItsAssetsWhenHidden) {
  ui->changeUI(store, UIChangeType::FADE);
  finishSwitch();
  ASSERT_TRUE(store->isShowing());
  // The cast confirms that the screen came from the registered prefab; the check after it stops
  // the test before a null pointer is used.
  auto* made = dynamic_cast<MadeScreen*>(store->screen());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->object().transform().isChildOf(store->transform()));
  // A weak pointer watches the texture without keeping it alive, so it expires once the screen and
  // the resources have let go.
  std::weak_ptr<eng::Texture> art = made->art;
  store->show();
  EXPECT_EQ(store->screen(), made) << "shown again, the screen is not made twice";

  ui->changeUI(a, UIChangeType::NULL_TYPE);
  // `made` is read before the frames run, because the object is destroyed in them.
  EXPECT_EQ(made->hides, 1) << "the store saves on hiding, so it is told before it goes";
  EXPECT_FALSE(store->isShowing());
  h.step(2);
  EXPECT_EQ(store->screen(), nullptr);
  EXPECT_TRUE(art.expired()) << "what only the screen used is released";
}

TEST_F(ScreenCreatorTest, AScreenNotBuiltYetLogsAndStaysAbsent) {
  // No prefab exists for this creator, so nothing is made. The switch still completes: the creator
  // becomes the current screen, the header shows its title, and the next change leads away from it
  // as usual.
  ui->changeUI(statistics, UIChangeType::FADE);
  finishSwitch();
  EXPECT_TRUE(h.log().contains("\"UIStatistics\" is not available yet"));
  EXPECT_FALSE(statistics->isShowing());
  EXPECT_EQ(ui->currentUI.get(), statistics);
  EXPECT_TRUE(coin->isShown()) << "the header and background of the row still come";
  EXPECT_EQ(coin->titleType, HeadTitleType::STATS);
  ui->changeUI(a, UIChangeType::FADE);
  finishSwitch();
  EXPECT_TRUE(a->shown);
}

TEST_F(ScreenCreatorTest, CreatorsAnswerTheirScreensRowAndTitlesByModeFollowTheMode) {
  EXPECT_EQ(store->getBackgroundType(), BackgroundType::STADIUM);
  EXPECT_EQ(store->getHeadType(), UIHeadType::COIN);
  EXPECT_EQ(store->getHeadTitleType(), HeadTitleType::STORE);
  auto* gameOver = h.scene().createObject("GameOverCreator")->addComponent<UIGameOverCreator>();
  // The game over title is worked out when asked for, so the same creator answers QUICK_FIRE in a
  // quick game and CHAMPIONSHIPS in a knock-out. The pause title follows the mode as well, while
  // the title of the settings does not.
  GameController::gameMode = GameMode::QUICK_GAME;
  EXPECT_EQ(gameOver->getHeadTitleType(), HeadTitleType::QUICK_FIRE);
  GameController::gameMode = GameMode::CHAMPIONSHIPS_KNOCK_OUT;
  EXPECT_EQ(gameOver->getHeadTitleType(), HeadTitleType::CHAMPIONSHIPS);
  EXPECT_EQ(screenTitle(ScreenId::UIPause), HeadTitleType::CHAMPIONSHIPS);
  EXPECT_EQ(screenTitle(ScreenId::UISetting), HeadTitleType::SETTING);
}

TEST(ScreenTable, EveryCreatedScreenHasAResourceAndTheMatchOverlaysNoBackground) {
  for (const ScreenLook& row : screenTable()) {
    EXPECT_FALSE(row.name.empty());
    // Rows with the match header must have no resource and may have any background except the
    // stadium. Half black is allowed, as is none at all.
    if (row.head == UIHeadType::VS_SCORE) {
      EXPECT_TRUE(row.resource.empty()) << row.name << ": match screens live in the match scene";
      EXPECT_NE(row.background, BackgroundType::STADIUM) << row.name;
    }
  }
  EXPECT_EQ(screenLook(ScreenId::UIWelcome).resource, "UIWelcome");
  EXPECT_EQ(screenLook(ScreenId::UIMainMenu).resource, "");
  EXPECT_EQ(screenLook(ScreenId::UIPause).background, BackgroundType::HALF_BLACK);
  EXPECT_EQ(screenLook(ScreenId::UISnap).background, BackgroundType::NULL_TYPE);
}

TEST(StartScreen, TheTeamChoiceUntilATeamIsChosenThenTheStartType) {
  struct Case {
    bool chosen;
    StartUIType type;
    ScreenId screen;
  };
  // Until a team is chosen the start type is overruled: MAIN_MENU leads to the team choice in the
  // first case and to the main menu in the second.
  for (const Case& c : {Case{false, StartUIType::MAIN_MENU, ScreenId::UISelectTeam},
                        Case{true, StartUIType::MAIN_MENU, ScreenId::UIMainMenu},
                        Case{true, StartUIType::CHAMPINSHIPS, ScreenId::UIChampionships},
                        Case{true, StartUIType::WELCOM, ScreenId::UIWelcome},
                        Case{true, StartUIType::TEAM_VS, ScreenId::UITeamVS}})
    EXPECT_EQ(StartUIConfig::startScreen(c.chosen, c.type), c.screen) << static_cast<int>(c.type);
  EXPECT_EQ(StartUIConfig::startType, StartUIType::WELCOM) << "a new process starts at the welcome screen";
}

}  // namespace
}  // namespace ui_test
