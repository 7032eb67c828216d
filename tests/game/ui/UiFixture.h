#pragma once
// A scene with a screen controller built the way the content builds it, minus the
// artwork: a background, a curtain on its own object, both header bars with their texts
// and pictures. Screens are stand-ins that record what the controller asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/input/InputTypes.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDefine.h"
#include "game/host/GameController.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIChangeEvenBase.h"
#include "game/ui/UIController.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIHeadVS.h"
#include "tests/support/FreshProcess.h"

namespace ui_test {

using namespace game;

struct FakeScreen : UIBase {
  BackgroundType background = BackgroundType::STADIUM;
  UIHeadType head = UIHeadType::COIN;
  HeadTitleType title = HeadTitleType::GAME_NAME;
  bool shown = false;
  bool buttonsOn = true;
  int shows = 0;
  int hides = 0;

  void show() override {
    shown = true;
    ++shows;
  }
  void hide() override {
    shown = false;
    ++hides;
  }
  void enableButtons() override { buttonsOn = true; }
  void disableButtons() override { buttonsOn = false; }
  bool isShowing() const override { return shown; }
  BackgroundType getBackgroundType() const override { return background; }
  UIHeadType getHeadType() const override { return head; }
  HeadTitleType getHeadTitleType() const override { return title; }
};

struct RecordingListener : UIChangeEvenBase {
  std::vector<std::string> calls;
  void onChangeEnter() override { calls.push_back("enter"); }
  void onChangeHalf() override { calls.push_back("half"); }
  void onChangeExit() override { calls.push_back("exit"); }
};

struct RecordingSound : SoundHook {
  std::vector<AudioName> played;
  void playSound(AudioName name) override { played.push_back(name); }
};

inline MyText* addText(eng::Object& parent, const std::string& name) {
  eng::Object* o = parent.scene().createObject(name, &parent);
  o->addComponent<eng::ScreenText>();
  return o->addComponent<MyText>();
}

inline eng::ScreenPicture* addPicture(eng::Scene& scene, const std::string& name, eng::Rect inset, eng::Object* parent = nullptr) {
  eng::Object* o = scene.createObject(name, parent);
  o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
  auto* p = o->addComponent<eng::ScreenPicture>();
  p->texture = eng::Texture::solid({1, 1, 1, 1}, name);
  p->pixelInset = inset;
  return p;
}

// A touch screen of the design size; pixels as the backend delivers them.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::setSize(800, 480);
    GlobalDefine::init();
  }

  void useTouch(bool touch = true) { h.engine().input().setTouchSupported(touch); }
  void touch(std::uint64_t frame, eng::InputEvent::Type type, eng::Vec2 at, int finger = 0) {
    h.input().at(frame, eng::InputEvent::touch(type, finger, at));
  }
  std::uint64_t frame() { return h.engine().framesRun(); }
  // Frame number (counted from 1) of the next frame the engine runs.
  std::uint64_t next(std::uint64_t after = 1) { return frame() + after; }

  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  RecordingSound sound;
  HookRegistration<SoundHook> soundHook{sound};
  // Last, so the scene dies while the hooks it uses are still there.
  eng::Harness h;
};

// The controller scene: the background, the curtain on its own object, both headers.
class ScreenControllerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    h.loadScene(0, [this](eng::Scene& s) {
      eng::Object* root = s.createObject("UIController");
      halfBlack = eng::Texture::solid({0, 0, 0, 0.5f}, "halfBlack");
      stadiumTexture = eng::Texture::solid({0.2f, 0.5f, 0.2f, 1}, "stadium");
      curtainTexture = eng::Texture::solid({0, 0, 0, 1}, "curtain");
      ui = root->addComponent<UIController>();
      ui->backgroudTextures = {halfBlack, stadiumTexture};
      ui->background = addPicture(s, "Background", {0, 0, 800, 480});
      eng::Object* curtainLayer = s.createObject("CurtainLayer");
      ui->curtain = addPicture(s, "Curtain", {0, 0, 800, 480}, curtainLayer);
      ui->curtain->texture = curtainTexture;
      ui->curtainCameraObject = curtainLayer;
      curtainLayer->setActive(false);

      eng::Object* coinObject = s.createObject("UIHeadCoin");
      coin = coinObject->addComponent<UIHeadCoin>();
      coin->txtLevel = addText(*coinObject, "Level");
      coin->txtCoins = addText(*coinObject, "Coins");
      coin->imgLevel = addPicture(s, "LevelBar", {0, 0, 113, 25}, coinObject);
      for (int i = 0; i < HEAD_TITLE_TYPE_COUNT; ++i)
        coin->ojTitles[static_cast<std::size_t>(i)] = s.createObject("Title" + std::to_string(i), coinObject);
      ui->uiHeadCoin = coin;

      eng::Object* vsObject = s.createObject("UIHeadVS");
      vs = vsObject->addComponent<UIHeadVS>();
      vs->txtDown = addText(*vsObject, "Down");
      vs->txtUserScore = addText(*vsObject, "UserScore");
      vs->txtOpponentScore = addText(*vsObject, "OpponentScore");
      vs->imgUserAddScore = addPicture(s, "UserAddScore", {0, 0, 40, 40}, vsObject);
      vs->imgOpponentAddScore = addPicture(s, "OpponentAddScore", {0, 0, 40, 40}, vsObject);
      for (int i = 0; i < 4; ++i) vs->textureAddScoreNums[static_cast<std::size_t>(i)] = eng::Texture::solid({1, 1, 1, 1}, "+" + std::to_string(i));
      ui->uiHeadVS = vs;

      a = s.createObject("A")->addComponent<FakeScreen>();
      b = s.createObject("B")->addComponent<FakeScreen>();
      c = s.createObject("C")->addComponent<FakeScreen>();
    });
    h.step();
    ui->registerEventListener(&listener);
  }

  // Runs frames until no switch runs; the number of frames it took.
  int finishSwitch(int maxFrames = 600) {
    int n = 0;
    while (ui->isChangingUI && n < maxFrames) {
      h.step();
      ++n;
    }
    return n;
  }

  UIController* ui = nullptr;
  UIHeadCoin* coin = nullptr;
  UIHeadVS* vs = nullptr;
  FakeScreen* a = nullptr;
  FakeScreen* b = nullptr;
  FakeScreen* c = nullptr;
  RecordingListener listener;
  std::shared_ptr<eng::Texture> halfBlack, stadiumTexture, curtainTexture;
};

}  // namespace ui_test
