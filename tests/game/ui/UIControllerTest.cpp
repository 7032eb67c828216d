/*
 * Checks the screen controller's switches frame by frame: the curtain, the headers, the
 * background, the screens' buttons and the calls to the listener. A fade raises the curtain, hides
 * the old screen, shows the new one a frame later and lowers the curtain, whereas an immediate
 * switch does it all within the call. The fixture supplies three fake screens, `a`, `b` and `c`,
 * whose header, title and background a test may change before switching to them. `finishSwitch()`
 * runs frames until the controller is done and returns how many it took.
 */
#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "game/ui/Loading.h"
#include "game/ui/StartUIConfig.h"
#include "tests/game/ui/UiFixture.h"

namespace ui_test {
namespace {

TEST_F(ScreenControllerTest, AFadeRisesHalfASecondWaitsAFrameShowsAndFallsHalfASecond) {
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  // The immediate switch has already reported its end, and clearing the list leaves the calls of
  // the fade alone.
  listener.calls.clear();

  ui->changeUI(b, UIChangeType::FADE);
  EXPECT_TRUE(ui->isChangingUI);
  EXPECT_FALSE(a->buttonsOn) << "the old screen's buttons are off while the curtain rises";
  EXPECT_TRUE(ui->curtainCameraObject->activeSelf());
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"enter"}));

  // 0.5 s at 60 frames a second: the curtain is closed on the 30th frame and the old screen goes.
  h.step(29);
  EXPECT_TRUE(a->shown);
  EXPECT_LT(ui->curtainOpacity(), UIController::CURTAIN_CLOSED);
  h.step();
  EXPECT_FLOAT_EQ(ui->curtainOpacity(), UIController::CURTAIN_CLOSED);
  EXPECT_FALSE(a->shown);
  EXPECT_FALSE(b->shown) << "one frame with the curtain closed before the new screen";
  h.step();
  EXPECT_TRUE(b->shown);
  EXPECT_FALSE(b->buttonsOn);
  // The old screen gets its buttons back once it is hidden, while the new one has to wait until
  // the curtain is down.
  EXPECT_TRUE(a->buttonsOn);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"enter", "half"}));

  const int falling = finishSwitch();
  EXPECT_GE(falling, 30);
  EXPECT_LE(falling, 31);
  EXPECT_TRUE(b->buttonsOn);
  EXPECT_FALSE(ui->curtainCameraObject->activeSelf());
  EXPECT_EQ(ui->curtain->texture, curtainTexture) << "the curtain's own picture is back";
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"enter", "half", "exit"}));
}

TEST_F(ScreenControllerTest, TheSameHeaderAndTitleStayInPlaceAnotherTitleSlidesOutAndIn) {
  a->title = b->title = HeadTitleType::STORE;
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  const float place = coin->height();

  ui->changeUI(b, UIChangeType::FADE);
  bool moved = false;
  // Watched on every frame of the fade, since a header that slid out and came back would look
  // unmoved at the end.
  while (ui->isChangingUI) {
    h.step();
    moved = moved || coin->state != UIHeadBase::STILL || coin->height() != place;
  }
  EXPECT_FALSE(moved);
  EXPECT_TRUE(coin->isShown());

  c->title = HeadTitleType::STATS;
  ui->changeUI(c, UIChangeType::FADE);
  EXPECT_EQ(coin->state, UIHeadBase::MOVING_OUT);
  h.step(30);
  EXPECT_FLOAT_EQ(coin->height(), coin->outHeight) << "out in 0.5 s, while the curtain rises";
  // The title changes one frame after the header has reached its outer height, so the swap happens
  // out of sight before it slides in again.
  h.step();
  EXPECT_EQ(coin->titleType, HeadTitleType::STATS);
  EXPECT_EQ(coin->state, UIHeadBase::MOVING_IN);
  EXPECT_TRUE(coin->ojTitles[toInt(HeadTitleType::STATS)]->activeSelf());
  EXPECT_FALSE(coin->ojTitles[toInt(HeadTitleType::STORE)]->activeSelf());
  finishSwitch();
  EXPECT_EQ(coin->state, UIHeadBase::STILL);
  EXPECT_FLOAT_EQ(coin->height(), coin->normalHeight);
}

TEST_F(ScreenControllerTest, TheMatchHeaderReplacesTheCoinsHeaderAndNoBackgroundHidesIt) {
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  EXPECT_TRUE(coin->isShown());
  EXPECT_FALSE(vs->isShown());
  EXPECT_TRUE(ui->background->object().activeSelf());
  EXPECT_EQ(ui->background->texture, stadiumTexture);

  b->head = UIHeadType::VS_SCORE;
  b->background = BackgroundType::NULL_TYPE;
  ui->changeUI(b, UIChangeType::FADE);
  finishSwitch();
  EXPECT_FALSE(coin->isShown());
  EXPECT_TRUE(vs->isShown());
  EXPECT_FLOAT_EQ(vs->height(), 0.0f);
  EXPECT_FALSE(ui->background->object().activeSelf());

  // Header and background are chosen separately: this screen keeps the match header of the
  // previous one but brings the background back.
  c->head = UIHeadType::VS_SCORE;
  c->background = BackgroundType::HALF_BLACK;
  ui->changeUI(c, UIChangeType::NULL_TYPE);
  EXPECT_EQ(ui->background->texture, halfBlack);
}

TEST_F(ScreenControllerTest, AnImmediateSwitchOnlyTellsTheEndAndGoingBackTwiceReturns) {
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  ui->changeUI(b, UIChangeType::NULL_TYPE);
  EXPECT_FALSE(ui->isChangingUI);
  EXPECT_FALSE(a->shown);
  EXPECT_TRUE(b->shown);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"exit", "exit"}));

  // Going back is itself a switch and makes the screen just left the previous one, so a second
  // call returns to it.
  ui->backToPreUI();
  EXPECT_TRUE(a->shown);
  EXPECT_FALSE(b->shown);
  ui->backToPreUI();
  EXPECT_TRUE(b->shown) << "back twice is the second screen again";
}

TEST_F(ScreenControllerTest, BackWithNoPreviousScreenDoesNothing) {
  // First there is no screen at all, then one without a predecessor. In neither case may the call
  // hide anything or reach the listener, whose single entry comes from the change to `a`.
  ui->backToPreUI();
  EXPECT_FALSE(ui->isChangingUI);
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  ui->backToPreUI();
  EXPECT_TRUE(a->shown);
  EXPECT_EQ(a->hides, 0);
  EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(ScreenControllerTest, TheFirstScreenIsRevealedFromBehindAClosedCurtain) {
  ui->initUI(a, UIChangeType::FADE);
  // The curtain starts above the closed value, so there is no rise to wait for. No previous screen
  // is recorded either, which leaves nothing to go back to.
  EXPECT_GT(ui->curtainOpacity(), UIController::CURTAIN_CLOSED);
  h.step(2);
  EXPECT_TRUE(a->shown) << "shown at once behind the closed curtain";
  finishSwitch();
  EXPECT_EQ(ui->currentUI.get(), a);
  EXPECT_EQ(ui->lastUI.get(), nullptr);
}

TEST_F(ScreenControllerTest, ANullScreenWarnsAndShowsNothing) {
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  // A null screen still runs the whole switch: the old screen goes, and with no look to follow,
  // background and both headers are turned off.
  ui->changeUI(nullptr, UIChangeType::FADE);
  finishSwitch();
  EXPECT_TRUE(h.log().contains("change to null UI"));
  EXPECT_FALSE(a->shown);
  EXPECT_FALSE(ui->background->object().activeSelf());
  EXPECT_FALSE(coin->isShown());
  EXPECT_FALSE(vs->isShown());
}

TEST_F(ScreenControllerTest, TimeStandingStillHoldsAFadeUntilTimeRunsAgain) {
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  eng::Time::setTimeScale(0.0f);
  ui->changeUI(b, UIChangeType::FADE);
  EXPECT_TRUE(h.log().contains("time stands still"));
  // The fade runs on scaled time, so 120 frames at scale 0 leave the curtain at 0 and the old
  // screen up.
  h.step(120);
  EXPECT_TRUE(ui->isChangingUI);
  EXPECT_FLOAT_EQ(ui->curtainOpacity(), 0.0f);
  EXPECT_TRUE(a->shown);

  // A switch at once works while paused, and ends the held fade with it.
  ui->changeUI(c, UIChangeType::NULL_TYPE);
  EXPECT_FALSE(ui->isChangingUI);
  EXPECT_TRUE(c->shown);
  EXPECT_FALSE(a->shown);
  EXPECT_FALSE(ui->curtainCameraObject->activeSelf());
  eng::Time::setTimeScale(1.0f);
  // 40 frames are more than the 31 after which the held fade would have shown `b`, so a fade that
  // was not really ended would be noticed here.
  h.step(40);
  EXPECT_TRUE(c->shown);
  EXPECT_FALSE(b->shown);
}

TEST_F(ScreenControllerTest, ASwitchThatComesMidFadeLeavesOnlyTheNewestScreenUp) {
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  ui->changeUI(b, UIChangeType::FADE);
  // Ten of the 30 rising frames have passed, so `a` is still up and `b` has not been shown. The
  // second switch must therefore hide `a`, although `b` was the last one asked for.
  h.step(10);
  ui->changeUI(c, UIChangeType::FADE);
  finishSwitch();
  EXPECT_FALSE(a->shown) << "the screen that was up is hidden, not the one that never came";
  EXPECT_FALSE(b->shown);
  EXPECT_TRUE(c->shown);
  EXPECT_TRUE(c->buttonsOn);
}

TEST_F(ScreenControllerTest, FadingToTheNextSceneGoesThroughTheLoadingScene) {
  bool matchLoaded = false;
  h.engine().scenes().registerScene(UIController::LOADING_SCENE, "loading",
                                    [](eng::Scene& s) { s.createObject("Loading")->addComponent<Loading>(); });
  // The flag is set when the scene is built, which tells a loaded match from a mere change of the
  // active index.
  h.engine().scenes().registerScene(1, "match", [&](eng::Scene&) { matchLoaded = true; });
  ui->changeUI(a, UIChangeType::NULL_TYPE);
  ui->fadeToNextScene(1);
  EXPECT_EQ(GameController::nextLevel, 1);
  EXPECT_TRUE(ui->isChangingUI);
  EXPECT_EQ(coin->state, UIHeadBase::MOVING_OUT);
  EXPECT_EQ(ui->curtain->texture, stadiumTexture);
  h.step(29);
  EXPECT_EQ(h.engine().scenes().activeIndex(), 0);
  h.step();
  // From here on just the engine's scenes and the local flag are read, because `ui` and `coin`
  // belong to the scene that was left.
  EXPECT_EQ(h.engine().scenes().activeIndex(), UIController::LOADING_SCENE);
  h.step(2);
  EXPECT_TRUE(matchLoaded);
  EXPECT_EQ(h.engine().scenes().activeIndex(), 1);
}

TEST_F(ScreenControllerTest, TheControllerIsTheMatchRulesScreenHook) {
  EXPECT_EQ(&MatchHooks::screens(), ui);
  ui->changeUI(a, UIChangeType::FADE);
  EXPECT_TRUE(MatchHooks::screens().isChanging());
  MatchHooks::screens().startWithTeamVersus();
  EXPECT_EQ(StartUIConfig::startType, StartUIType::TEAM_VS);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// Without the fixture there is no curtain, header, background or listener to use. The fade must
// still end within 90 frames; a full one takes about 61, 30 up, one closed and 30 down.
TEST(ScreenControllerAlone, ASceneWithoutCurtainOrHeadersStillSwitches) {
  eng::Harness h;
  auto* ui = h.scene().createObject("UIController")->addComponent<UIController>();
  auto* a = h.scene().createObject("A")->addComponent<FakeScreen>();
  h.step();
  ui->changeUI(a, UIChangeType::FADE);
  EXPECT_TRUE(h.runUntil([&] { return !ui->isChangingUI; }, 90));
  EXPECT_TRUE(a->shown);
}

}  // namespace
}  // namespace ui_test
