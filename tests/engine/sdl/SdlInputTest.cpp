/*
 * Checks the translation of SDL input into engine events. Pure mappings are called directly with a
 * key, button or stick value. Window, mouse, touch and stick events go through a translator that
 * appends to a list, so the tests clear the list between cases and count what was added. The
 * trigger and right stick tests use an object that remembers earlier values, so there the order of
 * calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/sdl/SdlInput.h"

namespace {

using eng::InputEvent;
using eng::Key;
using eng::sdl::SurfaceSize;

// Several inputs may share a key, as Escape and the Android back button do, and inputs without a
// role must give Unknown.
TEST(SdlInput, KeysAndGamepadButtonsMapOntoTheGameKeys) {
  const std::pair<SDL_Keycode, Key> keys[] = {
      {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_w, Key::W}, {SDLK_q, Key::Q}, {SDLK_e, Key::E},
      {SDLK_a, Key::A}, {SDLK_d, Key::D}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down}, {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return}, {SDLK_z, Key::Z},
      {SDLK_0, Key::Alpha0}, {SDLK_9, Key::Alpha9}, {SDLK_F12, Key::F12}, {SDLK_CAPSLOCK, Key::Unknown}};
  for (const auto& [sdl, key] : keys) EXPECT_EQ(eng::sdl::keyFromSdl(sdl), key) << SDL_GetKeyName(sdl);

  const std::pair<Uint8, Key> buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, Key::Space}, {SDL_CONTROLLER_BUTTON_B, Key::Escape}, {SDL_CONTROLLER_BUTTON_X, Key::W},
      {SDL_CONTROLLER_BUTTON_Y, Key::Space}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Q},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::E}, {SDL_CONTROLLER_BUTTON_START, Key::Return},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_GUIDE, Key::Unknown}};
  for (const auto& [b, key] : buttons) EXPECT_EQ(eng::sdl::keyFromGamepadButton(b), key) << int(b);
}

TEST(SdlInput, StickHasADeadZoneAndReachesFullDeflection) {
  EXPECT_EQ(eng::sdl::stickValue(0), 0.0f);
  EXPECT_EQ(eng::sdl::stickValue(6000), 0.0f);  // inside the dead zone (0.18)
  // The range is lopsided, -32768 to 32767, yet both ends must reach exactly full deflection.
  EXPECT_FLOAT_EQ(eng::sdl::stickValue(32767), 1.0f);
  EXPECT_FLOAT_EQ(eng::sdl::stickValue(-32768), -1.0f);
  // What is left beyond the dead zone is stretched over the whole range: (0.5 - 0.2) / 0.8 =
  // 0.375. The output therefore grows from 0 at the zone's edge instead of jumping.
  EXPECT_NEAR(eng::sdl::stickValue(16384), (0.5f - 0.2f) / 0.8f, 1e-3f);
  EXPECT_LT(eng::sdl::stickValue(-16384), 0.0f);
}

TEST(SdlInput, EventsBecomeEngineEventsWithTheOriginAtTheBottomLeft) {
  // A window of 400 x 240 points drawn at 800 x 480 pixels.
  const SurfaceSize size{400, 240, 800, 480};
  std::vector<InputEvent> out;
  SDL_Event e{};

  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 40;
  eng::sdl::translateEvent(e, size, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEvent::Type::MouseDown);
  EXPECT_EQ(out[0].button, 0) << "the left button stands in for the finger";
  // Points are doubled to pixels, (100, 40) to (200, 80), and y is then flipped: 480 - 80 = 400.
  EXPECT_EQ(out[0].position, eng::Vec2(200, 480 - 80));

  out.clear();
  // SDL_Event is a union, so it is wiped before another kind of event is filled in; old bytes
  // would otherwise show up as fields of the new one.
  e = SDL_Event{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_q;
  eng::sdl::translateEvent(e, size, out);
  e.key.repeat = 1;  // auto-repeat is no new press
  eng::sdl::translateEvent(e, size, out);
  // Two events went in and one came out: the repeat was dropped.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEvent::Type::KeyDown);
  EXPECT_EQ(out[0].key, Key::Q);

  out.clear();
  e = SDL_Event{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window, not points: 0.25 * 800 = 200 across and
  // 0.25 * 480 = 120 down, which is 360 from the bottom.
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.25f;
  eng::sdl::translateEvent(e, size, out);
  e.type = SDL_FINGERUP;
  eng::sdl::translateEvent(e, size, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::TouchBegan);
  EXPECT_EQ(out[0].fingerId, 3);
  EXPECT_EQ(out[0].position, eng::Vec2(200, 360));
  EXPECT_EQ(out[1].type, InputEvent::Type::TouchEnded);

  out.clear();
  e = SDL_Event{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = -32768;
  eng::sdl::translateEvent(e, size, out);
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;  // only the horizontal stick is read
  eng::sdl::translateEvent(e, size, out);
  // The vertical axis still holds -32768 here, so a translator that ignored the axis number would
  // add a second event.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEvent::Type::AxisHorizontal);
  EXPECT_FLOAT_EQ(out[0].value, -1.0f);

  out.clear();
  e = SDL_Event{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  eng::sdl::translateEvent(e, size, out);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  eng::sdl::translateEvent(e, size, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::Focus);
  // One event type serves both directions: 0 for focus lost, 1 for focus gained.
  EXPECT_EQ(out[0].value, 0.0f);
  EXPECT_EQ(out[1].value, 1.0f);
}

}  // namespace

namespace {

// A trigger presses and releases at different points, so a finger resting near one of them does
// not make the key flutter. As fractions of the full pull: 0.43 does not press, 0.61 presses,
// easing to 0.40 still holds and 0.27 releases.
TEST(SdlInput, TriggersPressTheSpinKeysWithSomePlayAndTheRightStickFlicks) {
  eng::sdl::PadAxes pad;
  std::vector<InputEvent> out;
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 14000, out);  // less than half-way
  EXPECT_TRUE(out.empty());
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000, out);
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 13000, out);  // eased, still above a third
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEvent::Type::KeyDown);
  EXPECT_EQ(out[0].key, Key::Z);
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 9000, out);
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].type, InputEvent::Type::KeyUp);
  EXPECT_EQ(out[2].key, Key::C);
  // Lets go of what is still held: the right trigger's key gets its KeyUp, while the left one,
  // already up, sends nothing more.
  pad.release(out);  // unplugged while pulled
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[3].type, InputEvent::Type::KeyUp);
  EXPECT_EQ(out[3].key, Key::C);

  out.clear();
  const SurfaceSize size{800, 480, 800, 480};
  // SDL counts a stick pushed up as negative, while the engine's y grows upwards, so the sign must
  // turn.
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, -32768, out);  // pushed up
  // The held stick becomes a drag spread over frames: the first frame puts the pointer down, the
  // second moves it.
  pad.endFrame(size, out);
  pad.endFrame(size, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::MouseDown);
  EXPECT_EQ(out[1].type, InputEvent::Type::MouseMove);
  EXPECT_GT(out[1].position.y, out[0].position.y);  // up the screen
}

}  // namespace
