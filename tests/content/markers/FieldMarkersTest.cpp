#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/markers/FieldMarkersPrefab.h"
#include "content/markers/MarkerLooks.h"
#include "engine/animation/Animation.h"
#include "engine/backends/headless/Harness.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/BlockerMask.h"
#include "game/presentation/FieldMarkers.h"
#include "game/presentation/SceneFlag.h"
#include "game/team/Team.h"
#include "tests/support/FreshProcess.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::MatchHooks;
using game::Player;
using game::SceneFlag;

// The markers as the match authors them, over two teams of bare players and a camera
// behind the field's middle looking up it.
class FieldMarkers : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.loadScene(1, [this](eng::Scene& s) {
      eng::Object* eye = s.createObject("Eye");
      eye->transform().setPosition({0.0f, 6.0f, -20.0f});
      eye->transform().lookAt({0.0f, 0.0f, 0.0f});
      camera = eye->addComponent<eng::Camera>();
      stadium = s.createObject("Stadium")->addComponent<game::Stadium>();
      stadium->useMatchField();
      for (bool user : {true, false}) {
        auto* team = s.createObject(user ? "BlueTeam" : "RedTeam")->addComponent<game::Team>();
        team->isUserTeam = user;
        team->isOffensive = user;
        team->attackDirection = user ? game::AttackDirection::FORWARD : game::AttackDirection::BACK;
        (user ? stadium->blueTeam : stadium->redTeam) = team;
        for (int k = 0; k < game::Team::PLAYER_COUNT; ++k) {
          auto* p = s.createObject((user ? "Blue" : "Red") + std::to_string(k), &team->object())->addComponent<Player>();
          p->team = team;
          p->indexInTeam = k;
          p->transform().setPosition({static_cast<float>(k) * 3.0f - 7.5f, 0.0f, user ? -2.0f : 2.0f});
          team->players[static_cast<std::size_t>(k)] = p;
        }
      }
      content::buildFieldMarkers(s, camera);
    });
    harness.step();
    flags = SceneFlag::instance;
    ASSERT_NE(flags, nullptr);
  }
  Player& blue(int k) { return *stadium->blueTeam->players[static_cast<std::size_t>(k)]; }
  Player& red(int k) { return *stadium->redTeam->players[static_cast<std::size_t>(k)]; }
  bool shown(const eng::Ref<eng::Object>& o) { return o.get() && o->activeInHierarchy(); }

  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  eng::Harness harness;
  eng::Camera* camera = nullptr;
  game::Stadium* stadium = nullptr;
  SceneFlag* flags = nullptr;
};

TEST_F(FieldMarkers, EachPlayerHasAShadowThatFollowsHimAndHidesWithHim) {
  EXPECT_EQ(&MatchHooks::fieldMarkers(), game::FieldMarkers::instance);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(flags->players[static_cast<std::size_t>(k)].get(), &blue(k));
    EXPECT_EQ(flags->players[static_cast<std::size_t>(k + 6)].get(), &red(k));
  }
  red(2).transform().setPosition({4.0f, 0.3f, 9.0f});
  harness.step();
  const Vec3 shadow = flags->shadows[8]->transform().position();
  EXPECT_FLOAT_EQ(shadow.x, 4.0f);
  EXPECT_FLOAT_EQ(shadow.z, 9.0f);
  EXPECT_NEAR(shadow.y, 0.01f, 1e-6f);  // on the turf, whatever the player does
  // Hiding a player hides his own shadow: slot index on the user's side, index + 6 on the other.
  red(2).hidePlayer();
  blue(2).hidePlayer();
  EXPECT_FALSE(shown(flags->shadows[8]));
  EXPECT_FALSE(shown(flags->shadows[2]));
  EXPECT_TRUE(shown(flags->shadows[3]));
  red(2).showPlayer();
  EXPECT_TRUE(shown(flags->shadows[8]));
  MatchHooks::fieldMarkers().showShadow(true, 6);  // no such slot
  EXPECT_FALSE(shown(flags->shadows[2]));
}

TEST_F(FieldMarkers, TheLinesLieAcrossTheFieldAtTheMatchsLines) {
  stadium->scrimmageLine = -12.5f;
  stadium->targetLine = -3.36f;
  MatchHooks::fieldMarkers().showLine();
  ASSERT_TRUE(shown(flags->scrimmageLine) && shown(flags->targetLine));
  EXPECT_FLOAT_EQ(flags->scrimmageLine->transform().position().z, -12.5f);
  EXPECT_FLOAT_EQ(flags->targetLine->transform().position().z, -3.36f);
  EXPECT_NEAR(flags->targetLine->transform().position().y, content::markerlook::kLineHeight, 1e-6f);
  MatchHooks::fieldMarkers().hideLine();
  EXPECT_FALSE(shown(flags->scrimmageLine) || shown(flags->targetLine));
}

TEST_F(FieldMarkers, FourRouteFlagsAndAFifthRunnerGoesUnmarkedWithoutFreeingAnybodysSlot) {
  game::FieldMarkersHook& markers = MatchHooks::fieldMarkers();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(markers.showRunPosFlag(blue(k)), k);
  EXPECT_EQ(markers.showRunPosFlag(blue(4)), -1);
  markers.hideRunPosFlag(-1);
  markers.hideRunPosFlag(4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(shown(flags->runPosFlagList[static_cast<std::size_t>(k)]));
    EXPECT_EQ(flags->runPosList[static_cast<std::size_t>(k)].get(), &blue(k));
  }
  // A freed slot is the next one taken.
  markers.hideRunPosFlag(2);
  EXPECT_FALSE(shown(flags->runPosFlagList[2]));
  EXPECT_FALSE(flags->runPosHeadFlagList[2]->object().activeInHierarchy());
  EXPECT_EQ(markers.showRunPosFlag(blue(5)), 2);

  // Open or covered: the ground ring and the head flag change colour together.
  markers.setRunPosFlagState(1, true);
  EXPECT_EQ(flags->runPosFlagList[1]->getComponent<eng::MeshRenderer>()->sharedMaterial(), flags->matGreenPosFlag);
  EXPECT_EQ(flags->runPosHeadFlagList[1]->texture, flags->textureGreenFlag);
  markers.setRunPosFlagState(1, false);
  EXPECT_EQ(flags->runPosFlagList[1]->getComponent<eng::MeshRenderer>()->sharedMaterial(), flags->matRedPosFlag);
  EXPECT_EQ(flags->runPosHeadFlagList[1]->texture, flags->textureRedFlag);
  markers.setRunPosFlagState(-1, true);  // ignored

  // The ground flag runs with its runner.
  blue(1).transform().setPosition({6.0f, 0.0f, 11.0f});
  harness.step();
  const Vec3 ring = flags->runPosFlagList[1]->transform().position();
  EXPECT_FLOAT_EQ(ring.x, 6.0f);
  EXPECT_FLOAT_EQ(ring.z, 11.0f);

  // The end of the down takes every flag and line away.
  markers.showLine();
  markers.showUserFlag(blue(0));
  markers.showBallHolderFlag(blue(0));
  markers.reset();
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(shown(flags->runPosFlagList[static_cast<std::size_t>(k)]));
  EXPECT_FALSE(shown(flags->scrimmageLine) || shown(flags->userFlag) || shown(flags->ballHolderFlag));
  EXPECT_EQ(flags->ballHolder.get(), nullptr);
  EXPECT_FALSE(flags->ballHolderFlagAnimation->isPlaying());
  EXPECT_EQ(markers.showRunPosFlag(blue(3)), 0);
}

TEST_F(FieldMarkers, TheHeadFlagSitsOverTheRunnerSlidesDownBesideTheViewAndLiesOnTheBottomEdgeBehind) {
  eng::Transform& eye = camera->transform();
  eye.setPose(Vec3{0.0f}, eng::kIdentity);  // at the origin, looking along +z
  const auto at = [&](Vec3 feet) { return SceneFlag::headFlagPosition(*camera, feet, eng::kUp); };
  const auto screen = [&](Vec3 p) { return camera->worldToScreenPoint(p); };

  // In view: over the head, in fractions of the screen.
  const Vec3 ahead{2.0f, 0.0f, 10.0f};
  const Vec3 s = screen(ahead + Vec3(0.0f, SceneFlag::HEAD_FLAG_HEIGHT, 0.0f));
  EXPECT_NEAR(at(ahead).x, s.x / 800.0f, 1e-5f);
  EXPECT_NEAR(at(ahead).y, s.y / 480.0f, 1e-5f);
  // Beside the camera, 75 degrees off its axis (fov 60): slid halfway down, x at the edge.
  const float off = 75.0f * eng::kDeg2Rad;
  const Vec3 beside{10.0f * std::sin(off), 0.0f, 10.0f * std::cos(off)};
  const Vec3 sb = screen(beside + Vec3(0.0f, SceneFlag::HEAD_FLAG_HEIGHT, 0.0f));
  EXPECT_FLOAT_EQ(at(beside).x, 1.0f);
  EXPECT_NEAR(at(beside).y, sb.y / 480.0f * 0.5f, 1e-5f);
  // Behind: on the bottom edge, on the side he really is (the projection mirrors him).
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 behind = at({3.0f * side, 0.0f, -6.0f});
    EXPECT_EQ(behind.y, 0.0f);
    EXPECT_GT((behind.x - 0.5f) * side, 0.05f);
  }

  // The ball holder's flag is placed the same way, keeping its depth, and bobs while shown.
  eye.setPosition({0.0f, 6.0f, -20.0f});
  eye.lookAt({0.0f, 0.0f, 0.0f});
  MatchHooks::fieldMarkers().showBallHolderFlag(red(1));
  EXPECT_TRUE(flags->ballHolderFlagAnimation->isPlaying(SceneFlag::BALL_HOLDER_FLAG_CLIP));
  red(1).transform().setPosition({-5.0f, 0.0f, 4.0f});
  harness.step();
  const Vec2 expected = SceneFlag::headFlagPosition(*camera, red(1).transform().position(), eng::kUp);
  const Vec3 flag = flags->ballHolderFlag->transform().position();
  EXPECT_NEAR(flag.x, expected.x, 1e-5f);
  EXPECT_NEAR(flag.y, expected.y, 1e-5f);
  EXPECT_FLOAT_EQ(flag.z, content::fieldmarkers::kHeadFlagDepth);
}

TEST_F(FieldMarkers, TheDefendingUsersMarkerTurnsToTheCarrierFiveTimesASecond) {
  game::FieldMarkersHook& markers = MatchHooks::fieldMarkers();
  // On offence it points the way he attacks (its arrow is on its back) and never turns.
  markers.showUserFlag(blue(0));
  EXPECT_FALSE(flags->isUserFlagLookTarget);
  EXPECT_NEAR(glm::dot(flags->userFlag->transform().forward(), Vec3(0, 0, -1)), 1.0f, 1e-5f);

  stadium->blueTeam->isOffensive = false;
  markers.showUserFlag(blue(0));
  markers.showBallHolderFlag(red(0));
  EXPECT_TRUE(flags->isUserFlagLookTarget);
  int turns = 0;
  eng::Quat last = flags->userFlag->transform().rotation();
  for (int frame = 0; frame < 60; ++frame) {
    // The carrier circles the user, so every re-aim is a new direction.
    const float a = static_cast<float>(frame) * 0.1f;
    red(0).transform().setPosition(blue(0).transform().position() + Vec3(8.0f * std::sin(a), 0.0f, 8.0f * std::cos(a)));
    harness.step();
    const eng::Quat now = flags->userFlag->transform().rotation();
    if (now != last) {
      ++turns;
      // Along the line from the carrier to the user: the arrow on its back points at the carrier.
      const Vec3 toUser = glm::normalize(blue(0).transform().position() - red(0).transform().position());
      EXPECT_NEAR(glm::dot(flags->userFlag->transform().forward(), toUser), 1.0f, 1e-4f);
    }
    last = now;
  }
  EXPECT_EQ(turns, 5);

  // Without a player it marks the formation's user slot, facing back, not turning.
  stadium->blueTeam->formation.userIndex = 3;
  markers.showUserFlag();
  EXPECT_EQ(flags->userCtrl.get(), &blue(3));
  EXPECT_FALSE(flags->isUserFlagLookTarget);
  harness.step();
  EXPECT_FLOAT_EQ(flags->userFlag->transform().position().x, blue(3).transform().position().x);
}

TEST_F(FieldMarkers, ABlockedPlayerTakesTheFirstFreeMarkerJustInFrontOfHim) {
  game::BlockerMask& masks = *game::BlockerMask::instance;
  ASSERT_EQ(masks.blockerMaskList.size(), static_cast<std::size_t>(content::fieldmarkers::kBlockerMarkCount));
  red(0).transform().setPose({2.0f, 0.0f, 5.0f}, eng::fromEuler(0.0f, 180.0f, 0.0f));
  MatchHooks::fieldMarkers().showMask(red(0));
  eng::Object& mark = *masks.blockerMaskList[0].get();
  ASSERT_TRUE(mark.activeInHierarchy());
  EXPECT_NEAR(glm::distance(mark.transform().position(), Vec3(2.0f, content::markerlook::kBlockerMarkHeight, 5.0f - 0.615f)), 0.0f, 1e-5f);
  // Blocked again, he keeps his marker; others take the next ones until none is left.
  MatchHooks::fieldMarkers().showMask(red(0));
  EXPECT_FALSE(masks.blockerMaskList[1]->activeInHierarchy());
  for (int k = 1; k < 6; ++k) MatchHooks::fieldMarkers().showMask(red(k));
  MatchHooks::fieldMarkers().showMask(blue(0));  // a seventh: unmarked
  for (int k = 0; k < 6; ++k) EXPECT_EQ(masks.blockerList[static_cast<std::size_t>(k)].get(), &red(k));
  MatchHooks::fieldMarkers().hideMask(red(0));
  EXPECT_FALSE(mark.activeInHierarchy());
  MatchHooks::fieldMarkers().hideMask(blue(0));  // holds none: nothing happens
  MatchHooks::fieldMarkers().showMask(blue(0));
  EXPECT_EQ(masks.blockerList[0].get(), &blue(0));
}

}  // namespace
