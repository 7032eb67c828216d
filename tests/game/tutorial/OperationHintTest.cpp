/*
 * Drives OperationHint in a headless scene and checks how each hint starts, runs and ends. The
 * fixture wires button screens, a camera and the hint component together; the tests then call
 * playerHint, step frames at 60 to the second, and look at isPlaying, the clips and the props.
 * Button hints animate clips already on the buttons, while the steer and flick hints make a prop
 * from a prefab, which has to be registered before the hint is played.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/backends/headless/Harness.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/screens/match/UIPlaying.h"
#include "game/screens/match/UISnap.h"
#include "game/tutorial/OperationHint.h"
#include "game/ui/MyButton.h"
#include "tests/support/FreshProcess.h"

namespace {

using namespace game;

// A prop the way the content makes it: an object with a clip of `length` seconds.
eng::PrefabBuilder prop(const char* name, float length) {
  // The builder keeps the name pointer, not a copy of the text, so the text must outlive the
  // registered prefab; the string literals passed here do.
  return [=](eng::Scene& scene, eng::Object* parent) {
    eng::Object* o = scene.createObject(name, parent);
    o->transform().setLocalPosition({0.0f, -0.3f, 1.3f});
    o->addComponent<eng::Animation>()->addClip(std::make_shared<eng::AnimationClip>("play", length));
    return o;
  };
}

class OperationHintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Just the phone is registered here. The finger is left out because one test registers it
    // itself and another depends on its absence.
    h.engine().resources().registerPrefab(OperationHint::PHONE_RESOURCE, prop("phone", 4.0f));
    h.loadScene(0, [this](eng::Scene& s) {
      camera = s.createObject("MainCamera")->addComponent<eng::Camera>();
      eng::Object* screens = s.createObject("Screens");
      playing = s.createObject("UIPlaying", screens)->addComponent<UIPlaying>();
      snap = s.createObject("UISnap", screens)->addComponent<UISnap>();
      playing->btJukeLeft = button(*screens, "JukeLeft");
      playing->btJukeRight = button(*screens, "JukeRight");
      playing->btSpinLeft = button(*screens, "SpinLeft");
      playing->btSpinRight = button(*screens, "SpinRight");
      playing->btTackle = button(*screens, "Tackle");
      snap->btChangeLeft = button(*screens, "ChangeLeft");
      snap->btChangeRight = button(*screens, "ChangeRight");
      hints = s.createObject("OperationHint")->addComponent<OperationHint>();
      hints->uiPlaying = playing;
      hints->uiSnap = snap;
      hints->mainCamera = camera;
    });
    h.step();
  }

  MyButton* button(eng::Object& parent, const char* name) {
    eng::Object* o = parent.scene().createObject(name, &parent);
    o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    o->addComponent<eng::ScreenPicture>()->pixelInset = {-40, -40, 80, 80};
    // One pulse lasts 0.8 s, or 48 frames, with its peak of 0.03 at frame 24, and it repeats until
    // something stops it.
    auto pulse = std::make_shared<eng::AnimationClip>(OperationHint::ATTENTION_CLIP, 0.8f, eng::WrapMode::Loop);
    pulse->track("").scale.add(0.0f, {0.0f, 0.0f, 1.0f}).add(0.4f, {0.03f, 0.03f, 1.0f}).add(0.8f, {0.0f, 0.0f, 1.0f});
    o->addComponent<eng::Animation>()->addClip(pulse);
    return o->addComponent<MyButton>();
  }
  static bool pulsing(const eng::Ref<MyButton>& b) { return b->object().getComponent<eng::Animation>()->isPlaying(OperationHint::ATTENTION_CLIP); }

  // Members are destroyed in reverse order, so the harness goes before fresh does. The raw
  // pointers below are filled by the load callback in SetUp and own nothing.
  game::testing::FreshProcess fresh;
  eng::Harness h;
  eng::Camera* camera = nullptr;
  UIPlaying* playing = nullptr;
  UISnap* snap = nullptr;
  OperationHint* hints = nullptr;
};

TEST_F(OperationHintTest, EachButtonHintPulsesItsOwnButtonsUntilStoppedAndLeavesThemTheirSize) {
  struct Case {
    OperationHintType hint;
    std::vector<eng::Ref<MyButton>> pulsed;
  };
  const Case cases[] = {{OperationHintType::JUKE, {playing->btJukeLeft, playing->btJukeRight}},
                        {OperationHintType::SPIN, {playing->btSpinLeft, playing->btSpinRight}},
                        {OperationHintType::TACKLE, {playing->btTackle}},
                        {OperationHintType::CHANGE_FORMATION, {snap->btChangeLeft, snap->btChangeRight}}};
  for (const Case& c : cases) {
    hints->playerHint(c.hint);
    EXPECT_TRUE(hints->isPlaying(c.hint));
    int pulsingNow = 0;
    // All seven buttons are counted, so a hint that also pulsed a foreign button, or a pulse left
    // over from an earlier case, would give too high a number, such as 3 instead of 2 for JUKE.
    for (auto* b : {&playing->btJukeLeft, &playing->btJukeRight, &playing->btSpinLeft, &playing->btSpinRight, &playing->btTackle,
                    &snap->btChangeLeft, &snap->btChangeRight})
      pulsingNow += pulsing(*b) ? 1 : 0;
    EXPECT_EQ(pulsingNow, static_cast<int>(c.pulsed.size())) << static_cast<int>(c.hint);
    // Twenty frames are 0.33 s, short of the peak at 0.4 s, so the scale is above zero. After 48
    // frames the pulse would be back at zero and the next check would fail.
    h.step(20);
    EXPECT_GT(c.pulsed.front()->transform().localScale().x, 0.0f);
    hints->stopHint(c.hint);
    EXPECT_FALSE(hints->isPlaying(c.hint));
    for (const auto& b : c.pulsed) {
      EXPECT_FALSE(pulsing(b));
      EXPECT_EQ(b->transform().localScale(), eng::Vec3(0.0f, 0.0f, 1.0f));
    }
  }
}

TEST_F(OperationHintTest, ThePhoneIsMadeInFrontOfTheCameraOnceAPlayAndStopsItselfWhenItsTiltsAreDone) {
  hints->playerHint(OperationHintType::STEER);
  eng::Object* phone = hints->ojPhone.get();
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(phone->transform().parent(), &camera->transform());
  EXPECT_EQ(phone->transform().localPosition(), eng::Vec3(0.0f, -0.3f, 1.3f)) << "where the resource puts it";
  hints->playerHint(OperationHintType::STEER);
  EXPECT_EQ(hints->ojPhone.get(), phone) << "asking again while it plays changes nothing";

  // The phone's clip lasts 4 s, which is 240 frames, and two more are run so that the hint and its
  // prop are gone. The raw phone pointer must not be followed after this.
  h.step(4 * 60 + 2);
  EXPECT_FALSE(hints->isPlaying(OperationHintType::STEER));
  EXPECT_FALSE(hints->ojPhone) << "thrown away with its hint";
  hints->playerHint(OperationHintType::STEER);
  EXPECT_TRUE(hints->ojPhone) << "and made again next time";
}

TEST_F(OperationHintTest, TheFingerFlicksUnderTheHintUntilStopped) {
  h.engine().resources().registerPrefab(OperationHint::FINGER_RESOURCE, prop("finger", 1.0f));
  hints->playerHint(OperationHintType::FLICK);
  ASSERT_TRUE(hints->ojFinger);
  EXPECT_EQ(hints->ojFinger->transform().parent(), &hints->transform());
  // Two seconds are twice the length of the finger's clip, so a hint that ended with its clip
  // would be caught here.
  h.step(120);
  EXPECT_TRUE(hints->isPlaying(OperationHintType::FLICK)) << "only the phone stops by itself";
  hints->stopAll();
  EXPECT_FALSE(hints->isPlaying(OperationHintType::FLICK));
  h.step();
  EXPECT_FALSE(hints->ojFinger);
}

TEST_F(OperationHintTest, AMissingPropIsReportedAndHintsOutsideTheSixAreNotPlaying) {
  hints->playerHint(OperationHintType::FLICK);
  bool warned = false;
  for (const auto& line : h.logLines()) warned = warned || line.text.find("\"finger\" is missing") != std::string::npos;
  EXPECT_TRUE(warned);
  // The values 6 and -1 sit just outside the valid range on either side, and both must read as not
  // playing.
  EXPECT_FALSE(hints->isPlaying(static_cast<OperationHintType>(6)));
  EXPECT_FALSE(hints->isPlaying(static_cast<OperationHintType>(-1)));
  // These two calls have no expectation after them: the test passes if they return normally.
  hints->playerHint(static_cast<OperationHintType>(9));
  hints->stopHint(static_cast<OperationHintType>(9));
}

}  // namespace
