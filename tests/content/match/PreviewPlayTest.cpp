/*
 * Lines up a run, starts it as a preview and follows the ball carrier for 240 frames. The start
 * fixes who is flagged and whom the camera follows, the loop checks the lens against the turf and
 * the heads of both teams at each frame, and the end compares carrier and lens.
 */
#include <algorithm>

#include "content/animation/CharacterRig.h"
#include "content/match/PreviewPlay.h"
#include "engine/scene/Object.h"
#include "game/players/Player.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/SceneFlag.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

class PreviewPlay : public MatchSceneFixture {};

TEST_F(PreviewPlay, TheCarrierRunsUpTheFieldFlaggedAndFollowedByTheChaseCamera) {
  content::lineUpTeams(*stadium, *content::parseLineUpPlay("run"));
  Player* carrier = content::startPreviewPlay(*stadium);
  ASSERT_NE(carrier, nullptr);
  CameraController& camera = *CameraController::instance;
  EXPECT_EQ(camera.state, CameraState::FOLLOW_PLAYER);
  EXPECT_EQ(camera.targetPlayer(), blue->userCtrl);
  EXPECT_EQ(SceneFlag::instance->ballHolder.get(), carrier);
  const float startZ = carrier->transform().position().z;
  const eng::Transform& lens = camera.childCamera->transform();
  // All the way the camera stays above the turf and out of every player's head.
  for (int frame = 0; frame < 240; ++frame) {
    harness.step();
    const eng::Vec3 eye = lens.position();
    ASSERT_GT(eye.y, 0.5f) << "frame " << frame;
    for (Team* t : {blue, red})
      for (Player* p : t->players) {
        const eng::Object* head = p->object().findDeep(content::rig::kHead);
        ASSERT_NE(head, nullptr);
        ASSERT_GT(glm::distance(eye, head->transform().position()), 0.3f) << p->object().name() << " frame " << frame;
      }
  }
  // At 60 frames a second this is four seconds, so 15 m asks for an average of 3.75 m/s.
  EXPECT_GT(carrier->transform().position().z, startZ + 15.0f);
  // Behind him, looking the way he runs.
  const eng::Vec3 toCarrier = carrier->transform().position() - lens.position();
  // Height is left out so that the downward tilt does not count. A dot product of 0.8 allows about
  // 37 degrees off the field's direction.
  EXPECT_GT(glm::dot(glm::normalize(eng::Vec3(toCarrier.x, 0.0f, toCarrier.z)), eng::kForward), 0.8f);
  EXPECT_LT(glm::length(eng::Vec3(toCarrier.x, 0.0f, toCarrier.z)), 8.0f);
}

}  // namespace
}  // namespace testing_match_scene
