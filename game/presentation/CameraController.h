#pragma once
// The match camera. A rig trails the player under control from behind and above; the
// camera on it slides sideways the way the user steers (so he sees where he is going),
// and back in and closer while he sprints; a shake node between them trembles while he runs. The ball
// chaser (CameraFlyFollow on the rig) takes the rig over while the ball flies, and a
// separate end camera flies short canned shots when a play ends. It works late in the
// frame, so it sees where everything went this frame. It is the match's camera hook.
#include <optional>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/FloatQueue.h"
#include "game/core/MonoInstance.h"
#include "game/core/Regulator.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/presentation/EndCameraShots.h"

namespace eng {
class Animation;
class Object;
class Rigidbody;
class Transform;
}  // namespace eng

namespace game {

class CameraFlyFollow;
class Player;

class CameraController : public MonoInstance<CameraController>, public CameraHook {
 public:
  static constexpr float HIGH_SPEED_OFFSET_Z = 0.6f;
  static constexpr float kickEulerAngle_X = 8.0f;
  static constexpr float normalDistance = 2.4f;
  static constexpr float normalHeight = 2.0f;
  static constexpr float userPassDistance = 1.0f;
  static constexpr float userPassHeight = 2.0f;
  static constexpr float MAX_LIMIT_X_SPEED = 6.0f;
  // The sideways range (curve part, middle part) while running and while sprinting.
  static constexpr float RUN_MAX_OFFSET = 1.2f;
  static constexpr float RUN_MAX_OFFSET_MID = 0.4f;
  static constexpr float SPRINT_MAX_OFFSET = 0.2f;
  static constexpr float SPRINT_MAX_OFFSET_MID = 0.1f;
  // Where the camera waits beside the passer until the ball is thrown.
  static constexpr float PASS_OFFSET_X = 0.5f;
  // Above this speed (m/s) a running player's camera bobs gently.
  static constexpr float SLOW_SHAKE_SPEED = 2.0f;
  static constexpr float SHAKE_FADE = 0.3f;
  // Steering tilt (g) that gives full look-ahead, and the band around level that counts
  // as no tilt, where the camera keeps to the right.
  static constexpr float FULL_STEERING_TILT = -0.3f;
  static constexpr float LEVEL_BAND = 0.05f;
  // Seconds: following the ball turns into watching it; the computer's pass is watched
  // from the full view; following eases in after watching the ball.
  static constexpr float AUTO_LOOK_BALL_TIME = 1.3f;
  static constexpr float DEFENSIVE_FULL_VIEW_TIME = 3.5f;
  static constexpr float CLOSE_TO_TARGET_TIME = 1.0f;
  // The ball-watching camera: its height above the ball sinks to this at this rate; it
  // stays this far behind the ball (along -z) and never below the floor height.
  static constexpr float MIN_LOOK_BALL_HEIGHT = 0.5f;
  static constexpr float LOOK_BALL_HEIGHT_FALL = 0.5f;
  static constexpr float LOOK_BALL_BACK = 2.0f;
  static constexpr float LOOK_BALL_FLOOR = 2.0f;
  // No lens goes lower: one sliding back from a far shot would otherwise dip through the turf.
  static constexpr float LENS_FLOOR = 0.3f;
  static constexpr float FULL_VIEW_RIG_HEIGHT = 2.0f;
  static constexpr int STEERING_SAMPLES = 8;
  // The shake node's clips.
  static constexpr std::string_view SHAKE_CLIP = "shake";
  static constexpr std::string_view SLOW_SHAKE_CLIP = "shake_slow";

  // --- authored by the scene ---
  // The rig the controller moves, the camera node on it and the shake node between them.
  eng::Ref<eng::Object> rig;
  eng::Ref<eng::Object> childCamera;
  eng::Ref<eng::Animation> animCamera;  // "shake" and "shake_slow", looping
  eng::Ref<CameraFlyFollow> camearFlyFollow;
  eng::Ref<eng::Object> ojEndCamera;
  eng::Ref<eng::Animation> animEndCamera;
  eng::Ref<eng::Object> setFromationTransform;
  // Steering -1..1 to a part of MAX_OFFSET.
  eng::FloatCurve inputCurve;
  eng::Vec3 fullViewLocalPos{0.0f, 2.0f, -24.0f};
  eng::Vec3 fullViewLocalRotate{15.0f, 0.0f, 0.0f};

  // --- state ---
  eng::Ref<Player> target;
  FloatQueue gravityYQueue{STEERING_SAMPLES};
  float MAX_OFFSET = RUN_MAX_OFFSET;
  float MAX_OFFSET_MID = RUN_MAX_OFFSET_MID;
  float offsetMid = RUN_MAX_OFFSET_MID;
  float currentOffsetMid = 0.0f;
  float targetOffsetX = 0.0f;
  float limitXspeed = 4.0f;
  float preGravityY = 0.0f;
  float targetOffsetZ = 0.0f;
  float originEulerAngle_X = 0.0f;
  float targetEulerAngle_X = 0.0f;
  float eulerAngle_X = 0.0f;
  float distance = 2.462f;
  float height = 2.033164f;
  bool isShake = false;
  bool isUpdate = true;
  bool isSmoothFollow = true;
  bool isChangSmoothToFalse = false;
  bool isSmoothRotation = false;
  bool isSmoothRotation_Snap = false;
  bool isSmoothCloseToTarget = false;
  // Trail along the line from the rig to the player rather than his facing (a tackled
  // player spins with the fall; copying that would turn the view away from him).
  bool isWatchTarget = false;
  Regulator timeRegulator{1.0f};
  bool isAutoSetToFollowPlayer = false;
  float timeStateStart = 0.0f;
  CameraState state = CameraState::NULL_TYPE;
  // The ball-watching camera's height above the ball; it only ever sinks.
  float h = 1.0f;

  // Ball chaser off, no shake, smooth following, no smoothed turning, the pitch at creation.
  void reset() override;
  void setCameraAtFormationView() override;
  // The pitch during a kick, and back.
  void setKickEulerAngleX() override;
  void resetEulerAngleX() override;
  void startSmoothFollow() override;
  // Puts the rig on its trailing spot from the next frame on, without a jump in the view.
  void endSmoothFollow() override;
  void setState(CameraState newState) override;
  // Hides the match rig and flies the end shot `type` around `at`.
  void openEndCamera(EndCameraType type, const eng::Transform& at);
  void closeEndCamera() override;
  // Follows `player` from now on, closer behind a passer.
  void changeTarget(Player& player) override;
  // The rig at its trailing spot now.
  void forceToTargePlayer();
  // The flags the kicking and hand-off roles set.
  void setAutoSetToFollowPlayer(bool on) override { isAutoSetToFollowPlayer = on; }
  void setSmoothFollow(bool on) override { isSmoothFollow = on; }
  void setSmoothRotationSnap(bool on) override { isSmoothRotation_Snap = on; }
  // The flags the user's player sets: the sprint's shake, the aimed dive's eased turns.
  void setShake(bool on) override { isShake = on; }
  void setSmoothRotation(bool on) override { isSmoothRotation = on; }
  void setWatchTarget(bool on) override { isWatchTarget = on; }
  // The ball chaser to its place behind the ball now.
  void forceToFollowPos() override;

  // The hook's end shot by number; a number that is no EndCameraType is ignored.
  void openEndCamera(int type, const eng::Transform& at) override;

  // Where the rig trails a transform: `distance` behind along its facing, at `height`.
  eng::Vec3 trailingPosition(const eng::Transform& followed) const;
  eng::Vec3 trailingPosition(const eng::Vec3& at, const eng::Vec3& facing) const;
  Player* targetPlayer() const;
  // The sideways steering -1..1 of the last frame.
  float steering() const { return preGravityY; }

  void onCreate() override;
  void onDestroy() override;
  void onLateUpdate(float deltaTime) override;

 private:
  void followPlayer(Player& followed, float deltaTime);
  void updateShake(const Player& followed);
  void placeRig(const eng::Transform& followed, float deltaTime);
  void updateSteering(float deltaTime);
  void moveChildCamera(float deltaTime);
  void followBall(float deltaTime);
  void lookBall(float deltaTime);
  void follow(float deltaTime);
  // No lens comes nearer a player's head than its near plane (the head would be cut open
  // or filmed from inside): the end shots fly canned paths past whoever stands there, and a
  // player can run into the trailing camera. A lens too near is moved straight out.
  void keepLensesClear();
  void keepOutOfHeads(eng::Object& lens);
  static void keepAboveTurf(eng::Object& lens);
  void enterFullView();
  void stopShake();
  float stateTime() const;
  bool controlledTeamCanPass() const;
  eng::Rigidbody* ball() const;

  std::optional<HookRegistration<CameraHook>> cameraHook_;
};

}  // namespace game
