/*
 * Supplies the TipsTest fixture, which puts a ToolTips display into a headless scene and records
 * what it sends out. SetUp builds and wires the scene, then runs one frame. Messages reach
 * HeardMessages through the Stadium, and sounds reach TipsSound through the registered hook, so a
 * test can show a tip, step frames and compare the recordings with the display's state.
 */
#pragma once
// The tips display with one picture tip (the touchdown), the count-down, the banner and the
// operation box, each with the clip the display plays, over a match controller that records
// the messages it hears.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Screen.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/host/GameController.h"
#include "game/core/GlobalDefine.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/tutorial/ToolTips.h"
#include "game/ui/MyText.h"
#include "tests/support/FreshProcess.h"

namespace tips_test {

using namespace game;

struct HeardMessages : TutorialListener {
  std::vector<MessageType> heard;
  bool isTutorialRunning() const override { return true; }
  void handleMessage(const Telegram& t) override { heard.push_back(t.message); }
  // Counts over the whole test, since heard is not cleared between steps; a second count-down
  // therefore brings the total to 2.
  int count(MessageType m) const { return static_cast<int>(std::count(heard.begin(), heard.end(), m)); }
};

struct TipsSound : SoundHook {
  std::vector<AudioName> played;
  void playSound(AudioName name) override { played.push_back(name); }
};

inline MyText* addText(eng::Object& parent, const char* name) {
  eng::Object* o = parent.scene().createObject(name, &parent);
  o->addComponent<eng::ScreenText>();
  auto* t = o->addComponent<MyText>();
  t->isSetColor = true;
  return t;
}

// The clip has a name and a length but no tracks, so it supplies timing and changes nothing on the
// object.
inline eng::Animation* addAnimated(eng::Object& parent, const char* name, const char* clip, float length) {
  eng::Object* o = parent.scene().createObject(name, &parent);
  auto* a = o->addComponent<eng::Animation>();
  a->addClip(std::make_shared<eng::AnimationClip>(clip, length));
  return a;
}

class TipsTest : public ::testing::Test {
 protected:
  static constexpr float kPicture = 1.8f;
  static constexpr float kBanner = 2.6f;

  void SetUp() override {
    eng::Screen::setSize(800, 480);
    GlobalDefine::init();
    h.loadScene(0, [this](eng::Scene& s) {
      stadium = s.createObject("Stadium")->addComponent<Stadium>();
      stadium->tutorial = &messages;
      eng::Object* root = s.createObject("ToolTips");
      tips = root->addComponent<ToolTips>();
      // Slots are indexed by tip type, and just three are filled. Ask clipOf for these alone, as
      // it dereferences the slot and the clip state without a check.
      tips->allImgAnimations[toInt(TipType::IMG_TOUCH_DOWN)] = addAnimated(*root, "TouchDown", ToolTips::IMG_CLIP, kPicture);
      tips->allImgAnimations[toInt(TipType::IMG_PERFECT_JUKE)] = addAnimated(*root, "PerfectJuke", ToolTips::IMG_CLIP, kPicture);
      tips->allImgAnimations[toInt(TipType::IMG_COUNT_DOWN)] = addAnimated(*root, "CountDown", ToolTips::IMG_CLIP, 4.0f);
      tips->animTopInfo = addAnimated(*root, "TopInfo", ToolTips::TOP_CLIP, kBanner);
      tips->txtTopInfo = addText(tips->animTopInfo->object(), "TopText");
      eng::Object* box = s.createObject("Op", root);
      tips->ojOp = box;
      tips->txtOp = addText(*box, "OpText");
      tips->imgOpBack = box->addComponent<eng::ScreenPicture>();
      tips->imgOpBack->pixelInset = {-200, -30, 400, 60};
    });
    h.step();
  }
  // Runs while the fixture's members still exist, so the Stadium can be written to, and it cuts
  // the link to the listener before the scene is taken down.
  void TearDown() override { stadium->tutorial = nullptr; }

  float opText() const { return tips->txtOp->fontColor.w; }
  float opBack() const { return tips->imgOpBack->colour.w; }
  const eng::AnimationState& clipOf(TipType t, const char* clip) const { return *tips->allImgAnimations[toInt(t)]->state(clip); }

  game::testing::FreshProcess fresh;
  // The order matters: sound must exist before soundHook takes a reference to it, and both outlive
  // the harness, which is declared later and so destroyed earlier.
  TipsSound sound;
  HookRegistration<SoundHook> soundHook{sound};
  HeardMessages messages;
  eng::Harness h;
  Stadium* stadium = nullptr;
  ToolTips* tips = nullptr;
};

}  // namespace tips_test
