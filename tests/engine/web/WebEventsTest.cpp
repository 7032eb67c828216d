#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/web/CanvasSize.h"
#include "engine/backends/web/DomKeys.h"
#include "engine/backends/web/GamepadEdges.h"
#include "engine/backends/web/PauseWatch.h"
#include "engine/backends/web/StandardGamepad.h"

namespace {

using eng::InputEvent;
using eng::Key;

TEST(WebEvents, KeyboardCodesNameTheGamesKeys) {
  const std::pair<const char*, Key> codes[] = {
      {"KeyA", Key::A},          {"KeyZ", Key::Z},           {"KeyW", Key::W},         {"Digit0", Key::Alpha0},
      {"Digit9", Key::Alpha9},   {"F1", Key::F1},            {"F12", Key::F12},        {"Escape", Key::Escape},
      {"BrowserBack", Key::Escape}, {"Enter", Key::Return},  {"NumpadEnter", Key::Return}, {"Space", Key::Space},
      {"ArrowLeft", Key::Left},  {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},     {"ArrowDown", Key::Down},
      {"ShiftLeft", Key::LeftShift}, {"ControlLeft", Key::LeftControl},
      // Not ours, or not keys at all.
      {"F13", Key::Unknown},     {"F0", Key::Unknown},       {"F", Key::Unknown},      {"Keya", Key::Unknown},
      {"KeyAB", Key::Unknown},   {"Digit", Key::Unknown},    {"CapsLock", Key::Unknown}, {"", Key::Unknown}};
  for (const auto& [code, key] : codes) EXPECT_EQ(eng::web::keyFromDomCode(code), key) << code;
}

TEST(WebEvents, TheDrawingBufferFollowsThePageWithACappedDensity) {
  using eng::web::BufferSize;
  using eng::web::drawingBufferFor;
  EXPECT_EQ(drawingBufferFor(844, 390, 1.0), (BufferSize{844, 390}));
  EXPECT_EQ(drawingBufferFor(844, 390, 2.0), (BufferSize{1688, 780}));
  EXPECT_EQ(drawingBufferFor(844, 390, 3.0), (BufferSize{1688, 780})) << "ratio capped at 2";
  // A large screen at ratio 2 stays within 1920 x 1080 pixels, keeping its shape.
  const BufferSize big = drawingBufferFor(1920, 1080, 2.0);
  EXPECT_LE(big.width * big.height, 1920 * 1080 + 4000);
  EXPECT_NEAR(static_cast<double>(big.width) / big.height, 16.0 / 9.0, 0.01);
  // Before layout, or with nonsense from the page: never an empty buffer.
  EXPECT_EQ(drawingBufferFor(0, 0, 0.0), (BufferSize{1, 1}));
  EXPECT_EQ(drawingBufferFor(-5, 1e308 * 10, -1.0), (BufferSize{1, 1}));

  // Page points (origin top left) become engine pixels (origin bottom left).
  const BufferSize buffer{1688, 780};
  EXPECT_EQ(eng::web::canvasToPixels(0, 0, 844, 390, buffer), eng::Vec2(0, 780));
  EXPECT_EQ(eng::web::canvasToPixels(422, 390, 844, 390, buffer), eng::Vec2(844, 0));
}

TEST(WebEvents, GamepadSamplesBecomeKeyEdgesAndTheStrongestStick) {
  eng::web::GamepadEdges pads;
  std::vector<InputEvent> out;
  bool buttons[eng::web::GamepadEdges::kMaxButtons] = {};
  buttons[0] = true;  // South: Space
  pads.sample(0, buttons, 17, 0.1f, out);
  ASSERT_EQ(out.size(), 1u) << "a stick inside its dead zone sends nothing";
  EXPECT_EQ(out[0].type, InputEvent::Type::KeyDown);
  EXPECT_EQ(out[0].key, Key::Space);

  out.clear();
  pads.sample(0, buttons, 17, 0.1f, out);
  EXPECT_TRUE(out.empty()) << "a held button is pressed once";

  // A second pad pushes its stick further than the first.
  bool none[eng::web::GamepadEdges::kMaxButtons] = {};
  pads.sample(0, buttons, 17, 0.6f, out);
  pads.sample(1, none, 17, -1.0f, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::AxisHorizontal);
  EXPECT_NEAR(out[0].value, 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(out[1].value, -1.0f);

  // Pulled out: the first pad lets go of its button; the second's stick still counts.
  out.clear();
  pads.disconnect(0, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEvent::Type::KeyUp);
  EXPECT_EQ(out[0].key, Key::Space);
  out.clear();
  pads.disconnect(1, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FLOAT_EQ(out[0].value, 0.0f);

  // Stick presses and the home button press nothing; numbers past them neither.
  for (int i : {10, 11, 16, 17, -1}) EXPECT_FALSE(eng::web::padButtonFromStandardIndex(i)) << i;
  EXPECT_EQ(eng::web::padButtonFromStandardIndex(14), eng::PadButton::DpadLeft);
  EXPECT_EQ(eng::web::padButtonFromStandardIndex(6), eng::PadButton::LeftTrigger);
  EXPECT_EQ(eng::web::padButtonFromStandardIndex(7), eng::PadButton::RightTrigger);
}

TEST(WebEvents, TheGamePausesOnceWhileHiddenOrUpright) {
  eng::web::PauseWatch pause;
  std::vector<InputEvent> out;
  pause.setHidden(true, out);
  pause.setUpright(true, out);   // still paused: no second pause
  pause.setHidden(false, out);   // still upright: no resume yet
  pause.setUpright(false, out);
  pause.setUpright(false, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::Pause);
  EXPECT_EQ(out[0].value, 1.0f);
  EXPECT_EQ(out[1].value, 0.0f);
  EXPECT_FALSE(pause.paused());
}

}  // namespace
