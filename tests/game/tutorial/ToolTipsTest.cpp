/*
 * Checks the tips display through the TipsTest fixture: how long each kind of tip shows, how it
 * fades, what replaces or hides it, and what it reports. A test typically calls showTip, steps
 * frames at 60 to the second and compares text, alpha, clip time or recorded messages. A finished
 * tip can stay in currentPlayingTips until a later frame removes it, which is why some tests step
 * once more before they look at the list.
 */
#include <gtest/gtest.h>

#include "tests/game/tutorial/TipsFixture.h"

namespace tips_test {
namespace {

TEST_F(TipsTest, AnOperationTipFadesInStaysAndFadesOutInThreeSecondsUnderAFaintBox) {
  tips->showTip(TipType::OP_TAP_TO_START);
  EXPECT_EQ(tips->txtOp->getText(), "Tap the screen to start");
  EXPECT_TRUE(tips->ojOp->activeSelf());
  float highestBack = 0.0f, highestText = 0.0f;
  int frames = 0;
  // The cap of 600 frames ends the loop if the tip does not finish, and the duration check below
  // then fails with 10 s instead of 3.
  while (tips->isPlaying(TipType::OP_TAP_TO_START) && frames < 600) {
    h.step();
    ++frames;
    highestBack = std::max(highestBack, opBack());
    highestText = std::max(highestText, opText());
    if (frames == 15) {
      EXPECT_NEAR(opText(), 0.5f, 0.05f) << "half faded in after a quarter second";
    }
  }
  EXPECT_NEAR(frames / 60.0f, 3.0f, 0.1f);
  EXPECT_FLOAT_EQ(highestText, 1.0f);
  EXPECT_LE(highestBack, ToolTips::OP_BACK_ALPHA + 1e-6f);
  EXPECT_NEAR(highestBack, ToolTips::OP_BACK_ALPHA, 1e-6f);
  EXPECT_EQ(opText(), 0.0f);
  h.step();
  EXPECT_FALSE(tips->ojOp->activeSelf()) << "the finished tip leaves the list and puts its box away";
  EXPECT_TRUE(tips->currentPlayingTips.empty());
}

TEST_F(TipsTest, FlickToThrowAskedForDuringTapToStartFollowsItsFadeOut) {
  tips->showTip(TipType::OP_TAP_TO_START);
  h.step(60);
  tips->setWillShowFlickToThrow();
  EXPECT_EQ(tips->txtOp->getText(), "Tap the screen to start") << "it waits";
  int frames = 0;
  while (tips->txtOp->getText() != "Flick the ball to throw" && frames < 600) {
    h.step();
    ++frames;
  }
  EXPECT_NEAR((60 + frames) / 60.0f, 3.0f, 0.1f) << "right after the first has faded out";
  EXPECT_TRUE(tips->isShowOp);
  EXPECT_LT(opText(), 0.1f) << "and fades in from nothing";

  // With nothing showing it comes at once.
  h.step(240);
  ASSERT_FALSE(tips->isShowOp);
  tips->setWillShowFlickToThrow();
  EXPECT_TRUE(tips->isShowOp);
  EXPECT_EQ(tips->txtOp->getText(), "Flick the ball to throw");
}

TEST_F(TipsTest, HidingAnOperationTipReversesItsFadeFromWhereItIs) {
  tips->showTip(TipType::OP_FLICK_TO_KICK);
  h.step(12);  // 0.2 s into the 0.5 s fade-in
  const float level = opText();
  tips->hideTips();
  EXPECT_EQ(tips->showState, ToolTips::ShowState::SHOW_OUT);
  h.step();
  // The fade-in takes 0.5 s, so the level is about 0.4 after 12 frames, and one frame back takes
  // off about 0.033, inside the tolerance. A jump to full alpha would be off by about 0.6.
  EXPECT_NEAR(opText(), level, 0.05f) << "no jump to full";
  // Starts at 1 because the step above already belongs to the fade-out.
  int frames = 1;
  while (tips->isShowOp && frames < 120) {
    h.step();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0f, 0.2f, 0.05f) << "fades out over what it had faded in";
}

TEST_F(TipsTest, ANewOperationTipWhileOneFadesOutComesBackInsteadOfVanishing) {
  tips->showTip(TipType::OP_TAP_TO_START);
  h.step(170);  // fading out
  ASSERT_EQ(tips->showState, ToolTips::ShowState::SHOW_OUT);
  tips->showTip(TipType::OP_TAP_TO_KICKOFF);
  EXPECT_EQ(tips->txtOp->getText(), "Tap the screen to kickoff");
  // Sixty frames exceed the 0.5 s fade-in and stay well under 3 s, so the new tip must be fully
  // visible here. Had it kept the old tip's fade-out, it would be gone after about 10 more frames.
  h.step(60);
  EXPECT_TRUE(tips->isShowOp);
  EXPECT_FLOAT_EQ(opText(), 1.0f) << "shown in full, with its own time";
}

TEST_F(TipsTest, APictureTipPlaysItsClipAndAShownAgainPictureRestartsAndEndsOnce) {
  tips->showTip(TipType::IMG_TOUCH_DOWN);
  eng::Animation* picture = tips->allImgAnimations[toInt(TipType::IMG_TOUCH_DOWN)].get();
  EXPECT_TRUE(picture->object().activeSelf());
  EXPECT_EQ(tips->currenImgTip, TipType::IMG_TOUCH_DOWN);
  h.step(60);
  tips->showTip(TipType::IMG_TOUCH_DOWN);
  // The second showing adds its own entry although both share one clip, and both entries are gone
  // once that clip has ended.
  EXPECT_EQ(tips->currentPlayingTips.size(), 2u);
  h.step(2);
  EXPECT_LT(picture->time(ToolTips::IMG_CLIP), 0.1f) << "started again";
  h.runUntil([&] { return !picture->object().activeSelf(); }, 600);
  // framesRun counts from the start of the harness, so SetUp's frame is included. The sum is about
  // 2.85 s; a picture that had not restarted would be gone near 1.8 s.
  EXPECT_NEAR(h.engine().framesRun() / 60.0, 1.0 + 2.0 / 60.0 + kPicture + 1.0 / 60.0, 0.1);
  h.step();
  EXPECT_TRUE(tips->currentPlayingTips.empty());
  EXPECT_EQ(tips->currenImgTip, TipType::NULL_TYPE);
}

TEST_F(TipsTest, HidingAPictureJumpsIntoItsFadeOut) {
  struct Case {
    float at;
    float after;
  };
  // Inside the fade-in: to the mirror point; in the middle: to the start of the fade-out;
  // inside the fade-out: on as it was.
  const Case cases[] = {{0.1f, kPicture - 0.1f}, {1.0f, kPicture - ToolTips::IMG_FADE_TIME}, {1.7f, 1.7f}};
  eng::Animation* picture = tips->allImgAnimations[toInt(TipType::IMG_TOUCH_DOWN)].get();
  for (const Case& c : cases) {
    tips->showTip(TipType::IMG_TOUCH_DOWN);
    // Sets the clip time directly, with no frame run before the hide, so the result can be
    // compared closely. Hidden at 0.1 s, the 1.8 s clip goes to 1.7 s, where the fade-out has as
    // much left as the fade-in had done.
    picture->setTime(ToolTips::IMG_CLIP, c.at);
    tips->hideTip(TipType::IMG_TOUCH_DOWN);
    EXPECT_NEAR(picture->time(ToolTips::IMG_CLIP), c.after, 1e-4f) << "hidden at " << c.at;
  }
}

TEST_F(TipsTest, ForcingAPictureHidesTheOneShowingAndTheJukesPictureSoundsAndUsesItsQuickClip) {
  tips->showTip(TipType::IMG_TOUCH_DOWN);
  h.step(30);
  tips->forceShowTip(TipType::IMG_PERFECT_JUKE);
  EXPECT_NEAR(clipOf(TipType::IMG_TOUCH_DOWN, ToolTips::IMG_CLIP).time(), kPicture - ToolTips::IMG_FADE_TIME, 1e-4f);
  EXPECT_EQ(tips->currenImgTip, TipType::IMG_PERFECT_JUKE);
  EXPECT_EQ(sound.played, std::vector<AudioName>{AudioName::TIPS});
  EXPECT_TRUE(tips->isPlaying(TipType::IMG_PERFECT_JUKE)) << "without a quick clip it plays the ordinary one";
}

TEST_F(TipsTest, TheCountDownLocksInputForFourSecondsAndSaysWhenItIsOverHoweverItEnds) {
  tips->showTip(TipType::IMG_COUNT_DOWN);
  EXPECT_TRUE(tips->isLockInput());
  EXPECT_EQ(tips->currenImgTip, TipType::NULL_TYPE) << "the count-down is not the picture that others replace";
  tips->hideTips();
  tips->forceShowTip(TipType::IMG_TOUCH_DOWN);
  EXPECT_TRUE(tips->isPlaying(TipType::IMG_COUNT_DOWN)) << "it cannot be hidden";
  // The count-down clip lasts 4 s, or 240 frames: after 239 the lock still holds, and four more
  // carry it past the end.
  h.step(239);
  EXPECT_TRUE(tips->isLockInput());
  EXPECT_EQ(messages.count(MessageType::MSG_UI_COUNT_DOWN_OVER), 0);
  h.step(4);
  EXPECT_FALSE(tips->isLockInput());
  EXPECT_EQ(messages.count(MessageType::MSG_UI_COUNT_DOWN_OVER), 1);

  // Stopped from outside, it still tells the match, once.
  tips->showTip(TipType::IMG_COUNT_DOWN);
  // Two showings share one clip, and the total below goes from 1 to 2, not 3: one end gives one
  // message.
  tips->showTip(TipType::IMG_COUNT_DOWN);
  tips->allImgAnimations[toInt(TipType::IMG_COUNT_DOWN)]->stopAll();
  h.step(2);
  EXPECT_EQ(messages.count(MessageType::MSG_UI_COUNT_DOWN_OVER), 2);
  EXPECT_TRUE(tips->currentPlayingTips.empty());
}

TEST_F(TipsTest, TheBannerReadsTheDownAndYardsToGoAndThePlaysGain) {
  stadium->downCount = 1;
  stadium->scrimmageLine = 10.0f;
  stadium->targetLine = 10.0f + 9.144f;
  tips->showTip(TipType::TOP_NEED_YARD);
  EXPECT_EQ(tips->txtTopInfo->getText(), "1st&10");
  EXPECT_TRUE(tips->animTopInfo->isPlaying(ToolTips::TOP_CLIP));

  struct Case {
    GameStep step;
    OffensiveType type;
    float metres;
    const char* text;
  };
  // A yard is 0.9144 m, so 22.86 m reads 25 and 4.572 m reads 5. The pass gains 12.5 yards and
  // reads 12, so the half is not rounded up. In the first case the kick-off step decides the word,
  // although the play type is PASS.
  const Case cases[] = {{GameStep::KICK_OFF, OffensiveType::PASS, 22.86f, "25 Yards Return"},
                        {GameStep::NORMAL, OffensiveType::RUN, 4.572f, "5 Yards Run"},
                        {GameStep::NORMAL, OffensiveType::PASS, 11.43f, "12 Yards Pass"},
                        {GameStep::NORMAL, OffensiveType::FIELD_GOAL, 3.0f, ""}};
  for (const Case& c : cases) {
    stadium->gameStep = c.step;
    stadium->offensiveType = c.type;
    stadium->currentOffenseMeter = c.metres;
    EXPECT_EQ(ToolTips::getTopString(TipType::TOP_END_DOWN_YARD), c.text);
  }
  stadium->downCount = 5;
  EXPECT_EQ(ToolTips::getTopString(TipType::TOP_NEED_YARD), "") << "no such down";
  EXPECT_EQ(ToolTips::getTopString(TipType::TOP_PAT_ATTEMPT), "PAT Attempt");
  EXPECT_EQ(ToolTips::getTopString(TipType::TOP_KICK_EXTRA_POINT), "Kick Extra Point");
  EXPECT_EQ(ToolTips::getTopString(TipType::TOP_EXTRA_BONUS), "Extra Bonus");
}

TEST_F(TipsTest, ValuesPastTheLastTipAndNoTipAreIgnored) {
  for (int v : {23, 99, -1}) {
    const auto t = static_cast<TipType>(v);
    tips->showTip(t);
    tips->forceShowTip(t);
    tips->hideTip(t);
    EXPECT_FALSE(tips->isPlaying(t));
  }
  EXPECT_TRUE(tips->currentPlayingTips.empty());
  EXPECT_FALSE(tips->isShowOp);
}

TEST_F(TipsTest, TheDisplayIsTheRulesTipsHookWhileItLives) {
  EXPECT_EQ(&MatchHooks::tips(), tips);
  tips->object().destroy();
  // The hook is asked again after a frame, once the destroyed display is gone; the old pointer is
  // then compared as an address and not followed.
  h.step();
  EXPECT_NE(&MatchHooks::tips(), tips);
}

}  // namespace
}  // namespace tips_test
