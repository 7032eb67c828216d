/*
 * Tests the clip viewer and the showcase scene through the headless harness. The viewer tests go
 * from the pure helpers, which pick the clips and their show times, to a built scene where time,
 * arrow keys and swipes move the current index. Scripted input is booked for a coming frame number
 * and takes effect only once the harness steps past it, so each booking comes before its steps.
 * The showcase test checks the line-up first, then that things move.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/animation/ClipCatalogue.h"
#include "content/showcase/ClipViewer.h"
#include "content/showcase/LoopRunner.h"
#include "content/showcase/Showcase.h"
#include "engine/animation/Animation.h"
#include "engine/backends/headless/Harness.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

TEST(ClipViewer, ClipListFollowsTheRequest) {
  const auto all = content::viewerClipList("");
  ASSERT_EQ(all.size(), content::clipCatalogue().size());
  EXPECT_EQ(all.front(), content::clipCatalogue().front()->name());
  EXPECT_EQ(content::viewerClipList("footballer_ballcarrier_kick"), std::vector<std::string>{"footballer_ballcarrier_kick"});
  const auto jukes = content::viewerClipList("juke");
  // The loop below would pass on an empty list, so the count is checked first.
  ASSERT_GE(jukes.size(), 4u);
  for (const auto& n : jukes) EXPECT_NE(n.find("juke"), std::string::npos);
  EXPECT_TRUE(content::viewerClipList("no such clip").empty());
}

TEST(ClipViewer, ShowTimes) {
  // Twice round half a second is only 1 s, so the minimum applies.
  EXPECT_FLOAT_EQ(content::ClipViewer::showTime(0.5f, true), 2.0f);   // never under two seconds
  EXPECT_FLOAT_EQ(content::ClipViewer::showTime(2.4f, true), 4.8f);   // twice round a loop
  EXPECT_FLOAT_EQ(content::ClipViewer::showTime(1.8f, false), 2.4f);  // once, then a pause
}

TEST(ClipViewer, PlaysTheClipsInTurnAndStepsWithTheArrowKeys) {
  eng::Harness h;
  h.loadScene(content::kClipViewerScene, [](eng::Scene& s) { content::buildClipViewer(s, "juke"); });
  auto* viewer = h.scene().findComponent<content::ClipViewer>();
  ASSERT_NE(viewer, nullptr);
  ASSERT_GE(viewer->clips.size(), 2u);
  h.step();
  EXPECT_EQ(viewer->current, 0u);
  auto* caption = h.scene().find("ClipName")->getComponent<eng::ScreenText>();
  // rfind from position 0 is a prefix test; the newline makes sure the whole name matches, not
  // just the start of a longer one.
  EXPECT_EQ(caption->text.rfind(viewer->clips[0] + "\n", 0), 0u) << caption->text;
  const std::string first = viewer->clips[0];
  if (!content::isMoveClip(first)) {
    EXPECT_TRUE(viewer->body->isPlaying(first));
  }

  const auto clip = content::findClip(first);
  const float show = content::ClipViewer::showTime(clip->length(), clip->wrapMode() == eng::WrapMode::Loop);
  // The small margin carries the run past the change, yet far short of the second clip's own end,
  // as each shows for at least two seconds.
  h.runFor(show + 0.05);
  EXPECT_EQ(viewer->current, 1u);

  const std::uint64_t f = h.engine().framesRun() + 1;
  h.input().keyPress(f, eng::Key::Left);
  // The presses are two frames apart so that they count separately: the first goes from 1 to 0,
  // the second wraps round. Four steps cover both.
  h.input().keyPress(f + 2, eng::Key::Left);
  h.step(4);
  EXPECT_EQ(viewer->current, viewer->clips.size() - 1) << "left from the first wraps round to the last";
}

TEST(ClipViewer, SwipesStepThroughTheClipsOnATouchScreen) {
  eng::Harness h;
  h.engine().input().setTouchSupported(true);
  h.loadScene(content::kClipViewerScene, [](eng::Scene& s) { content::buildClipViewer(s, "juke"); });
  auto* viewer = h.scene().findComponent<content::ClipViewer>();
  ASSERT_NE(viewer, nullptr);
  // With only two clips, a step either way from the first would land on index 1, and the swipe's
  // direction would go untested.
  ASSERT_GE(viewer->clips.size(), 3u);
  h.step();
  // Towards the left shows the next clip, as a page is turned; back to the right, the one before.
  h.input().swipe(h.engine().framesRun() + 1, {600, 240}, {200, 250}, 6);
  // Ten steps outlast the six-frame swipe, so it has been released before the index is read.
  h.step(10);
  EXPECT_EQ(viewer->current, 1u);
  h.input().swipe(h.engine().framesRun() + 1, {200, 240}, {600, 230}, 6);
  h.step(10);
  EXPECT_EQ(viewer->current, 0u);
}

TEST(Showcase, TwoTeamsOfSixFacingEachOtherAndTheRunnerMoves) {
  eng::Harness h;
  h.loadScene(content::kShowcaseScene, content::buildShowcase);
  int blue = 0, red = 0;
  for (auto* r : h.scene().findComponents<eng::SkinnedRenderer>()) {
    const eng::Object& o = r->object();
    const float yaw = o.transform().eulerAngles().y;
    if (o.name().rfind("Blue", 0) == 0) {
      ++blue;
      EXPECT_LT(o.transform().position().z, content::showcase::kScrimmageZ) << o.name();
      EXPECT_NEAR(yaw, 0.0f, 0.5f) << o.name();
    } else if (o.name().rfind("Red", 0) == 0) {
      ++red;
      EXPECT_GT(o.transform().position().z, content::showcase::kScrimmageZ) << o.name();
    }
  }
  EXPECT_EQ(blue, 6);
  EXPECT_EQ(red, 6);
  // The camera sits behind the blue side at about the match camera's height.
  eng::Object* cam = h.scene().find("MainCamera");
  ASSERT_NE(cam, nullptr);
  EXPECT_NEAR(cam->transform().position().y, 2.0f, 0.1f);
  EXPECT_LT(cam->transform().position().z, content::showcase::kScrimmageZ - 4.5f);

  auto* runner = h.scene().findComponent<content::LoopRunner>();
  ASSERT_NE(runner, nullptr);
  h.step();
  const eng::Vec3 before = runner->transform().position();
  h.runFor(0.5);
  const eng::Vec3 after = runner->transform().position();
  // The runner must stay on his circle, whatever point of it he has reached.
  EXPECT_NEAR(glm::length(after - runner->centre), runner->radius, 1e-3f);
  // The straight line between two points of the loop is shorter than the path run, hence a limit
  // well below 2.5 m.
  EXPECT_GT(glm::length(after - before), 1.5f) << "about 2.5 m round the loop in half a second";
  // Idling players animate: a bone of the quarterback moves over time.
  eng::Object* qb = h.scene().find("BlueQuarterback");
  ASSERT_NE(qb, nullptr);
  eng::Object* hand = qb->findDeep("rHand");
  const eng::Vec3 h0 = hand->transform().position();
  h.runFor(0.7);
  EXPECT_GT(glm::length(hand->transform().position() - h0), 1e-4f);
}

}  // namespace
