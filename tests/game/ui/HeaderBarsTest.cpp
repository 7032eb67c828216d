/*
 * Drives the coins header and the score header directly, then reads back their texts, pictures and
 * heights. The tests call update methods on `coin` and `vs`, which the shared fixture supplies,
 * and where a change takes time they run the harness `h` to a moment just before or after its
 * expected end. The last test builds a harness of its own, because the header places its quarter
 * texts for the screen height in force when it is first stepped.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/match/Clock.h"
#include "game/match/Stadium.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"
#include "tests/game/ui/UiFixture.h"

namespace ui_test {
namespace {

using HeaderBarsTest = ScreenControllerTest;

// The text is the whole part plus one, and a full bar is 113 pixels wide: 3.75 gives "LV 4" and
// 84.75 pixels, while 0 gives "LV 1" and an empty bar.
TEST_F(HeaderBarsTest, TheLevelShowsItsNextWholeNumberAndTheBarItsFraction) {
  coin->setLevle(3.75f);
  EXPECT_EQ(coin->txtLevel->getText(), "LV 4");
  EXPECT_FLOAT_EQ(coin->imgLevel->pixelInset.width, 113.0f * 0.75f);
  EXPECT_FLOAT_EQ(coin->imgLevel->pixelInset.height, 25.0f);
  coin->setLevle(0.0f);
  EXPECT_EQ(coin->txtLevel->getText(), "LV 1");
  EXPECT_FLOAT_EQ(coin->imgLevel->pixelInset.width, 0.0f);
}

// The level moves by 0.3 a second, so 1.0 to 1.6 takes 2 seconds: it is near 1.3 after one second
// and rests on exactly 1.6 by 2.1. The tolerance of 0.02 is worth four frames at that speed.
TEST_F(HeaderBarsTest, TheLevelCountsUpAtAThirdOfALevelASecond) {
  coin->setLevle(1.0f);
  coin->updateLevel(1.6f);
  h.runFor(1.0);
  EXPECT_NEAR(coin->levelUpdateFlag, 1.3f, 0.02f);
  EXPECT_TRUE(coin->isUpdateLevel);
  h.runFor(1.1);
  EXPECT_FALSE(coin->isUpdateLevel);
  EXPECT_FLOAT_EQ(coin->levelUpdateFlag, 1.6f);
  coin->updateLevel(0.5f);
  EXPECT_EQ(coin->txtLevel->getText(), "LV 1") << "a lower level is shown at once";
}

TEST_F(HeaderBarsTest, TheCoinsFollowTheSavedDataWhenTheHostSaysTheyChanged) {
  GameData::coins = 2500;
  ASSERT_TRUE(GameController::onCoinsChanged);
  GameController::onCoinsChanged();
  EXPECT_EQ(coin->txtCoins->getText(), "2500");
}

TEST_F(HeaderBarsTest, WithoutAnAdvertisingHostThereIsNoVideoButton) {
  for (int t = 0; t < HEAD_TITLE_TYPE_COUNT; ++t) EXPECT_FALSE(UIHeadCoin::showsMovieButton(static_cast<HeadTitleType>(t)));
}

TEST_F(HeaderBarsTest, TheDownReadsOrdinalAndYardsForDownsOneToFourOnly) {
  struct Case {
    int down, yards;
    const char* text;
  };
  for (const Case& c : {Case{1, 10, "1st&10"}, Case{2, 7, "2nd&7"}, Case{3, 1, "3rd&1"}, Case{4, 22, "4th&22"},
                        Case{5, 10, ""}, Case{0, 10, ""}, Case{-1, 3, ""}}) {
    vs->updateDown(c.down, c.yards);
    EXPECT_EQ(vs->txtDown->getText(), c.text) << c.down << " and " << c.yards;
  }
}

TEST_F(HeaderBarsTest, PointsJustScoredPickTheirPicture) {
  struct Case {
    int points, texture;
  };
  // Amounts without a picture of their own, here 7 and 8, fall back to index 0, the same as a
  // single point.
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{6, 3}, Case{7, 0}, Case{8, 0}})
    EXPECT_EQ(UIHeadVS::addScoreTextureIndex(c.points), c.texture) << c.points;
}

TEST_F(HeaderBarsTest, TheScoreTextCatchesUpWhenTheAddScoreClipEnds) {
  eng::Object* s = h.scene().createObject("Stadium");
  auto* stadium = s->addComponent<Stadium>();
  stadium->blueTeam = h.scene().createObject("BlueTeam")->addComponent<Team>();
  stadium->redTeam = h.scene().createObject("RedTeam")->addComponent<Team>();
  auto clip = std::make_shared<eng::AnimationClip>(UIHeadVS::USER_ADD_SCORE_CLIP, 0.5f);
  clip->addEvent(0.5f, UIHeadVS::ADD_SCORE_OVER_EVENT);
  auto* animation = vs->object().addComponent<eng::Animation>();
  animation->addClip(clip);
  h.step();
  vs->onStart();  // picks up the clip's event

  // `true` is the user's side, read from the blue team, and `false` the opponent's, read from the
  // red one. The score goes onto the team first because the header takes the total from there.
  stadium->blueTeam->score = 1;
  MatchHooks::scoreBoard().updateScore(true, 1);
  EXPECT_TRUE(vs->imgUserAddScore->enabled());
  EXPECT_EQ(vs->imgUserAddScore->texture, vs->textureAddScoreNums[0]);
  // The text waits for the clip's event at 0.5 seconds; the run of 0.6 goes just past it.
  EXPECT_EQ(vs->txtUserScore->getText(), "");
  h.runFor(0.6);
  EXPECT_EQ(vs->txtUserScore->getText(), "1");
  EXPECT_FALSE(vs->imgUserAddScore->enabled());

  // Without a clip for the side the text is set at once.
  stadium->redTeam->score = 6;
  vs->updateScore(false, 6);
  EXPECT_EQ(vs->txtOpponentScore->getText(), "6");
  stadium->redTeam->score = 8;
  // Zero points go in and "8" comes out, so the text is the team's total and not a sum of the
  // arguments.
  vs->updateScore(false, 0);
  EXPECT_EQ(vs->txtOpponentScore->getText(), "8");
}

TEST_F(HeaderBarsTest, TheQuarterAndThePossessionMarker) {
  Clock clock(8.0f);
  clock.currenQuarter = 3;
  vs->txtQuarter = addText(vs->object(), "Quarter");
  vs->txtQuarterPostfix = addText(vs->object(), "Postfix");
  vs->imgUserAttack = addPicture(h.scene(), "UserBall", {0, 0, 10, 10}, &vs->object());
  vs->imgOpponentAttack = addPicture(h.scene(), "OpponentBall", {0, 0, 10, 10}, &vs->object());
  vs->updateQuarter(clock);
  EXPECT_EQ(vs->txtQuarter->getText(), "3");
  EXPECT_EQ(vs->txtQuarterPostfix->getText(), "RD");
  vs->updateAttack(false);
  EXPECT_FALSE(vs->imgUserAttack->enabled());
  EXPECT_TRUE(vs->imgOpponentAttack->enabled());
  vs->updateAttack(true);
  EXPECT_TRUE(vs->imgUserAttack->enabled());
  EXPECT_FALSE(vs->imgOpponentAttack->enabled());
}

TEST_F(HeaderBarsTest, AMoveAskedForOverASecondTakesHalfOfItAndHoldsTheButtonsTillThen) {
  coin->show();
  // Asked for 1 second, the move takes 0.5: at 0.25 the height is the mean of both ends, and at
  // 0.52 the header is still.
  coin->startMoveIn(1.0f);
  EXPECT_FLOAT_EQ(coin->height(), coin->outHeight);
  h.runFor(0.25);
  EXPECT_NEAR(coin->height(), (coin->outHeight + coin->normalHeight) * 0.5f, 0.01f);
  h.runFor(0.27);
  EXPECT_EQ(coin->state, UIHeadBase::STILL);
  EXPECT_FLOAT_EQ(coin->height(), coin->normalHeight);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST(TallScreens, TheQuarterAndItsSuffixMoveUpBesideEachOtherAbove1100Pixels) {
  for (int height : {1100, 1200}) {
    eng::Harness h;
    eng::Screen::setSize(height * 2, height);
    eng::Object* o = h.scene().createObject("UIHeadVS");
    auto* vs = o->addComponent<UIHeadVS>();
    vs->txtQuarter = addText(*o, "Quarter");
    vs->txtQuarterPostfix = addText(*o, "Postfix");
    for (MyText* t : {vs->txtQuarter.get(), vs->txtQuarterPostfix.get()}) t->transform().setLocalPosition({0.5f, 0.9f, 1.0f});
    h.step();
    // The limit is strict: 1100 keeps the upper left anchors and 0.9, while 1200 turns the anchors
    // toward each other and lifts the quarter to 0.94.
    const bool tall = height > 1100;
    EXPECT_EQ(vs->txtQuarter->text()->anchor, tall ? eng::TextAnchor::MiddleRight : eng::TextAnchor::UpperLeft) << height;
    EXPECT_EQ(vs->txtQuarterPostfix->text()->anchor, tall ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::UpperLeft) << height;
    EXPECT_FLOAT_EQ(vs->txtQuarter->transform().localPosition().y, tall ? 0.94f : 0.9f) << height;
  }
  // The screen size is static and outlives the harness, so it is put back for tests that use fixed
  // pixel positions.
  eng::Screen::setSize(800, 480);
}

}  // namespace
}  // namespace ui_test
