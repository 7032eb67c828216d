#pragma once
// The match camera as the match scene authors it, with a runner to follow, a ball and a
// bare match controller whose team in possession the test sets up; nothing else moves.
#include <gtest/gtest.h>

#include "content/camera/MatchCamera.h"
#include "engine/backends/headless/Harness.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/CameraController.h"
#include "game/progress/GameData.h"
#include "game/presentation/CameraFlyFollow.h"
#include "game/team/Team.h"
#include "tests/support/FreshProcess.h"

namespace testing_camera {

class MatchCameraFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.loadScene(1, [this](eng::Scene& s) {
      eng::Object* b = s.createObject("Ball");
      ball = b->addComponent<eng::Rigidbody>();
      ball->useGravity = false;
      camera = content::buildMatchCamera(s, ball);
      runner = s.createObject("Runner")->addComponent<game::Player>();
      stadium = s.createObject("Stadium")->addComponent<game::Stadium>();
      blue = s.createObject("BlueTeam")->addComponent<game::Team>();
      stadium->blueTeam = blue;
      stadium->currentCtrlTeam = blue;
      runner->team = blue;
    });
    // The stadium read the saved data as a first launch has it: past the tutorial here.
    game::GameData::isInTutorial = false;
    camera->changeTarget(*runner);
  }

  // The next frame's number on the scripted input's timeline.
  std::uint64_t nextFrame() { return harness.engine().framesRun() + 1; }
  void tilt(float accelerationX) { harness.input().acceleration(nextFrame(), {accelerationX, 0.0f, -1.0f}); }
  // Faces the runner along `yaw` degrees and sets him running at `speed` that way.
  void run(float yaw, float speed) {
    runner->transform().setRotation(eng::fromEuler(0.0f, yaw, 0.0f));
    const eng::Vec3 f = runner->transform().forward();
    runner->direction = {f.x, f.z};
    runner->speed = speed;
  }
  void seconds(float s) { harness.step(static_cast<std::uint64_t>(s * 60.0f + 0.5f)); }

  eng::Transform& rig() { return camera->rig->transform(); }
  eng::Transform& lens() { return camera->childCamera->transform(); }
  game::CameraFlyFollow& follower() { return *camera->camearFlyFollow.get(); }

  game::testing::FreshProcess fresh;  // first, so it resets before and after everything below
  eng::Harness harness;
  game::CameraController* camera = nullptr;
  game::Player* runner = nullptr;
  eng::Rigidbody* ball = nullptr;
  game::Stadium* stadium = nullptr;
  game::Team* blue = nullptr;
};

}  // namespace testing_camera
