/*
 * Plays finger movements into the lists and pagers and checks where they come to rest and what
 * they report. Helpers build a carousel, a set of pages or a vertical list in the harness scene, a
 * swipe is queued for coming frames, and stepping the harness carries it out. A slow drag and a
 * fast fling differ just in pixels per frame, so the frame count passed to a swipe matters as much
 * as its distance. Results are read after `settle()`, once the movement has died down, or between
 * single steps where the states on the way are the point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/ui/UIAchievementsSwiper.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIChampionshipsSwiper.h"
#include "game/ui/UIList.h"
#include "game/ui/UIListEventBase.h"
#include "game/ui/UIStoreSwiper.h"
#include "tests/game/ui/UiFixture.h"

namespace ui_test {
namespace {

using Type = eng::InputEvent::Type;

// Keeps the callbacks in the order they came, so a test can check the latest one with `back()` or
// prove that none came. `centres` holds the previous and the new centre index of each change.
struct RecordingListEvents : UIListEventBase {
  std::vector<int> ends;
  int starts = 0;
  std::vector<std::pair<int, int>> centres;
  void onListEndMove(int index) override { ends.push_back(index); }
  void onListStartMove() override { ++starts; }
  void onListMoveChangeCenter(int previous, int now) override { centres.emplace_back(previous, now); }
};

// Base for the tests driven by touch. `events` is a member so that one recorder serves whichever
// list a test registers it with, and its counts add up over all swipes in that test.
class ListsTest : public UiTest {
 protected:
  // The base class sets up first, because `useTouch()` works on what it prepared.
  void SetUp() override {
    UiTest::SetUp();
    useTouch();
  }
  // A finger drawn sideways by `dx` pixels over `frames` frames through the middle of the screen.
  void swipeX(float fromX, float dx, std::uint64_t frames) {
    h.input().swipe(next(), {fromX, 240.0f}, {fromX + dx, 240.0f}, frames);
    // Two frames more than the swipe itself, so that the release is handled before the caller
    // looks at the result.
    h.step(frames + 2);
  }
  // The default of 240 frames is four seconds at 60 frames a second, ample for a list to come to
  // rest.
  void settle(int frames = 240) { h.step(static_cast<std::uint64_t>(frames)); }

  // Builds a list of `count` badges, 80 pixels square and centred on their own positions. Items
  // are added first and `postAddItems()` is called last, since the layout needs the full count to
  // find the centre. The listener is registered before that call.
  UIAlignList* makeCarousel(int count) {
    auto* list = h.scene().createObject("Carousel")->addComponent<UIAlignList>();
    list->isDynamicAddItem = true;
    for (int i = 0; i < count; ++i) {
      eng::ScreenPicture* badge = addPicture(h.scene(), "Badge" + std::to_string(i), {-40, -40, 80, 80});
      badge->object().transform().setLocalPosition({0.0f, 0.5f, 1.0f});
      auto* item = badge->object().addComponent<UIAlignListItem>();
      list->addItem(item);
    }
    list->registerEventListener(&events);
    list->postAddItems();
    return list;
  }
  RecordingListEvents events;
};

// One item space in pixels on a screen 800 wide: 0.3555 * 800 = 284.4. Swipes are given as parts
// of it, so the thresholds in the tests read as fractions of a space.
constexpr float kSpacePixels = 0.3555f * 800.0f;

TEST_F(ListsTest, ACarouselLaysItsItemsOutAroundTheCentreAndFadesThemWithDistance) {
  UIAlignList* list = makeCarousel(16);
  // The centre starts at count / 2, so 16 items give index 8. Item 11 is three spaces away, far
  // enough for the smallest scale and the faintest colour.
  EXPECT_EQ(list->getCenterItemIndex(), 8);
  EXPECT_FLOAT_EQ(list->itemPosition(8), list->textureOffset);
  EXPECT_FLOAT_EQ(list->itemPosition(9) - list->itemPosition(8), list->space);
  auto* centre = list->items[8]->object().getComponent<eng::ScreenPicture>();
  auto* far = list->items[11]->object().getComponent<eng::ScreenPicture>();
  EXPECT_FLOAT_EQ(centre->colour.w, 0.5f);
  EXPECT_FLOAT_EQ(far->colour.w, 0.25f);
  EXPECT_FLOAT_EQ(centre->screenRect().width, 80.0f);
  EXPECT_NEAR(far->screenRect().width, 80.0f * list->minScale, 1e-3f) << "two spaces away and more: the smallest";
}

TEST_F(ListsTest, ASlowDragUnderHalfASpaceReturnsAndAFlingPastATenthAdvancesOne) {
  UIAlignList* list = makeCarousel(16);
  // Distance decides a slow drag: 0.45 of a space is 128 pixels over a whole second, less than
  // half, so item 8 comes back. The fling further down covers just 0.2 of a space, 57 pixels, but
  // does so in 5 frames and is carried on to the next item.
  swipeX(300.0f, 0.45f * kSpacePixels, 60);
  settle();
  EXPECT_EQ(list->state, UIAlignList::ListState::STOP);
  EXPECT_EQ(list->getCenterItemIndex(), 8);
  EXPECT_NEAR(list->itemPosition(8), list->textureOffset, 1e-4f);
  ASSERT_FALSE(events.ends.empty());
  EXPECT_EQ(events.ends.back(), 8);

  swipeX(300.0f, 0.2f * kSpacePixels, 5);
  settle();
  EXPECT_TRUE(list->hasThroughSlowDown);
  EXPECT_EQ(list->getCenterItemIndex(), 7) << "flung right: the item on the left comes to the centre";
  EXPECT_NEAR(list->itemPosition(7), list->textureOffset, 1e-4f);
  EXPECT_EQ(events.ends.back(), 7);
  // Both drags count as a start, including the one that returned to where it began.
  EXPECT_EQ(events.starts, 2);
}

TEST_F(ListsTest, DraggingPastTheLastItemWrapsToTheFirst) {
  UIAlignList* list = makeCarousel(16);
  list->setItemToCenter(15);
  EXPECT_EQ(list->getCenterItemIndex(), 15);
  EXPECT_NEAR(list->itemPosition(0) - list->itemPosition(15), list->space, 1e-4f) << "the first item follows the last";
  // 0.7 of a space to the left is past the half, so the slow drag moves on by one item; after 15
  // that is item 0, reported as the pair 15 and 0.
  swipeX(500.0f, -0.7f * kSpacePixels, 60);
  settle();
  EXPECT_EQ(list->getCenterItemIndex(), 0);
  EXPECT_EQ(events.centres.back(), (std::pair<int, int>{15, 0}));
  // After a wrap each item must still sit a whole number of spaces from the centre. An item moved
  // to the other side by anything but whole spaces would show up here as a fraction, and one left
  // behind as an offset above 9.
  for (int i = 0; i < 16; ++i) {
    const float offset = (list->itemPosition(i) - list->textureOffset) / list->space;
    EXPECT_NEAR(offset, std::round(offset), 1e-3f) << "item " << i << " on the grid";
    EXPECT_LE(std::abs(offset), 9.0f);
  }
}

TEST_F(ListsTest, AFingerLandingWhileScreensSwitchMovesNoList) {
  UIAlignList* list = makeCarousel(16);
  auto* ui = h.scene().createObject("UIController")->addComponent<UIController>();
  h.step();
  ui->isChangingUI = true;
  // The swipe of 0.9 of a space is well past the half, so only the flag can hold the list. The
  // same swipe is repeated below with the flag cleared, which rules out a swipe that simply
  // misses.
  swipeX(300.0f, 0.9f * kSpacePixels, 20);
  settle();
  EXPECT_EQ(list->getCenterItemIndex(), 8);
  EXPECT_TRUE(events.ends.empty());
  ui->isChangingUI = false;
  swipeX(300.0f, 0.9f * kSpacePixels, 20);
  settle();
  EXPECT_NE(list->getCenterItemIndex(), 8) << "the same finger moves it once the switch is over";
}

TEST_F(ListsTest, ThePressedCentreButtonHoldsTheDragUntilTheFingerMovesClearly) {
  UIAlignList* list = makeCarousel(5);
  UIAlignListItem* centre = list->items[2].get();
  // The button belongs to the centre item and is set before `setItemToCenter()`, so the list finds
  // it when it settles the centre.
  centre->type = 1;
  auto* button = centre->object().addComponent<MyButton>();
  centre->button = button;
  list->setItemToCenter(2);
  h.step();
  const float x = list->textureOffset * 800.0f;
  // Both touches are queued before either frame runs, so the second is numbered f + 1 by hand.
  const std::uint64_t f = next();
  touch(f, Type::TouchBegan, {x, 240.0f});
  // Ten pixels leave the press with the button and the list at rest. At 30 pixels the list takes
  // the finger over and disables the button, which is why the release no longer counts as a click.
  touch(f + 1, Type::TouchMoved, {x + 10.0f, 240.0f});
  h.step(2);
  EXPECT_EQ(button->state, ButtonState::Actived);
  EXPECT_EQ(list->state, UIAlignList::ListState::STOP);
  touch(next(), Type::TouchMoved, {x + 30.0f, 240.0f});
  h.step();
  EXPECT_EQ(list->state, UIAlignList::ListState::HAND_HOLD);
  EXPECT_EQ(button->state, ButtonState::Disable);
  touch(next(), Type::TouchEnded, {x + 30.0f, 240.0f});
  settle();
  EXPECT_FALSE(button->isClick) << "a drag is not a click";
  EXPECT_EQ(button->state, ButtonState::Normal) << "the centre button is touchable again at rest";
}

TEST_F(ListsTest, AnEmptyCarouselAnswersNoCentreAndIgnoresFingers) {
  // With no items the centre index is -1, and asking for item 0 is logged instead of indexing an
  // empty list. Moving and swiping must also leave the state at STOP.
  auto* list = h.scene().createObject("Empty")->addComponent<UIAlignList>();
  h.step();
  EXPECT_FALSE(list->isInit);
  EXPECT_EQ(list->getCenterItemIndex(), -1);
  list->setItemToCenter(0);
  EXPECT_TRUE(h.log().contains("no item 0"));
  list->moveAll(0.2f);
  swipeX(300.0f, 100.0f, 5);
  EXPECT_EQ(list->state, UIAlignList::ListState::STOP);
}

struct RecordingChampionshipsScreen : ChampionshipsSwiperScreen {
  std::vector<int> positions;
  void onChangeSwiperPos(int position) override { positions.push_back(position); }
};

// Adds plain objects as pages for the pagers. The scene owns them, and the returned references
// merely point at them in page order.
class SwiperTest : public ListsTest {
 protected:
  std::vector<eng::Ref<eng::Object>> pages(int n) {
    std::vector<eng::Ref<eng::Object>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(h.scene().createObject("Page" + std::to_string(i)));
    return out;
  }
};

TEST_F(SwiperTest, AFlingRightFromTheMiddleRestsOnTheLeftPageAndBeyondItReturns) {
  auto* swiper = h.scene().createObject("Swiper")->addComponent<UIChampionshipsSwiper>();
  swiper->pager.swiperItems = pages(3);
  RecordingChampionshipsScreen screen;
  swiper->screen = &screen;
  // Position 0 is the middle of the three pages, index 1, and -1 the page to its left. Setting the
  // position reports it too, hence the first entry in `positions`.
  swiper->setTo(0);
  EXPECT_EQ(screen.positions, (std::vector<int>{0}));
  const float middleX = swiper->pager.swiperItems[1]->transform().localPosition().x;
  EXPECT_FLOAT_EQ(middleX, swiper->pager.textureOffset);

  swipeX(300.0f, 100.0f, 4);
  settle();
  EXPECT_EQ(swiper->pager.state, SwiperState::STOP);
  // `middlePos` is the shift of the middle page as a part of the screen width. At 0.4 the left
  // page, index 0, stands where the middle one was, so pages lie 0.4 apart.
  EXPECT_FLOAT_EQ(swiper->pager.middlePos, 0.4f);
  EXPECT_EQ(swiper->currentPosType, -1);
  EXPECT_EQ(screen.positions, (std::vector<int>{0, -1}));
  EXPECT_FLOAT_EQ(swiper->pager.swiperItems[0]->transform().localPosition().x, swiper->pager.textureOffset);

  // Dragged on past the left page, slowly, and let go: back to the left page.
  h.input().swipe(next(), {300.0f, 240.0f}, {420.0f, 240.0f}, 60);
  // The drag of 120 pixels is 0.15 of the width and would take 0.4 to 0.55, but it is held at
  // 0.525. This is checked before `settle()`, which lets the pager go back to 0.4.
  h.step(61);
  EXPECT_FLOAT_EQ(swiper->pager.middlePos, 0.525f) << "held at the drag limit";
  settle();
  EXPECT_FLOAT_EQ(swiper->pager.middlePos, 0.4f);
  EXPECT_EQ(screen.positions.size(), 2u) << "the page did not change";
}

TEST_F(SwiperTest, AchievementPagesReportTheirIndexAndAFingerOnTheExcludedPartDoesNotGrab) {
  auto* achievements = h.scene().createObject("Achievements")->addComponent<UIAchievementsSwiper>();
  achievements->pager.swiperItems = pages(3);
  achievements->listEventListener = &events;
  achievements->setTo(0);
  h.step();
  swipeX(600.0f, -200.0f, 4);
  settle();
  EXPECT_EQ(events.starts, 1);
  EXPECT_EQ(events.ends, (std::vector<int>{1}));
  // `headPos` is the negative of the page index. The third fling starts on the last page, index 2,
  // and must leave it at -2.
  EXPECT_FLOAT_EQ(achievements->headPos, -1.0f);
  swipeX(600.0f, -300.0f, 4);
  settle();
  swipeX(600.0f, -300.0f, 4);
  settle();
  EXPECT_EQ(events.ends.back(), 2) << "never past the last page";
  EXPECT_FLOAT_EQ(achievements->headPos, -2.0f);

  auto* championships = h.scene().createObject("Championships")->addComponent<UIChampionshipsSwiper>();
  championships->pager.swiperItems = pages(3);
  // The excluded band covers the full width from 0.2 to 0.4 of the height. The swipe at y = 140 of
  // 480 lies at about 0.29, inside it, so the pages stay at 0.
  championships->excludeInputRect = {0.0f, 0.2f, 1.0f, 0.2f};
  championships->setTo(0);
  h.input().swipe(next(), {300.0f, 140.0f}, {500.0f, 140.0f}, 4);
  h.step(6);
  EXPECT_FLOAT_EQ(championships->pager.middlePos, 0.0f);
}

TEST_F(SwiperTest, TheStoreOpensOnItsPageAndHoldsStillWhileAPageButtonIsDown) {
  auto* store = h.scene().createObject("Store")->addComponent<UIStoreSwiper>();
  eng::Object* items = h.scene().createObject("ItemPage");
  eng::Object* upgrades = h.scene().createObject("UpgradePage");
  auto* itemPage = items->addComponent<FakeScreen>();
  auto* upgradePage = upgrades->addComponent<FakeScreen>();
  eng::ScreenPicture* buy = addPicture(h.scene(), "Buy", {-60, -30, 120, 60}, upgrades);
  buy->object().transform().setLocalPosition({0.0f, 0.5f, 1.0f});
  auto* buyButton = buy->object().addComponent<MyButton>();
  store->uiStore = itemPage;
  store->uiUpgrade = upgradePage;
  // The titles follow the page order: index 0 goes with position -1 and index 1 with position 0.
  // The title of the page in the centre has an alpha of 0.5, the other one 0.25.
  for (int i = 0; i < 2; ++i) store->titles.emplace_back(addPicture(h.scene(), "Title" + std::to_string(i), {-50, -10, 100, 20}));
  h.step();
  store->show();
  EXPECT_TRUE(itemPage->shown);
  EXPECT_TRUE(upgradePage->shown);
  EXPECT_EQ(store->currentPosType, 0) << "the upgrade page";
  EXPECT_FLOAT_EQ(store->titles[1]->colour.w, 0.5f);
  EXPECT_FLOAT_EQ(store->titles[0]->colour.w, 0.25f);
  EXPECT_LT(store->titles[0]->transform().localScale().x, 0.0f);

  // A finger that moves while it holds the buy button down: the pages stay.
  const float buyX = buy->transform().position().x * 800.0f;
  // The button is 120 pixels wide and the finger starts at its middle, so 40 pixels to the side is
  // still on it. Unlike in the carousel, this movement stays a click and the pager never takes the
  // finger.
  h.input().swipe(next(), {buyX, 240.0f}, {buyX + 40.0f, 240.0f}, 6);
  h.step(4);
  EXPECT_EQ(buyButton->state, ButtonState::Actived);
  h.step(4);
  EXPECT_TRUE(buyButton->isClick);
  EXPECT_FLOAT_EQ(store->pager.middlePos, 0.0f);

  swipeX(100.0f, 300.0f, 4);
  settle();
  EXPECT_EQ(store->currentPosType, -1);
  EXPECT_FLOAT_EQ(store->titles[0]->colour.w, 0.5f);
  EXPECT_TRUE(upgradePage->buttonsOn) << "the pages are touchable again at rest";
}

class VerticalListTest : public ListsTest {
 protected:
  // `rows` rows 40 pixels high, 48 apart, in a 640 x 240 window from (80, 48).
  UIList* makeList(int rows) {
    camera = h.scene().createObject("ListCamera")->addComponent<eng::Camera>();
    camera->viewport = {0.1f, 0.1f, 0.8f, 0.5f};
    eng::Object* listObject = h.scene().createObject("List");
    auto* list = listObject->addComponent<UIList>();
    list->listCamera = camera;
    list->relativeInputRect = {0.1f, 0.1f, 0.8f, 0.5f};
    for (int i = 0; i < rows; ++i) {
      eng::ScreenPicture* row = addPicture(h.scene(), "Row" + std::to_string(i), {0, 0, 600, 40}, listObject);
      row->renderCamera = camera;
      row->object().transform().setLocalPosition({0.0f, 0.2f * static_cast<float>(i), 1.0f});
      if (i == 0) list->bottomItem = row;
      list->topItem = row;
    }
    eng::Object* bar = h.scene().createObject("ScrollBar");
    list->ojScrollBar = bar;
    list->imgScrollBar = addPicture(h.scene(), "Bar", {0, 0, 8, 100}, bar);
    list->show();
    return list;
  }
  void flick(float fromY, float dy, std::uint64_t frames) {
    h.input().swipe(next(), {400.0f, fromY}, {400.0f, fromY + dy}, frames);
    h.step(frames + 2);
  }
  eng::Camera* camera = nullptr;
};

TEST_F(VerticalListTest, AListShorterThanItsWindowCannotMoveAndHasNoBar) {
  // Three rows take 2 * 48 + 40 = 136 pixels and fit into the window of 240.
  UIList* list = makeList(3);
  EXPECT_EQ(list->state, UIList::ListState::CanNotMove);
  EXPECT_FALSE(list->ojScrollBar->activeSelf());
  const float y = list->transform().position().y;
  flick(150.0f, 80.0f, 5);
  EXPECT_FLOAT_EQ(list->transform().position().y, y);
}

TEST_F(VerticalListTest, ALongListStartsAtItsTopWithABarForItsWindow) {
  UIList* list = makeList(30);
  EXPECT_EQ(list->state, UIList::ListState::InScreen);
  EXPECT_TRUE(list->ojScrollBar->activeSelf());
  EXPECT_FLOAT_EQ(list->topList, list->topScreen);
  EXPECT_FLOAT_EQ(list->topScreen, 240.0f);
  // 29 gaps of 48 plus one row of 40 make 1432 pixels. The bar is to the window as the window is
  // to the list: 240 * 240 / 1432 is about 40 pixels.
  const float length = 29 * 0.2f * 240.0f + 40.0f;
  EXPECT_FLOAT_EQ(list->listViewLength, length);
  EXPECT_FLOAT_EQ(list->imgScrollBar->pixelInset.height, 240.0f * 240.0f / length);
  // The top row's top edge at the window's top.
  const eng::Rect top = list->topItem->screenRect();
  EXPECT_NEAR(top.yMax(), 48.0f + 240.0f, 0.01f);
}

TEST_F(VerticalListTest, AFlingPastTheEndOvershootsStopsWithinATenthAndSpringsBackInAFifth) {
  UIList* list = makeList(30);
  // 400 pixels in 8 frames is 50 a frame, or 3000 a second, which is above the cap of 2000 checked
  // below.
  flick(60.0f, 400.0f, 8);  // 3000 pixels a second
  EXPECT_EQ(list->state, UIList::ListState::InScreen);
  EXPECT_NEAR(list->velocityY, 2000.0f, 0.1f) << "the speed is capped";
  int frames = 0;
  // Each loop follows one state to its end and has a frame limit, so a list that gets stuck fails
  // the next check instead of hanging the test.
  while (list->state == UIList::ListState::InScreen && frames < 120) {
    h.step();
    ++frames;
  }
  ASSERT_EQ(list->state, UIList::ListState::OutScreen_SlowVelocity);
  int stopping = 0;
  while (list->state == UIList::ListState::OutScreen_SlowVelocity && stopping < 60) {
    h.step();
    ++stopping;
  }
  // 0.1 seconds is 6 frames, and 0.2 seconds is 12; the extra frame in both limits is for the one
  // in which the state changes.
  EXPECT_LE(stopping, 7) << "stops within 0.1 s";
  ASSERT_EQ(list->state, UIList::ListState::OutScreen_Return);
  EXPECT_GT(list->bottomList, list->bottomScreen) << "it overshot";
  float last = list->bottomList;
  int returning = 0;
  while (list->state == UIList::ListState::OutScreen_Return && returning < 60) {
    h.step();
    ++returning;
    EXPECT_LE(list->bottomList, last + 1e-3f) << "straight back, no bounce";
    last = list->bottomList;
  }
  EXPECT_GE(returning, 12);
  EXPECT_LE(returning, 13) << "back in 0.2 s";
  EXPECT_NEAR(list->bottomList, list->bottomScreen, 1e-3f);
  EXPECT_EQ(list->state, UIList::ListState::InScreen);
}

// With a frame time of zero, a speed worked out as distance over time would divide by zero, and
// one infinite or NaN value would spread into all positions that follow. The swipe feeds both the
// list and the pager at once, and every stored value must stay finite.
TEST(ZeroFrameTime, FramesThatTakeNoTimeLeaveEveryListAndPagerFinite) {
  eng::HarnessOptions options;
  options.frameTime = 0.0;
  eng::Harness h(options);
  h.engine().input().setTouchSupported(true);
  auto* list = h.scene().createObject("Carousel")->addComponent<UIAlignList>();
  list->isDynamicAddItem = true;
  for (int i = 0; i < 4; ++i) {
    eng::ScreenPicture* p = addPicture(h.scene(), "Item" + std::to_string(i), {-40, -40, 80, 80});
    list->addItem(p->object().addComponent<UIAlignListItem>());
  }
  list->postAddItems();
  auto* swiper = h.scene().createObject("Swiper")->addComponent<UIAchievementsSwiper>();
  swiper->pager.swiperItems = {h.scene().createObject("P0"), h.scene().createObject("P1")};
  h.input().swipe(1, {300.0f, 240.0f}, {500.0f, 240.0f}, 6);
  h.step(20);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(list->itemPosition(i)));
  EXPECT_TRUE(std::isfinite(list->speed));
  EXPECT_TRUE(std::isfinite(swiper->pager.middlePos));
  EXPECT_TRUE(std::isfinite(swiper->pager.speedQueue.avarageValue));
}

}  // namespace
}  // namespace ui_test
