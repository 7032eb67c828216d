#include <algorithm>
#include <cmath>
#include <string>

#include "content/camera/CameraClips.h"
#include "content/camera/LensFit.h"
#include "engine/animation/Animation.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "game/core/LayerGetter.h"
#include "tests/content/camera/MatchCameraFixture.h"

namespace testing_camera {
namespace {

using eng::Vec3;
using game::CameraController;
using game::CameraState;
using game::EndCameraType;

float yawOf(const eng::Transform& t) { return eng::toEuler(t.rotation()).y; }
float pitchOf(const eng::Transform& t) { return eng::toEuler(t.rotation()).x; }

class MatchCamera : public MatchCameraFixture {};

// ---------------------------------------------------------------- steering look-ahead

TEST_F(MatchCamera, OnlyATiltToTheLeftPutsTheCameraLeftOfTheRunner) {
  struct Case {
    float accelerationX;  // the phone's right edge dips for positive values
    float side;           // where the camera settles: +1 right of the runner, -1 left
  };
  camera->setState(CameraState::FOLLOW_PLAYER);
  // The steering is the tilt over -0.3 g: 0.01 g either way is still level (|s| <= 0.05).
  for (const Case c : {Case{0.0f, 1.0f}, Case{-0.1f, -1.0f}, Case{0.01f, 1.0f}, Case{-0.01f, 1.0f}, Case{0.1f, 1.0f}}) {
    SCOPED_TRACE(c.accelerationX);
    tilt(c.accelerationX);
    seconds(3.0f);
    EXPECT_FLOAT_EQ(camera->currentOffsetMid, c.side * CameraController::RUN_MAX_OFFSET_MID);
    EXPECT_GT(lens().localPosition().x * c.side, 0.1f);
  }
}

TEST_F(MatchCamera, ReversingTheTiltStopsTheSlideThenItPicksUpAgain) {
  camera->setState(CameraState::FOLLOW_PLAYER);
  tilt(0.3f);
  seconds(1.5f);
  ASSERT_GT(camera->steering(), 0.5f);
  tilt(-0.3f);
  float before = lens().localPosition().x;
  bool reversed = false;
  for (int frame = 0; frame < 8 && !reversed; ++frame) {
    const float previous = camera->steering();
    harness.step();
    if (camera->steering() * previous < 0.0f) {
      reversed = true;
      EXPECT_EQ(camera->limitXspeed, 0.0f);
      EXPECT_EQ(camera->offsetMid, 0.0f);
      EXPECT_FLOAT_EQ(lens().localPosition().x, before);  // no slide on the turn
    }
    before = lens().localPosition().x;
  }
  ASSERT_TRUE(reversed);
  seconds(0.5f);
  EXPECT_GT(camera->limitXspeed, 5.5f);
  EXPECT_LT(camera->limitXspeed, CameraController::MAX_LIMIT_X_SPEED + 1e-4f);
  EXPECT_LT(lens().localPosition().x, before);  // sliding left now
}

TEST_F(MatchCamera, SprintingPullsTheCameraInAndNarrowsTheSlide) {
  camera->setState(CameraState::FOLLOW_PLAYER);
  run(0.0f, 8.0f);
  camera->isShake = true;
  tilt(0.3f);  // full right
  seconds(4.0f);
  EXPECT_NEAR(lens().localPosition().z, CameraController::HIGH_SPEED_OFFSET_Z, 0.01f);
  EXPECT_NEAR(lens().localPosition().x, 0.2f + 0.1f, 0.01f);
  EXPECT_TRUE(camera->animCamera->isPlaying(CameraController::SHAKE_CLIP));
  EXPECT_FALSE(camera->animCamera->isPlaying(CameraController::SLOW_SHAKE_CLIP));
  // Running on without the sprint: the camera drops back, slides wide and only bobs.
  camera->isShake = false;
  run(0.0f, 5.0f);
  seconds(4.0f);
  EXPECT_NEAR(lens().localPosition().z, 0.0f, 0.01f);
  EXPECT_NEAR(lens().localPosition().x, 1.2f + 0.4f, 0.01f);
  EXPECT_FALSE(camera->animCamera->isPlaying(CameraController::SHAKE_CLIP));
  EXPECT_TRUE(camera->animCamera->isPlaying(CameraController::SLOW_SHAKE_CLIP));
  // Standing, nothing shakes; the ball flying stops the shake at once.
  run(0.0f, 0.0f);
  seconds(1.0f);
  EXPECT_FALSE(camera->animCamera->isPlaying());
  camera->isShake = true;
  seconds(0.2f);
  camera->setState(CameraState::FOLLOW_BALL);
  EXPECT_FALSE(camera->animCamera->isPlaying());
  EXPECT_EQ(camera->animCamera->transform().localRotation(), eng::kIdentity);
}

TEST_F(MatchCamera, APassPlayKeepsTheCameraHalfAMetreToTheSideUntilTheThrow) {
  blue->canPass = true;
  camera->setState(CameraState::FOLLOW_PLAYER);
  tilt(-0.3f);  // steering hard left changes nothing while he can pass
  seconds(4.0f);
  EXPECT_NEAR(lens().localPosition().x, CameraController::PASS_OFFSET_X, 0.01f);
  blue->canPass = false;
  seconds(2.0f);
  EXPECT_LT(lens().localPosition().x, -1.0f);
}

// ---------------------------------------------------------------- following

TEST_F(MatchCamera, TheRigTrailsThePasserCloserThanARunnerAndTurnsAtItsOwnRate) {
  camera->setState(CameraState::FOLLOW_PLAYER);
  runner->transform().setPosition({3.0f, 0.0f, 10.0f});
  run(90.0f, 0.0f);
  camera->forceToTargePlayer();
  EXPECT_NEAR(glm::distance(rig().position(), Vec3(3.0f - CameraController::normalDistance, 2.0f, 10.0f)), 0.0f, 1e-4f);
  blue->canPass = true;
  camera->changeTarget(*runner);
  camera->forceToTargePlayer();
  EXPECT_NEAR(glm::distance(rig().position(), Vec3(3.0f - CameraController::userPassDistance, 2.0f, 10.0f)), 0.0f, 1e-4f);

  // The rig copies the runner's heading, or turns a share of the way each frame.
  struct Case {
    bool smooth, snap;
    float share;  // of the turn done in one frame of 1/60 s
  };
  for (const Case c : {Case{false, false, 1.0f}, Case{true, false, 5.0f / 60.0f}, Case{false, true, 8.0f / 60.0f}}) {
    run(0.0f, 0.0f);
    camera->isSmoothRotation = camera->isSmoothRotation_Snap = false;
    harness.step();
    camera->isSmoothRotation = c.smooth;
    camera->isSmoothRotation_Snap = c.snap;
    run(60.0f, 0.0f);
    harness.step();
    EXPECT_NEAR(yawOf(rig()), 60.0f * c.share, 0.01f);
  }
}

// A tackled runner is swung round by his fall; the camera must not swing with him.
TEST_F(MatchCamera, ALensSlidingBackFromAFarShotNeverDipsThroughTheTurf) {
  camera->setState(CameraState::FOLLOW_PLAYER);
  run(0.0f, 0.0f);
  camera->forceToTargePlayer();
  harness.step();
  // Left far ahead of the rig by the shot before; the height comes back faster than the reach.
  eng::Transform& lens = camera->childCamera.get()->transform();
  lens.setLocalPosition({0.0f, 2.9f, 37.0f});
  float lowest = 100.0f;
  for (int frame = 0; frame < 180; ++frame) {
    run(0.0f, 0.0f);
    harness.step();
    lowest = std::min(lowest, lens.position().y);
  }
  EXPECT_GE(lowest, CameraController::LENS_FLOOR - 1e-4f) << lowest;
}

TEST_F(MatchCamera, AWatchedRunnerStaysInSightWhileHisFacingSpinsRound) {
  camera->setState(CameraState::FOLLOW_PLAYER);
  runner->transform().setPosition({5.0f, 0.0f, 10.0f});
  run(0.0f, 0.0f);
  camera->forceToTargePlayer();
  harness.step();
  // Off-axis angle (degrees) of the runner seen from the rig.
  const auto offAxis = [&] {
    const Vec3 to = runner->transform().position() - rig().position();
    return eng::angleBetween(Vec3{rig().forward().x, 0.0f, rig().forward().z}, Vec3{to.x, 0.0f, to.z});
  };
  struct Case {
    bool watch;
    bool inSight;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.watch);
    run(0.0f, 0.0f);
    camera->forceToTargePlayer();
    harness.step();
    camera->setWatchTarget(c.watch);
    float worst = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
      run(frame % 10 < 5 ? 170.0f : 80.0f, 0.0f);
      harness.step();
      worst = std::max(worst, offAxis());
    }
    EXPECT_EQ(worst < 5.0f, c.inSight) << worst;
  }
  camera->reset();
  EXPECT_FALSE(camera->isWatchTarget);
}

TEST_F(MatchCamera, EndingTheSmoothFollowMovesTheRigWithoutAJumpInTheView) {
  camera->setState(CameraState::FOLLOW_PLAYER);
  run(0.0f, 9.0f);
  seconds(1.0f);  // the eased rig lags behind the runner
  const Vec3 lensBefore = lens().position();
  const Vec3 rigBefore = rig().position();
  camera->endSmoothFollow();
  harness.step();
  EXPECT_NEAR(glm::distance(rig().position(), camera->trailingPosition(runner->transform())), 0.0f, 1e-4f);
  const float jump = glm::distance(rig().position(), rigBefore);
  EXPECT_GT(jump, 2.0f);
  // The view moved only by one frame of easing back onto the rig.
  EXPECT_LT(glm::distance(lens().position(), lensBefore), 0.1f * jump);
  EXPECT_LT(lens().localPosition().z, -1.0f);
  seconds(3.0f);
  EXPECT_LT(std::fabs(lens().localPosition().z), 0.05f);
}

TEST_F(MatchCamera, AKickLowersThePitchAndResetRestoresIt) {
  const float origin = pitchOf(rig());
  EXPECT_FLOAT_EQ(camera->originEulerAngle_X, origin);
  EXPECT_GT(origin, CameraController::kickEulerAngle_X + 1.0f);
  camera->setState(CameraState::FOLLOW_PLAYER);
  camera->setKickEulerAngleX();
  seconds(4.0f);
  EXPECT_NEAR(pitchOf(rig()), CameraController::kickEulerAngle_X, 0.01f);
  camera->resetEulerAngleX();
  seconds(4.0f);
  EXPECT_NEAR(pitchOf(rig()), origin, 0.01f);
  camera->setKickEulerAngleX();
  camera->isShake = camera->isSmoothRotation = camera->isSmoothRotation_Snap = true;
  camera->endSmoothFollow();
  camera->setState(CameraState::FOLLOW_BALL);
  camera->reset();
  EXPECT_FALSE(follower().enabled());
  EXPECT_FALSE(camera->isShake || camera->isSmoothRotation || camera->isSmoothRotation_Snap);
  EXPECT_TRUE(camera->isSmoothFollow);
  EXPECT_FLOAT_EQ(camera->eulerAngle_X, origin);
  EXPECT_FLOAT_EQ(camera->targetEulerAngle_X, origin);
}

TEST_F(MatchCamera, TheFullViewLooksUpTheFieldFromBehindTheLineAndTheDefencesViewWaits) {
  stadium->scrimmageLine = 12.0f;
  camera->setState(CameraState::FULL_VIEW);
  EXPECT_NEAR(glm::distance(rig().position(), Vec3(0.0f, 2.0f, 12.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(yawOf(rig()), 0.0f, 1e-3f);
  EXPECT_NEAR(pitchOf(rig()), camera->originEulerAngle_X, 1e-3f);
  EXPECT_EQ(lens().localPosition(), camera->fullViewLocalPos);
  EXPECT_NEAR(eng::toEuler(lens().localRotation()).x, 15.0f, 1e-3f);
  blue->attackDirection = game::AttackDirection::BACK;
  camera->setState(CameraState::FULL_VIEW);
  EXPECT_NEAR(yawOf(rig()), 180.0f, 1e-3f);

  // The computer's pass is watched from there for 3.5 s, then the user's player is followed.
  camera->setState(CameraState::PASS_USER_DEFENSIVE_FULLVIEW);
  const Vec3 view = lens().position();
  seconds(3.4f);
  EXPECT_EQ(camera->state, CameraState::PASS_USER_DEFENSIVE_FULLVIEW);
  EXPECT_EQ(lens().position(), view);
  seconds(0.2f);
  EXPECT_EQ(camera->state, CameraState::FOLLOW_PLAYER);
  seconds(3.0f);
  EXPECT_LT(glm::length(lens().localPosition() - Vec3(camera->targetOffsetX, 0.0f, 0.0f)), 0.1f);
  EXPECT_LT(std::fabs(eng::deltaAngle(0.0f, eng::toEuler(lens().localRotation()).x)), 0.1f);
}

// ---------------------------------------------------------------- the ball

TEST_F(MatchCamera, AKickedBallIsChasedThenWatchedFromNoLowerThanTheFloor) {
  camera->setState(CameraState::FOLLOW_PLAYER);
  seconds(0.5f);
  ball->transform().setPosition({0.0f, 1.0f, 0.0f});
  ball->setVelocity({0.0f, 0.0f, -20.0f});
  ball->angularDrag = 0.05f;
  camera->setState(CameraState::FOLLOW_BALL);
  camera->isAutoSetToFollowPlayer = true;
  EXPECT_TRUE(follower().enabled());
  EXPECT_FLOAT_EQ(ball->angularDrag, game::CameraFlyFollow::FOLLOWED_BALL_ANGULAR_DRAG);
  follower().forceToFollowPos();
  // Behind the ball along its flight (it flies towards -z), looking at it.
  EXPECT_NEAR(glm::distance(rig().position(), Vec3(0.0f, 1.5f, 2.0f)), 0.0f, 1e-4f);
  EXPECT_GT(glm::dot(rig().forward(), Vec3(0.0f, 0.0f, -1.0f)), 0.9f);

  const auto flyFor = [&](float s, const auto& check) {
    for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
      ball->transform().translate(Vec3(0.0f, 4.0f, -20.0f) / 60.0f);
      harness.step();
      check();
    }
  };
  flyFor(1.0f, [&] { EXPECT_EQ(camera->state, CameraState::FOLLOW_BALL); });
  EXPECT_NEAR(follower().posDamping, 5.0f - 3.0f * 0.5f, 0.1f);  // slackens after half a second
  flyFor(0.4f, [] {});
  ASSERT_EQ(camera->state, CameraState::LOOK_BALL);
  EXPECT_FALSE(follower().enabled());
  EXPECT_EQ(ball->angularDrag, 0.0f);
  // High up, the camera sits h above the ball and 2 m behind it (along -z), looking at it.
  const Vec3 b = ball->transform().position();
  EXPECT_NEAR(glm::distance(rig().position(), Vec3(b.x, b.y + camera->h, b.z - 2.0f)), 0.0f, 1e-3f);
  EXPECT_GT(glm::dot(rig().forward(), glm::normalize(b - rig().position())), 0.999f);
  // h sinks to half a metre and stays; a low ball is watched from the floor height, unturned.
  seconds(3.0f);
  EXPECT_FLOAT_EQ(camera->h, CameraController::MIN_LOOK_BALL_HEIGHT);
  ball->transform().setPosition({1.0f, 0.2f, -30.0f});
  const eng::Quat turned = rig().rotation();
  harness.step();
  EXPECT_NEAR(glm::distance(rig().position(), Vec3(1.0f, 2.0f, -32.0f)), 0.0f, 1e-4f);
  EXPECT_EQ(rig().rotation(), turned);

  // Following the player again eases in over its first second.
  camera->setState(CameraState::FOLLOW_PLAYER);
  EXPECT_TRUE(camera->isSmoothCloseToTarget);
  seconds(1.1f);
  EXPECT_FALSE(camera->isSmoothCloseToTarget);
  EXPECT_FLOAT_EQ(camera->h, CameraController::MIN_LOOK_BALL_HEIGHT);
}

TEST_F(MatchCamera, TheChaserSlackensToItsFloorAndHoldsStillWhileTheCameraMayNotMove) {
  ball->transform().setPosition({5.0f, 3.0f, 20.0f});
  camera->setState(CameraState::FOLLOW_BALL);
  seconds(3.0f);
  EXPECT_FLOAT_EQ(follower().posDamping, game::CameraFlyFollow::MIN_POS_DAMPING);
  // Two metres behind it along the rig's own heading, half a metre above it, looking at it.
  const Vec3 offset = ball->transform().position() - rig().position();
  EXPECT_NEAR(glm::length(Vec3(offset.x, 0.0f, offset.z)), 2.0f, 0.02f);
  EXPECT_NEAR(offset.y, -0.5f, 0.02f);
  EXPECT_GT(glm::dot(rig().forward(), glm::normalize(offset)), 0.999f);
  // Rolling out of bounds it keeps chasing, turning smoothly now.
  camera->setState(CameraState::BALL_OUT_BOUNDRY_SMOOTH_STOP);
  EXPECT_TRUE(follower().enabled());
  EXPECT_TRUE(follower().isSmoothLookat);
  camera->isUpdate = false;
  ball->transform().setPosition({20.0f, 0.2f, 30.0f});
  const Vec3 still = rig().position();
  seconds(1.0f);
  EXPECT_EQ(rig().position(), still);
  camera->isUpdate = true;
  seconds(1.0f);
  EXPECT_GT(rig().position().x, still.x + 1.0f);
  camera->setState(CameraState::FOLLOW_PLAYER);
  EXPECT_FALSE(follower().enabled());
}

// The steering hint's phone hangs in front of the lens: drawn with the field it stood among
// the players; its own lens draws it over the picture instead.
TEST_F(MatchCamera, OnlyTheHintLensDrawsThePhoneAndItDrawsOverTheView) {
  const int phone = game::LayerGetter::getLayer(game::MyLayer::PHONE);
  const int player = game::LayerGetter::getLayer(game::MyLayer::PLAYER);
  const auto* view = camera->childCamera->getComponent<eng::Camera>();
  eng::Object* hintObject = camera->childCamera->findDeep(std::string(content::matchcamera::kHintCamera));
  ASSERT_NE(hintObject, nullptr);
  const auto* hints = hintObject->getComponent<eng::Camera>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(hints, nullptr);
  EXPECT_FALSE(view->drawsLayer(phone));
  EXPECT_TRUE(view->drawsLayer(player));
  EXPECT_TRUE(hints->drawsLayer(phone));
  EXPECT_FALSE(hints->drawsLayer(player));
  EXPECT_EQ(hints->clearMode, eng::ClearMode::DepthOnly);
  EXPECT_GT(hints->depth, view->depth);
  EXPECT_FLOAT_EQ(hints->fieldOfView, view->fieldOfView);
}

// ---------------------------------------------------------------- end of play

TEST_F(MatchCamera, EachEndShotFliesItsClipInItsFrameInsteadOfTheMatchRig) {
  struct Case {
    int type;
    const char* clip;
    bool inPlayersFrame;
  };
  const Case cases[] = {
      {0, "happy_01_camera", true}, {1, "happy_02_camera", true}, {2, "happy_02_camera", true},
      {3, "RIGHT_camera", false},   {4, "LEFT_camera", false},     {5, "LEFT_camera", true},
  };
  runner->transform().setPose({3.0f, 0.0f, 7.0f}, eng::fromEuler(0.0f, 90.0f, 0.0f));
  eng::Object& end = *camera->ojEndCamera.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    camera->openEndCamera(c.type, runner->transform());
    harness.step();
    EXPECT_FALSE(camera->rig->activeInHierarchy());
    EXPECT_TRUE(end.activeInHierarchy());
    EXPECT_TRUE(camera->animEndCamera->isPlaying(c.clip));
    EXPECT_EQ(end.transform().position(), Vec3(3.0f, 0.0f, 7.0f));
    EXPECT_NEAR(yawOf(end.transform()), c.inPlayersFrame ? 90.0f : 0.0f, 1e-3f);
    camera->closeEndCamera();
    EXPECT_TRUE(camera->rig->activeInHierarchy());
    EXPECT_FALSE(end.activeInHierarchy());
  }
  // A shot number that is no end shot changes nothing.
  for (int type : {-1, game::END_CAMERA_TYPE_COUNT}) camera->openEndCamera(type, runner->transform());
  EXPECT_TRUE(camera->rig->activeInHierarchy());
  EXPECT_FALSE(end.activeInHierarchy());
}

TEST_F(MatchCamera, NeitherLensGoesIntoAPlayersHeadWhereverItsShotWouldTakeIt) {
  // A bystander whose head stands where the lens is about to be: the end shot's path, or
  // the trailing camera's spot.
  game::Player* bystander = harness.scene().createObject("Bystander")->addComponent<game::Player>();
  bystander->team = blue;
  blue->players[0] = runner;
  blue->players[1] = bystander;
  // The team does not own them here: it must not reach them once the scene tears them down.
  struct Release {
    game::Team* team;
    ~Release() { team->players = {}; }
  } release{blue};
  eng::Object* head = harness.scene().createObject("head", &bystander->object());
  bystander->headBone = head;
  bystander->headCentre = {0.0f, 0.1f, 0.0f};
  bystander->headRadius = 0.12f;
  const auto clearance = [&](eng::Object& lens) {
    return glm::distance(lens.transform().position(), *bystander->headPosition()) - bystander->headRadius -
           lens.getComponent<eng::Camera>()->nearClip;
  };
  const auto headAt = [&](const Vec3& p) {
    bystander->transform().setPosition(p - Vec3(0.0f, 1.66f, 0.0f));
    head->transform().setPosition(p - Vec3(0.0f, 0.1f, 0.0f));
  };
  run(0.0f, 0.0f);
  seconds(0.5f);
  eng::Object& lens = *camera->childCamera.get();
  headAt(lens.transform().position());
  harness.step();
  EXPECT_GE(clearance(lens), -1e-3f);

  camera->openEndCamera(EndCameraType::TACKLE_RIGHT, runner->transform());
  harness.step();
  eng::Object& endLens = *camera->ojEndCamera->findDeep(content::cameraclips::kEndCameraView);
  for (int frame = 0; frame < 30; ++frame) {
    // The head goes where the shot is flying next.
    headAt(endLens.transform().position());
    harness.step();
    EXPECT_GE(clearance(endLens), -1e-3f) << frame;
  }
}

TEST(EndCameraFlights, StayWellClearOfThePlayersHeadAboveTheGroundAndLookAtHim) {
  constexpr float kHeadHeight = 1.66f;  // the head joint of a standing player
  for (const eng::ClipPtr& clip : content::endCameraClips()) {
    SCOPED_TRACE(clip->name());
    const eng::NodeTrack* track = clip->findTrack(content::cameraclips::kEndCameraView);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(clip->wrapMode(), eng::WrapMode::ClampForever);
    EXPECT_GE(clip->length(), 2.0f);
    const float focus = clip->name().find("happy") != std::string::npos ? content::cameraclips::kCelebrationFocus
                                                                        : content::cameraclips::kGroundFocus;
    for (float t = 0.0f; t <= clip->length(); t += 0.01f) {
      const Vec3 p = track->position.sample(t);
      const Vec3 forward = track->rotation.sample(t) * eng::kForward;
      EXPECT_GT(p.y, 1.2f);
      EXPECT_GT(glm::distance(p, Vec3(0.0f, kHeadHeight, 0.0f)), 2.0f);
      EXPECT_LT(glm::length(Vec3(p.x, 0.0f, p.z)), 6.0f);  // inside the walls from a sideline
      EXPECT_GT(glm::dot(forward, glm::normalize(Vec3(0.0f, focus, 0.0f) - p)), 0.995f);
    }
  }
}

// ---------------------------------------------------------------- the lens

TEST(LensFit, TallPhonesSeeWiderUntilTheSidesWouldStretch) {
  struct Case {
    float width, height, vertical;
  };
  // 60 degrees high on the design screen and narrower; on a tall phone 100 degrees wide.
  const auto verticalAt100Wide = [](float aspect) { return 2.0f * std::atan(std::tan(50.0f * eng::kDeg2Rad) / aspect) * eng::kRad2Deg; };
  for (const Case c : {Case{800, 480, 60.0f}, Case{1024, 768, 60.0f}, Case{2340, 1080, verticalAt100Wide(2340.0f / 1080.0f)},
                       Case{3200, 1440, verticalAt100Wide(3200.0f / 1440.0f)}}) {
    const float aspect = c.width / c.height;
    const float v = content::LensFit::fit(60.0f, 100.0f, aspect);
    EXPECT_NEAR(v, c.vertical, 1e-3f);
    const float horizontal = 2.0f * std::atan(std::tan(0.5f * v * eng::kDeg2Rad) * aspect) * eng::kRad2Deg;
    EXPECT_LE(horizontal, 100.0f + 1e-3f);
    // The runner's feet, 2 m below and 2.4 m in front of the camera, stay in the picture.
    EXPECT_GT(content::matchcamera::kPitch + 0.5f * v, std::atan(2.0f / 2.4f) * eng::kRad2Deg);
  }
}

}  // namespace
}  // namespace testing_camera
