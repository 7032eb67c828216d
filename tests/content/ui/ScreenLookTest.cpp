/*
 * Builds the game's interface pieces without a display and checks what a player would see. The
 * first tests look at generated pictures pixel by pixel and at the size of the buttons. The
 * fixture's tests then put a whole screen controller into a scene, change screens, and read back
 * headers, backgrounds and bar positions. The last ones follow a fade into another scene and run
 * the widget galleries while watching the log. The match hooks, settings and screen size are
 * shared by all tests in the process, so the fixture sets them before each of its tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/LoadingScene.h"
#include "content/ui/ScreenControllerBuilder.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiWidgets.h"
#include "content/ui/WidgetGallery.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDefine.h"
#include "game/host/GameController.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/MyButton.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIController.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIHeadVS.h"
#include "game/ui/UIScreen.h"

namespace {

using namespace content::ui;

// Averages the perceived brightness of a texture from every second pixel in both directions, which
// is a quarter of them and enough to compare two plates. Green weighs most and blue least, as the
// eye sees them.
float meanLightness(const eng::Texture& t) {
  double sum = 0.0;
  int n = 0;
  for (int y = 0; y < t.height(); y += 2)
    for (int x = 0; x < t.width(); x += 2) {
      const eng::Vec4 c = t.pixel(x, y);
      // Mostly clear pixels, such as those outside rounded corners, are left out; counted in, they
      // would change the mean with the shape and not with the colour.
      if (c.w < 0.5f) continue;
      sum += 0.2126 * c.x + 0.7152 * c.y + 0.0722 * c.z;
      ++n;
    }
  // A texture with no solid pixel gives 0 instead of a division by zero.
  return n ? static_cast<float>(sum / n) : 0.0f;
}

TEST(ScreenArt, PicturesAreDrawnAtTwiceTheirLayoutSizeAndPressedPlatesAreDarker) {
  for (ButtonStyle style : {ButtonStyle::Primary, ButtonStyle::Secondary, ButtonStyle::Go, ButtonStyle::Danger}) {
    const auto up = buttonTexture(style, false, 200, 56);
    const auto down = buttonTexture(style, true, 200, 56);
    // A layout size of 200 by 56 becomes 400 by 112 pixels.
    EXPECT_EQ(up->width(), 400);
    EXPECT_EQ(up->height(), 112);
    // Pressed must be at least 15 percent darker, a difference that can be seen and not just
    // measured.
    EXPECT_LT(meanLightness(*down), meanLightness(*up) * 0.85f) << static_cast<int>(style);
    // Compares the pointers, not the pixels: asking twice for the same style, state and size must
    // return the same texture.
    EXPECT_EQ(buttonTexture(style, false, 200, 56), up) << "made once";
    // Rounded corners: the very corner is clear, the middle solid.
    EXPECT_LT(up->pixel(0, 0).w, 0.1f);
    // Pixel 200, 56 is the centre of the 400 by 112 picture.
    EXPECT_GT(up->pixel(200, 56).w, 0.99f);
  }
  const auto icon = iconButtonTexture(Icon::Play, false, 56);
  EXPECT_EQ(icon->width(), 112);
  // The icon is light on the dark plate, at the middle.
  EXPECT_GT(icon->pixel(56, 56).x, 0.9f);
  EXPECT_EQ(stadiumBackdrop()->width(), 800);
  // Together the two bounds keep the opacity within 0.05 of one half.
  EXPECT_GT(halfBlack()->pixel(0, 0).w, 0.45f);
  EXPECT_LT(halfBlack()->pixel(0, 0).w, 0.55f);
  EXPECT_NE(titleTexture(game::HeadTitleType::STORE), titleTexture(game::HeadTitleType::STATS));
  for (int i = 0; i < 4; ++i) EXPECT_NE(addScoreTexture(i), nullptr);
  // A lit pip must be more than twice as bright as an unlit one, so the two can be told apart at
  // their small size.
  EXPECT_GT(meanLightness(*pipTexture(true)), meanLightness(*pipTexture(false)) * 2.0f);
}

// The sizes asked for, 30 high and 32 square, are below 48 on purpose; the built pictures have to
// come out at 48 or more.
TEST(ScreenArt, ButtonsAreNeverSmallerThanAFingertip) {
  eng::Harness h;
  eng::Screen::setSize(800, 480);
  game::GlobalDefine::init();
  eng::Object* root = h.scene().createObject("Root");
  game::MyButton* small = addButton(*root, "Small", ButtonStyle::Secondary, "OK", {0.5f, 0.5f}, {80, 30}, 10.0f);
  game::MyButton* icon = addIconButton(*root, "Icon", Icon::Back, {0.2f, 0.5f}, 32, 10.0f);
  h.step();
  // Only the height is checked here, since the width asked for is already 80.
  EXPECT_GE(small->picture()->pixelInset.height, 48.0f);
  EXPECT_GE(icon->picture()->pixelInset.width, 48.0f);
  EXPECT_GE(icon->picture()->pixelInset.height, 48.0f);
}

class ScreenControllerLook : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::setSize(800, 480);
    game::GlobalDefine::init();
    game::GameController::resetSettings();
    // The hooks are static, so a score board registered by an earlier test would otherwise still
    // be in place.
    game::MatchHooks::clear();
  }
  void TearDown() override { game::MatchHooks::clear(); }
  eng::Harness h;
};

// A bare screen that carries nothing but its id, which is enough to see what the controller does
// for a pause screen.
struct PauseLike : game::UIScreen {
  PauseLike() : UIScreen(game::ScreenId::UIPause) {}
};
// The same for the store, whose header shows coins and a title where the pause screen shows the
// match.
struct StoreLike : game::UIScreen {
  StoreLike() : UIScreen(game::ScreenId::UIStoreSwiper) {}
};

TEST_F(ScreenControllerLook, TheBuiltControllerSwitchesBackgroundsHeadersAndShowsLogos) {
  ScreenControllerParts parts;
  PauseLike* pause = nullptr;
  StoreLike* store = nullptr;
  // Chosen before the scene is built, because the match header's opponent badge is checked after
  // the first frame.
  game::GameController::userOpponetTeam = game::TeamName::Team09;
  // The builder lambda fills the outer variables by reference, so they are valid only once
  // loadScene has run it.
  h.loadScene(0, [&](eng::Scene& s) {
    parts = buildScreenController(s);
    pause = s.createObject("Pause")->addComponent<PauseLike>();
    store = s.createObject("Store")->addComponent<StoreLike>();
  });
  h.step();
  game::UIController* ui = parts.controller;
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(game::UIController::instance, ui);
  EXPECT_EQ(&game::MatchHooks::scoreBoard(), parts.matchHeader) << "the match header is the score board from the start";
  EXPECT_EQ(ui->backgroudTextures.size(), 2u);
  EXPECT_FALSE(ui->curtainCameraObject->activeSelf());
  EXPECT_NE(parts.matchHeader->imgOpponentLogo->texture, nullptr);
  EXPECT_NE(parts.matchHeader->imgOpponentLogo->texture, parts.logos->nullLogo) << "the real badge, from the team images";
  EXPECT_EQ(parts.logos->getSmallLogo(game::TeamName::Team09)->width(), 64);

  ui->changeUI(store, game::UIChangeType::FADE);
  // A fade takes time, so up to two seconds of frames may pass; the headers are read only after
  // the change has ended.
  ASSERT_TRUE(h.runUntil([&] { return !ui->isChangingUI; }, 120));
  EXPECT_TRUE(parts.coinHeader->isShown());
  EXPECT_FALSE(parts.matchHeader->isShown());
  EXPECT_TRUE(parts.coinHeader->ojTitles[game::toInt(game::HeadTitleType::STORE)]->activeSelf());
  EXPECT_EQ(ui->background->texture, stadiumBackdrop());
  // The whole bar sits on the screen and leaves it when pushed out.
  const eng::Rect bar = parts.coinHeader->object().findChild("Bar")->getComponent<eng::ScreenPicture>()->screenRect();
  // The upper edge lies at 480, the full height, so y grows upwards and the bar touches the top of
  // the screen.
  EXPECT_FLOAT_EQ(bar.yMax(), 480.0f);
  // outHeight is a share of the screen's height. A bar taller than that share would still show its
  // lower edge after moving out.
  EXPECT_LE(bar.height, parts.coinHeader->outHeight * 480.0f);

  // No frame is run after this call: with NULL_TYPE the switch is complete when it returns.
  ui->changeUI(pause, game::UIChangeType::NULL_TYPE);
  EXPECT_TRUE(parts.matchHeader->isShown());
  EXPECT_FALSE(parts.coinHeader->isShown());
  EXPECT_EQ(ui->background->texture, halfBlack());
  const eng::Rect board = parts.matchHeader->object().findChild("Board")->getComponent<eng::ScreenPicture>()->screenRect();
  // 0.12 of 480 is 57.6 pixels, the most the board may measure.
  EXPECT_LE(board.height, 0.12f * 480.0f) << "the match header's move takes it fully off the top";

  parts.matchHeader->updateScore(true, 6);
  EXPECT_TRUE(parts.matchHeader->imgUserAddScore->enabled());
  h.runFor(1.2);
  EXPECT_FALSE(parts.matchHeader->imgUserAddScore->enabled()) << "the clip's end settles the points";
  // The text reads 0 although six points were announced, so the number given to updateScore is not
  // itself the total that is shown.
  EXPECT_EQ(parts.matchHeader->txtUserScore->getText(), "0");
}

TEST_F(ScreenControllerLook, ASceneFadeComesDownOnTheStadiumAndLoadsThroughTheLoadingScene) {
  ScreenControllerParts parts;
  bool matchBuilt = false;
  // The fade passes through the loading scene, so that scene has to be registered as well as the
  // target.
  registerLoadingScene(h.engine().scenes());
  // Only a flag is set here, which is enough to know that the target scene was built.
  h.engine().scenes().registerScene(1, "match", [&](eng::Scene&) { matchBuilt = true; });
  h.loadScene(0, [&](eng::Scene& s) { parts = buildScreenController(s); });
  h.step();
  parts.controller->fadeToNextScene(1);
  ASSERT_TRUE(h.runUntil([&] { return matchBuilt; }, 120));
  EXPECT_EQ(h.engine().scenes().activeIndex(), 1);
  // Reaching the target is not enough: a scene looked up without being registered would have left
  // this message in the log.
  EXPECT_FALSE(h.log().contains("does not exist"));
}

TEST_F(ScreenControllerLook, BothGalleriesBuildAndRunWithoutComplaint) {
  registerWidgetGalleries(h.engine().scenes());
  for (int scene : {kMenuGalleryScene, kMatchGalleryScene}) {
    // Loads by number alone and so uses the registered builder. The second round replaces the
    // first gallery, and the controller's instance must then be set again.
    h.loadScene(scene);
    h.step(10);
    ASSERT_NE(game::UIController::instance, nullptr);
    EXPECT_NE(game::UIController::instance->currentUI.get(), nullptr);
    EXPECT_FALSE(game::UIController::instance->isChangingUI);
  }
  // Read after the loop, so that one count covers building and running both galleries.
  EXPECT_EQ(h.log().count(eng::LogLevel::Warning), 0);
  EXPECT_EQ(h.log().count(eng::LogLevel::Error), 0);
}

}  // namespace
