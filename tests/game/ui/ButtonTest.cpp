/*
 * Checks how MyButton turns touches, mouse input and keys into a press, a click and a look, and
 * how MyButtonContainer passes its button's state on to its children. Input events are queued for
 * coming frames and take effect when the harness steps through them; tests then read isPress,
 * isClick and state. Both flags stay set after a finished click, so tests that go through several
 * gestures reset them in between.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/ui/MyButtonContainer.h"
#include "tests/game/ui/UiFixture.h"

namespace ui_test {
namespace {

using Type = eng::InputEvent::Type;

// The button covers x from 350 to 450 and y from 215 to 265 on the 800 x 480 screen, so the first
// two points hit it and the third misses.
constexpr eng::Vec2 kInside{400.0f, 240.0f};
constexpr eng::Vec2 kInsideToo{440.0f, 260.0f};
constexpr eng::Vec2 kOutside{100.0f, 100.0f};

// A 100 x 50 button in the middle of the screen, on a touch screen.
class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    useTouch();
    h.loadScene(0, [this](eng::Scene& s) {
      eng::ScreenPicture* p = addPicture(s, "Button", {-50, -25, 100, 50});
      // The position is a fraction of the screen and picks the anchor, (400, 240) here; the
      // picture's pixel rectangle is laid around it.
      p->object().transform().setLocalPosition({0.5f, 0.5f, 1.0f});
      normal = p->texture;
      pressed = eng::Texture::solid({0, 0, 1, 1}, "pressed");
      button = p->object().addComponent<MyButton>();
      button->activatedTexture = pressed;
      button->offset = 4.0f;
    });
    h.step();
  }
  // A finger down at the first point, through the others, lifted at the last.
  void drag(const std::vector<eng::Vec2>& path, Type end = Type::TouchEnded) {
    // Each event gets a frame of its own, and f ends as the frame of the last one, which is how
    // far the harness steps. A path of three points takes four frames: began, two moves, and the
    // end at the last point again. A path of one point is a plain tap over two frames.
    std::uint64_t f = next();
    touch(f, Type::TouchBegan, path.front());
    for (std::size_t i = 1; i < path.size(); ++i) touch(++f, Type::TouchMoved, path[i]);
    touch(++f, end, path.back());
    h.step(f - frame());
  }
  MyButton* button = nullptr;
  std::shared_ptr<eng::Texture> normal, pressed;
};

TEST_F(ButtonTest, AClickNeedsThePressAndTheReleaseInside) {
  struct Case {
    std::vector<eng::Vec2> path;
    bool clicks;
  };
  const std::vector<Case> cases{
      {{kInside}, true},
      {{kInside, kInsideToo}, true},
      {{kOutside, kInside}, false},
      {{kInside, kOutside}, false},
      {{kInside, kOutside, kInside}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // isClick stays true after a click, so without this reset the clicks of the first two cases
    // would make the third one fail.
    button->isClick = button->isPress = false;
    drag(cases[i].path);
    EXPECT_EQ(button->isClick, cases[i].clicks) << "path " << i;
    EXPECT_EQ(button->state, ButtonState::Normal) << "path " << i;
  }
}

TEST_F(ButtonTest, PressedLooksPressedPlaysItsSoundAndComesBack) {
  touch(next(), Type::TouchBegan, kInside);
  h.step();
  EXPECT_TRUE(button->isPress);
  EXPECT_EQ(button->state, ButtonState::Actived);
  EXPECT_EQ(button->picture()->texture, pressed);
  EXPECT_FLOAT_EQ(button->picture()->pixelInset.y, -25.0f + 4.0f) << "the pressed picture sits a little higher";
  EXPECT_EQ(sound.played, (std::vector<AudioName>{AudioName::BUTTON_PRESS}));
  touch(next(), Type::TouchMoved, kOutside);
  h.step();
  EXPECT_EQ(button->state, ButtonState::Normal);
  EXPECT_EQ(button->picture()->texture, normal);
  EXPECT_FLOAT_EQ(button->picture()->pixelInset.y, -25.0f);
  touch(next(), Type::TouchEnded, kOutside);
  h.step();
  EXPECT_FALSE(button->isClick);
}

TEST_F(ButtonTest, ADisabledButtonNeverClicksAndDisablingDropsAPendingClick) {
  drag({kInside});
  ASSERT_TRUE(button->isClick);
  button->setState(ButtonState::Disable);
  EXPECT_FALSE(button->isClick);
  EXPECT_FALSE(button->isPress);
  drag({kInside});
  EXPECT_FALSE(button->isClick);
  EXPECT_FALSE(button->isPress);

  // Disabled in the middle of a press: enabling it again before the release gives no click.
  button->setState(ButtonState::Normal);
  touch(next(), Type::TouchBegan, kInside);
  h.step();
  button->setState(ButtonState::Disable);
  button->setState(ButtonState::Normal);
  touch(next(), Type::TouchEnded, kInside);
  h.step();
  EXPECT_FALSE(button->isClick);
}

TEST_F(ButtonTest, FingerCountsDecideWhichFingerIfAnyIsFollowed) {
  // Three fingers: nothing reacts.
  const std::uint64_t f = next();
  touch(f, Type::TouchBegan, kInside, 0);
  touch(f, Type::TouchBegan, kInside, 1);
  touch(f, Type::TouchBegan, kInside, 2);
  h.step();
  EXPECT_FALSE(button->isPress);
  EXPECT_EQ(button->state, ButtonState::Normal);
  for (int finger : {0, 1, 2}) touch(next(), Type::TouchEnded, kInside, finger);
  h.step(2);
  EXPECT_FALSE(button->isClick);

  // Two fingers: only a two-finger button follows, and it follows the second.
  auto twoFingers = [&](eng::Vec2 first, eng::Vec2 second) {
    button->isPress = button->isClick = false;
    const std::uint64_t g = next();
    touch(g, Type::TouchBegan, first, 0);
    touch(g, Type::TouchBegan, second, 1);
    h.step();
    // Read while both fingers are still down; the lifts follow so that the next call starts with
    // no touches.
    const bool pressedNow = button->isPress;
    touch(next(), Type::TouchEnded, first, 0);
    touch(next(), Type::TouchEnded, second, 1);
    h.step(2);
    return pressedNow;
  };
  EXPECT_FALSE(twoFingers(kOutside, kInside));
  button->isTwoTouch = true;
  EXPECT_TRUE(twoFingers(kOutside, kInside));
  EXPECT_FALSE(twoFingers(kInside, kOutside));
}

TEST_F(ButtonTest, ACancelledTouchDoesNotClick) {
  drag({kInside}, Type::TouchCanceled);
  EXPECT_FALSE(button->isClick);
  EXPECT_EQ(button->state, ButtonState::Normal);
}

TEST_F(ButtonTest, NothingReactsWhileScreensSwitchOrTheButtonIgnoresInput) {
  auto* controller = h.scene().createObject("UIController")->addComponent<UIController>();
  controller->isChangingUI = true;
  drag({kInside});
  EXPECT_FALSE(button->isPress);
  controller->isChangingUI = false;
  button->isIgnoreInput = true;
  drag({kInside});
  EXPECT_FALSE(button->isPress);
  button->isIgnoreInput = false;
  drag({kInside});
  EXPECT_TRUE(button->isClick);
}

TEST_F(ButtonTest, ItsKeysPressAndClickItLikeAFingerButNotWhileItCannotTakeInput) {
  button->hotKeys = {eng::Key::Return, eng::Key::Space};
  auto key = [&](eng::Key k, bool down) {
    // Each call queues one key event and runs a single frame, so a key stays down across calls
    // until it is released explicitly.
    h.input().at(next(), down ? eng::InputEvent::keyDown(k) : eng::InputEvent::keyUp(k));
    h.step();
  };
  key(eng::Key::Space, true);
  EXPECT_TRUE(button->isPress);
  EXPECT_EQ(button->state, ButtonState::Actived);
  EXPECT_FALSE(button->isClick);
  key(eng::Key::Space, false);
  EXPECT_TRUE(button->isClick);
  EXPECT_EQ(button->state, ButtonState::Normal);

  // A key held while the screens switch is dropped: no click when it comes up after.
  button->isClick = button->isPress = false;
  auto* controller = h.scene().createObject("UIController")->addComponent<UIController>();
  key(eng::Key::Return, true);
  controller->isChangingUI = true;
  // The key is still down in this frame. The button has to let go of it now, because the release
  // below comes when the switch is over and would otherwise count as a click.
  h.step();
  EXPECT_EQ(button->state, ButtonState::Normal);
  controller->isChangingUI = false;
  key(eng::Key::Return, false);
  EXPECT_FALSE(button->isClick);

  button->setState(ButtonState::Disable);
  key(eng::Key::Return, true);
  key(eng::Key::Return, false);
  EXPECT_FALSE(button->isPress);
  EXPECT_FALSE(button->isClick);
  EXPECT_EQ(button->state, ButtonState::Disable);
}

TEST_F(ButtonTest, OffTouchScreensTheMouseIsTheFinger) {
  useTouch(false);
  h.input().mouseClick(next(), kInside, 3);
  h.step(4);
  EXPECT_TRUE(button->isPress);
  EXPECT_TRUE(button->isClick);
  button->isClick = false;
  const std::uint64_t f = next();
  h.input().at(f, eng::InputEvent::mouseDown(0, kOutside));
  h.input().at(f + 1, eng::InputEvent::mouseMove(kInside));
  h.input().at(f + 2, eng::InputEvent::mouseUp(0, kInside));
  h.step(3);
  EXPECT_FALSE(button->isClick);
}

TEST_F(ButtonTest, TheHitTestUsesThePixelRectangleAndARenderCamerasWindow) {
  EXPECT_TRUE(button->isPosIn({350.0f, 215.0f}, nullptr)) << "edges count";
  EXPECT_TRUE(button->isPosIn({450.0f, 265.0f}, nullptr));
  EXPECT_FALSE(button->isPosIn({451.0f, 240.0f}, nullptr));

  auto* camera = h.scene().createObject("ListCamera")->addComponent<eng::Camera>();
  // The window is the right half, x from 400 to 800, so the anchor at 0.5 lands at 600 and the
  // button covers 550 to 650. The point at 400 that hits without a camera now misses.
  camera->viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_TRUE(button->isPosIn({600.0f, 240.0f}, camera)) << "the anchor lands in the camera's window";
  EXPECT_FALSE(button->isPosIn(kInside, camera));
  button->transform().setLocalPosition({1.2f, 0.5f, 1.0f});
  EXPECT_FALSE(button->isPosIn({1000.0f, 240.0f}, camera)) << "an anchor outside its window never hits";

  // A mirrored rectangle hits the same pixels.
  button->transform().setLocalPosition({0.5f, 0.5f, 1.0f});
  // Negative sizes run back from the far corner: x from 450 to 350 and y from 265 to 215, the same
  // area as before.
  button->picture()->pixelInset = {50, 25, -100, -50};
  EXPECT_TRUE(button->isPosIn(kInside, nullptr));
}

TEST(ButtonLayout, TheRectangleIsScaledFromTheDesignScreenOnce) {
  eng::Harness h;
  eng::Screen::setSize(1600, 960);
  GlobalDefine::init();
  eng::ScreenPicture* p = addPicture(h.scene(), "Wide", {-50, -25, 100, 50});
  auto* b = p->object().addComponent<MyButton>();
  b->offset = 4.0f;
  b->init();
  // The second call must leave the rectangle alone. At twice the design size -50 becomes -100 and
  // 100 becomes 200; scaling again would give -200 and 400.
  b->init();
  EXPECT_EQ(p->pixelInset, (eng::Rect{-100, -50, 200, 100}));
  EXPECT_EQ(b->normalPixelInset, p->pixelInset);
  // The offset is added after scaling and is not scaled itself: -50 + 4 = -46.
  EXPECT_EQ(b->activatedPixelInset, (eng::Rect{-100, -46, 200, 100}));
  // The screen size and the values from init outlast this test's objects, so the usual 800 x 480
  // is put back for tests that run later in the same process.
  eng::Screen::setSize(800, 480);
  GlobalDefine::init();
}

TEST_F(ButtonTest, AContainersChildrenFollowItsButton) {
  eng::Object* box = h.scene().createObject("Box");
  eng::ScreenPicture* plate = addPicture(h.scene(), "Plate", {-50, -25, 100, 50}, box);
  plate->object().transform().setLocalPosition({0.5f, 0.5f, 0.0f});
  eng::ScreenPicture* icon = addPicture(h.scene(), "Icon", {-10, -10, 20, 20}, box);
  icon->object().transform().setLocalPosition({0.5f, 0.5f, 0.1f});
  auto* b = plate->object().addComponent<MyButton>();
  b->activedType = ButtonActivedType::Extend;
  auto* container = box->addComponent<MyButtonContainer>();
  h.step();
  ASSERT_EQ(container->btMain.get(), b);
  // The plate that carries the button counts as a child too, next to the icon.
  EXPECT_EQ(container->childrenObject.size(), 2u);
  b->setState(ButtonState::Actived);
  // With Extend, the pressed state takes the icon's x scale from 0 to 0.01 and leaves z at 1;
  // going back to Normal undoes it.
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.01f);
  EXPECT_FLOAT_EQ(icon->transform().localScale().z, 1.0f) << "depth spacing kept";
  b->setState(ButtonState::Normal);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.0f);
  // Hiding the box (a screen going away) is no disabled button: the children keep their look.
  const eng::Vec4 tint = icon->colour;
  box->setActive(false);
  box->setActive(true);
  EXPECT_EQ(icon->colour, tint);
  b->setState(ButtonState::Disable);
  EXPECT_EQ(icon->colour, b->activedColor.toTint());
  // The click is set on the button and read through the container, then cleared through the
  // container and read on the button, so both must work on one flag.
  b->isClick = true;
  EXPECT_TRUE(container->isClick());
  container->setClick(false);
  EXPECT_FALSE(b->isClick);
}

}  // namespace
}  // namespace ui_test
