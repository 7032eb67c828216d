/*
 * Tests the match clock, which counts down the time left in one of four equal quarters: a match of
 * 3 minutes has quarters of 45 seconds. Updates take time off, startQuarter moves on to the next
 * quarter, and setTime turns elapsed match seconds back into a quarter and its time left. Several
 * tests listen through the scoreboard hook or set the public fields directly to reach a given
 * moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/Clock.h"
#include "game/match/hooks/MatchHooks.h"

namespace {

using game::Clock;

class RecordingBoard : public game::ScoreBoardHook {
 public:
  void updateTime(const std::string& text) override { times.push_back(text); }
  void updateQuarter(const Clock& c) override { quarters.push_back(c.currenQuarter); }
  std::vector<std::string> times;
  std::vector<int> quarters;
};

TEST(Clock, StartsWithAFullFirstQuarter) {
  Clock c(3.0f);
  EXPECT_FLOAT_EQ(c.totalTime, 180.0f);
  EXPECT_FLOAT_EQ(c.timeStep, 45.0f);
  EXPECT_EQ(c.currenQuarter, 1);
  EXPECT_EQ(c.totalQuarter, 4);
  EXPECT_EQ(c.currentTimeStepInt, 45);
  EXPECT_FALSE(c.hasStart());
  EXPECT_EQ(c.getLeftTime(), "0:45");
  EXPECT_EQ(c.getCurrentTime(), 0);
}

TEST(Clock, LeftTimeShowsTheCeilingWithoutZeroFill) {
  struct Case {
    float left;
    const char* text;
  };
  // The time is rounded up to whole seconds before it is split: 59.5 becomes 60 and shows as
  // "1:0", 120.5 becomes 121 and shows as "2:1". The slight overshoot of -0.05 rounds up to 0, so
  // no minus sign appears.
  for (const Case& k : {Case{59.5f, "1:0"}, Case{120.5f, "2:1"}, Case{5.0f, "0:5"}, Case{44.3f, "0:45"},
                        Case{60.0f, "1:0"}, Case{0.0f, "0:0"}, Case{-0.05f, "0:0"}}) {
    Clock c(12.0f);
    c.timeStep = k.left;
    EXPECT_EQ(c.getLeftTime(), k.text) << k.left;
  }
}

TEST(Clock, TheDisplayIsRefreshedOnlyWhenTheShownSecondChanges) {
  RecordingBoard board;
  const game::HookRegistration<game::ScoreBoardHook> registration(board);
  Clock c(3.0f);
  c.update(0.25f);                                       // 44.75 s, still "0:45"
  c.update(0.75f);                                       // 44.0 s
  c.update(0.5f);                                        // 43.5 s, still "0:44"
  c.update(0.5f);                                        // 43.0 s
  // "0:45" is missing because creating the clock reports no time and the first update does not
  // change the shown second.
  EXPECT_EQ(board.times, (std::vector<std::string>{"0:44", "0:43"}));
}

TEST(Clock, StopsCountingOnceTheQuarterHasRunOut) {
  Clock c(3.0f);
  // Leaves about 0.01 s, so the next 0.1 s ends near -0.09. The third update must leave that value
  // alone.
  c.update(44.99f);
  c.update(0.1f);  // overshoots below 0 by the last frame
  const float overshoot = c.timeStep;
  EXPECT_LT(overshoot, 0.0f);
  c.update(0.1f);
  EXPECT_FLOAT_EQ(c.timeStep, overshoot);
  EXPECT_TRUE(c.isQuarterOver());
  EXPECT_FALSE(c.isHalfOver());
  EXPECT_FALSE(c.isGameOver());
}

TEST(Clock, HalfAndGameOverFollowTheQuarter) {
  Clock c(3.0f);
  c.startQuarter();
  EXPECT_EQ(c.currenQuarter, 2);
  // Brings the second quarter to exactly 0, which already counts as run out.
  c.update(45.0f);
  EXPECT_TRUE(c.isHalfOver());
  c.startQuarter();
  c.startQuarter();
  EXPECT_EQ(c.currenQuarter, 4);
  EXPECT_FALSE(c.isGameOver());
  c.update(46.0f);
  EXPECT_TRUE(c.isGameOver());
}

TEST(Clock, SavedWhenTheSecondQuarterHasJustExpiredResumesInTheThird) {
  Clock c(3.0f);
  c.startQuarter();
  c.update(45.01f);
  // The first 45 s plus a full second quarter make 90; the overshoot of 0.01 s adds nothing.
  EXPECT_EQ(c.getCurrentTime(), 90);
  Clock resumed(3.0f);
  // 90 s is both the end of the second quarter and the start of the third. It has to be read as
  // the start, or the resumed match would begin in a quarter with no time left.
  resumed.setTime(90);
  EXPECT_EQ(resumed.currenQuarter, 3);
  EXPECT_FLOAT_EQ(resumed.timeStep, 45.0f);
  EXPECT_EQ(resumed.currentTimeStepInt, 45);
}

TEST(Clock, SetTimeRoundTripsAndClampsToTheMatch) {
  struct Case {
    int seconds;
    int quarter;
    float left;
  };
  // 100 s is 10 s into the third quarter, which began at 90, so 35 are left. 180 and 5000 are cut
  // to 179, the last second of the match, and -7 is raised to 0.
  for (const Case& k : {Case{0, 1, 45}, Case{44, 1, 1}, Case{45, 2, 45}, Case{100, 3, 35}, Case{179, 4, 1},
                        Case{180, 4, 1}, Case{5000, 4, 1}, Case{-7, 1, 45}}) {
    Clock c(3.0f);
    c.setTime(k.seconds);
    EXPECT_EQ(c.currenQuarter, k.quarter) << k.seconds;
    EXPECT_FLOAT_EQ(c.timeStep, k.left) << k.seconds;
    // A clamped input cannot come back unchanged, so the round trip is checked only from 0 to 179.
    if (k.seconds >= 0 && k.seconds < 180) {
      EXPECT_EQ(c.getCurrentTime(), k.seconds);
    }
  }
}

TEST(Clock, AMatchTooShortForWholeSecondQuartersIsOver) {
  // Quarters of zero length cannot hold any second of the match, so setTime has to end in a
  // finished match whatever it is given.
  Clock c(0.0f);
  c.setTime(10);
  EXPECT_TRUE(c.isGameOver());
}

TEST(Clock, HasStartOnceTimeHasRunOrAfterTheFirstQuarter) {
  Clock c(3.0f);
  // 0.005 s does not yet count as a start, but the 0.025 s reached by the next update does.
  c.update(0.005f);
  EXPECT_FALSE(c.hasStart());
  c.update(0.02f);
  EXPECT_TRUE(c.hasStart());
  Clock later(3.0f);
  later.startQuarter();
  EXPECT_TRUE(later.hasStart());
}

TEST(Clock, ResetAndStartQuarterRefreshTheBoard) {
  RecordingBoard board;
  const game::HookRegistration<game::ScoreBoardHook> registration(board);
  Clock c(3.0f);
  c.update(10.0f);
  c.startQuarter();
  c.reset();
  EXPECT_EQ(c.currenQuarter, 1);
  EXPECT_FLOAT_EQ(c.timeStep, 45.0f);
  // The 2 comes from startQuarter and the 1 from reset; the plain update reports no quarter.
  EXPECT_EQ(board.quarters, (std::vector<int>{2, 1}));
  EXPECT_EQ(board.times.back(), "0:45");
}

TEST(Clock, QuarterNames) {
  Clock c(3.0f);
  const char* names[] = {"", "ST", "ND", "RD", "TH", ""};
  // 0 and 5 lie outside the four quarters and must give an empty name.
  for (int q = 0; q <= 5; ++q) {
    c.currenQuarter = q;
    EXPECT_EQ(c.getQuarterName(), names[q]);
  }
}

}  // namespace
