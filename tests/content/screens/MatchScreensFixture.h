#pragma once
// The match screens as the match scene builds them, over a match controller with both
// teams (bare players, no figures), a fresh data folder and a sound hook that records.
// The screen comes up at once; buttons are pressed with the mouse, keys with the keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/screens/MatchScreens.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDefine.h"
#include "game/match/MatchProgressStore.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/screens/match/MatchScreens.h"
#include "game/team/Team.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScreenCreator.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace screens_test {

using namespace game;

struct Sounds : SoundHook {
  std::vector<AudioName> played, stopped;
  std::vector<std::pair<AudioName, float>> volumes;
  void playSound(AudioName n) override { played.push_back(n); }
  void stopSound(AudioName n) override { stopped.push_back(n); }
  void setVolume(AudioName n, float v) override { volumes.emplace_back(n, v); }
  bool hasPlayed(AudioName n) const { return std::find(played.begin(), played.end(), n) != played.end(); }
};

class MatchScreensTest : public game::testing::SavedGameTest {
 protected:
  static constexpr int kScene = 1;

  void SetUp() override {
    SavedGameTest::SetUp();
    eng::Screen::setSize(800, 480);
    GlobalDefine::init();
    soundHook = std::make_unique<HookRegistration<SoundHook>>(sound);
    h = std::make_unique<eng::Harness>();
    h->loadScene(kScene, [this](eng::Scene& s) {
      auto* camera = s.createObject("MainCamera")->addComponent<eng::Camera>();
      set = content::ui::buildMatchScreens(s, camera);
      stadium = s.createObject("Stadium")->addComponent<Stadium>();
      stadium->progressStore = &progress;
    });
    stadium->createTeams();
    h->step();
    logMark_ = h->logLines().size();
  }
  void TearDown() override {
    h.reset();
    soundHook.reset();
    SavedGameTest::TearDown();
  }

  MatchScreens& screens() { return *set.screens; }
  UIController& ui() { return *set.controller; }
  // The screen made by a creator (null while it is not made).
  template <typename T>
  T* made(const eng::Ref<UIBase>& creator) {
    auto* c = dynamic_cast<UIScreenCreator*>(creator.get());
    return c ? dynamic_cast<T*>(c->screen()) : nullptr;
  }
  void showNow(UIBase* screen) {
    ui().changeUI(screen, UIChangeType::NULL_TYPE);
    h->step();
  }
  void fadeTo(UIBase* screen) {
    ui().changeUI(screen, UIChangeType::FADE);
    h->runUntil([&] { return !ui().isChangingUI; }, 200);
  }
  std::uint64_t next() const { return h->engine().framesRun() + 1; }
  // Down on the button's middle this frame, up the next.
  void click(const eng::Ref<MyButton>& button) {
    ASSERT_TRUE(button);
    const eng::Rect r = button->picture()->screenRect();
    h->input().mouseClick(next(), {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, 1);
    h->step(3);
  }
  void press(eng::Key key) {
    h->input().keyPress(next(), key, 1);
    h->step(3);
  }
  static bool shown(const eng::Ref<MyButton>& b) { return b && b->object().activeInHierarchy(); }
  static std::string text(const eng::Ref<MyText>& t) { return t ? t->getText() : std::string("<none>"); }
  // What was logged since the screens were built (bare players complain of their figures).
  std::vector<eng::LogLine> newLogLines() const {
    const auto& all = h->logLines();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(logMark_, all.size())), all.end()};
  }

  std::unique_ptr<eng::Harness> h;
  content::ui::MatchScreenSet set;
  Stadium* stadium = nullptr;
  MemoryMatchProgressStore progress;
  Sounds sound;
  std::unique_ptr<HookRegistration<SoundHook>> soundHook;

 private:
  std::size_t logMark_ = 0;
};

}  // namespace screens_test
