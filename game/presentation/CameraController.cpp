/*
 * Moves the match camera once per late update, by a state that decides who places the rig. While a
 * player is followed, each frame picks the shake and offset ranges, places the rig behind him,
 * turns the steering tilt into a sideways target and slides the child camera towards it. While the
 * ball flies, the rig is left to CameraFlyFollow, and watching the ball places it straight from
 * the ball's position. Setters mostly store flags and targets that the next frame reads, whereas
 * the full view, formation view and end shots set poses at once. After any movement the active
 * lenses are pushed out of heads and then lifted off the turf.
 */
#include "game/presentation/CameraController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/control/SteeringTilt.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/presentation/CameraFlyFollow.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"

namespace game {

namespace {

// Fades a shake clip to `weight` unless it is already there or on its way: blending anew
// every frame would slow the fade down for ever and never let a clip stop.
void fadeTo(eng::Animation& shake, std::string_view clip, float weight) {
  const eng::AnimationState* s = shake.state(clip);
  if (!s) return;
  // The weight the clip will end at: 0 when disabled, the target while fading, else its present
  // weight. A clip at 0.4 on its way to 1 counts as 1, so asking for 1 again starts no new blend.
  const float heading = !s->enabled() ? 0.0f : s->isFading() ? s->targetWeight() : s->weight();
  if (heading != weight) shake.blend(clip, weight, CameraController::SHAKE_FADE);
}

// Heading about the vertical axis, degrees; +z is 0 and +x is 90.
float yawOf(const eng::Transform& t) {
  const eng::Vec3 f = t.forward();
  return std::atan2(f.x, f.z) * eng::kRad2Deg;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void CameraController::onCreate() {
  // A controller that is not accepted as the instance stops here, so it neither takes over the
  // ball chaser nor becomes the camera hook.
  if (!registerInstance()) return;
  if (eng::Object* r = rig.get()) {
    // The rig is authored pitched down; that pitch is the one the camera comes back to.
    originEulerAngle_X = eng::toEuler(r->transform().rotation()).x;
    targetEulerAngle_X = eulerAngle_X = originEulerAngle_X;
  } else {
    eng::Log::warning("CameraController: no rig to move");
  }
  if (CameraFlyFollow* fly = camearFlyFollow.get()) fly->controller = this;
  cameraHook_.emplace(*this);
}

void CameraController::onDestroy() {
  cameraHook_.reset();
  // Clears the back pointer only if it is this controller's, so destroying a duplicate does not
  // cut the chaser off from the registered one.
  if (CameraFlyFollow* fly = camearFlyFollow.get(); fly && fly->controller == this) fly->controller = nullptr;
  unregisterInstance();
}

// ---------------------------------------------------------------- operations

void CameraController::reset() {
  // The state and the target are left as they are; a caller that wants another view also calls
  // setState.
  if (CameraFlyFollow* fly = camearFlyFollow.get()) fly->setEnabled(false);
  isShake = false;
  isSmoothFollow = true;
  isSmoothRotation = false;
  isSmoothRotation_Snap = false;
  isWatchTarget = false;
  stopShake();
  // Setting the current pitch along with its target makes the pitch return at once instead of
  // easing back.
  targetEulerAngle_X = eulerAngle_X = originEulerAngle_X;
}

void CameraController::setCameraAtFormationView() {
  eng::Object* r = rig.get();
  const eng::Object* at = setFromationTransform.get();
  if (!r || !at) return;
  r->transform().setPose(at->transform().position(), at->transform().rotation());
}

void CameraController::forceToFollowPos() {
  if (CameraFlyFollow* fly = camearFlyFollow.get()) fly->forceToFollowPos();
}

// Only the target changes; followPlayer eases the current pitch towards it, so the tilt moves
// while the state is FOLLOW_PLAYER.
void CameraController::setKickEulerAngleX() { targetEulerAngle_X = kickEulerAngle_X; }
void CameraController::resetEulerAngleX() { targetEulerAngle_X = originEulerAngle_X; }
void CameraController::startSmoothFollow() { isSmoothFollow = true; }

void CameraController::endSmoothFollow() {
  isSmoothFollow = false;
  // Tells placeRig to hold the camera's world position on the one frame when the rig jumps to its
  // trailing spot.
  isChangSmoothToFalse = true;
}

void CameraController::setState(CameraState newState) {
  // Restarts the clock behind stateTime even when the state stays the same, so every timeout below
  // counts from the latest call.
  timeStateStart = eng::Time::time();
  state = newState;
  CameraFlyFollow* fly = camearFlyFollow.get();
  const bool followsBall = newState == CameraState::FOLLOW_BALL || newState == CameraState::BALL_OUT_BOUNDRY_SMOOTH_STOP;
  // The two ball states are spared here: FOLLOW_BALL switches the chaser on, and the out-of-bounds
  // stop leaves it as it was, so a running chaser can come smoothly to rest.
  if (fly && !followsBall) fly->setEnabled(false);
  switch (newState) {
    case CameraState::FOLLOW_BALL:
      if (fly) {
        fly->setEnabled(true);
        fly->isSmoothLookat = false;
        fly->posDamping = CameraFlyFollow::START_POS_DAMPING;
      }
      // Entering the state clears this flag, so a caller that wants the automatic change to
      // LOOK_BALL must set it after setState.
      isAutoSetToFollowPlayer = false;
      timeRegulator.reset();
      stopShake();
      break;
    case CameraState::FULL_VIEW:
      enterFullView();
      break;
    case CameraState::BALL_OUT_BOUNDRY_SMOOTH_STOP:
      if (fly) fly->isSmoothLookat = true;
      break;
    case CameraState::LOOK_BALL:
      // Takes effect later: placeRig reads it once FOLLOW_PLAYER begins, and as that setState
      // restarts the clock, the easing lasts CLOSE_TO_TARGET_TIME from then.
      isSmoothCloseToTarget = true;
      break;
    case CameraState::NULL_TYPE:
    case CameraState::FOLLOW_PLAYER:
    case CameraState::PASS_USER_DEFENSIVE_FULLVIEW:
      break;
  }
}

void CameraController::enterFullView() {
  eng::Object* r = rig.get();
  eng::Object* child = childCamera.get();
  if (!r || !child) return;
  const Stadium* stadium = Stadium::instance;
  // Without a stadium or a blue team the view faces forward, towards +z.
  const bool userAttacksForward =
      !stadium || !stadium->blueTeam || stadium->blueTeam->attackDirection == AttackDirection::FORWARD;
  // The rig keeps its pitch; only its place and heading are set, and the far distance comes from
  // the child's local pose.
  const float pitch = eng::toEuler(r->transform().rotation()).x;
  r->transform().setPose({0.0f, FULL_VIEW_RIG_HEIGHT, stadium ? stadium->scrimmageLine : 0.0f},
                         eng::fromEuler(pitch, userAttacksForward ? 0.0f : 180.0f, 0.0f));
  child->transform().setLocalPose(fullViewLocalPos, eng::fromEuler(fullViewLocalRotate));
}

void CameraController::openEndCamera(int type, const eng::Transform& at) {
  // The range is checked before the cast because the other overload uses the type as an array
  // index unchecked.
  if (type < 0 || type >= END_CAMERA_TYPE_COUNT) {
    eng::Log::warning("CameraController: no end shot " + std::to_string(type));
    return;
  }
  openEndCamera(static_cast<EndCameraType>(type), at);
}

void CameraController::openEndCamera(EndCameraType type, const eng::Transform& at) {
  eng::Object* end = ojEndCamera.get();
  eng::Animation* flight = animEndCamera.get();
  if (!end || !flight) return;
  if (eng::Object* r = rig.get()) r->setActive(false);
  end->setActive(true);
  // Takes only the heading from the transform, so a player lying or leaning does not tilt the
  // shot. Other shots keep the world's axes.
  const eng::Quat facing = isEndCameraInPlayerFrame(type) ? eng::fromEuler(0.0f, yawOf(at), 0.0f) : eng::kIdentity;
  end->transform().setPose(at.position(), facing);
  const std::string_view clip = endAnimNameList[static_cast<std::size_t>(type)];
  if (!flight->play(clip)) eng::Log::warning("CameraController: no end camera clip " + std::string(clip));
}

void CameraController::closeEndCamera() {
  if (eng::Object* r = rig.get()) r->setActive(true);
  if (eng::Object* end = ojEndCamera.get()) end->setActive(false);
}

void CameraController::changeTarget(Player& player) {
  target = &player;
  // Following a new player starts from his facing, so setWatchTarget(true) has to come after this
  // call.
  isWatchTarget = false;
  // In the tutorial the chosen play decides, not the player's own ability to pass. A passer is
  // trailed at 1 m, anyone else at 2.4 m.
  const bool passer = GameData::isInTutorial
                          ? Stadium::instance && Stadium::instance->offensiveType == OffensiveType::PASS
                          : player.canPass();
  distance = passer ? userPassDistance : normalDistance;
  height = passer ? userPassHeight : normalHeight;
}

Player* CameraController::targetPlayer() const { return target.get(); }

eng::Vec3 CameraController::trailingPosition(const eng::Transform& followed) const {
  return trailingPosition(followed.position(), followed.forward());
}

eng::Vec3 CameraController::trailingPosition(const eng::Vec3& t, const eng::Vec3& f) const {
  // The height is measured from world zero, not from the followed point, so a jump does not lift
  // the camera. With distance 2.4 and height 2, a player at (10, 0, 20) facing +z gives (10, 2,
  // 17.6). A facing that points downwards raises the spot.
  return {t.x - f.x * distance, height - f.y * distance, t.z - f.z * distance};
}

void CameraController::forceToTargePlayer() {
  const Player* p = target.get();
  eng::Object* r = rig.get();
  // Moves the position only; the heading follows in the next placeRig.
  if (p && r) r->transform().setPosition(trailingPosition(p->transform()));
}

// ---------------------------------------------------------------- per frame

float CameraController::stateTime() const { return eng::Time::time() - timeStateStart; }

eng::Rigidbody* CameraController::ball() const {
  if (const CameraFlyFollow* fly = camearFlyFollow.get()) return fly->objectToFollow.get();
  return nullptr;
}

bool CameraController::controlledTeamCanPass() const {
  const Stadium* stadium = Stadium::instance;
  return stadium && stadium->currentCtrlTeam && stadium->currentCtrlTeam->canPass;
}

void CameraController::stopShake() {
  eng::Animation* shake = animCamera.get();
  if (!shake) return;
  shake->stopAll();
  // Stopping a clip midway would leave the node at its last tilt, so it is levelled by hand.
  shake->transform().setLocalRotation(eng::kIdentity);
}

void CameraController::onLateUpdate(float deltaTime) {
  if (!isRegisteredInstance()) return;
  // isUpdate freezes the following, not the lens guards, which run after it because they correct
  // this frame's final position.
  if (isUpdate) follow(deltaTime);
  keepLensesClear();
}

void CameraController::keepLensesClear() {
  if (eng::Object* lens = childCamera.get(); lens && lens->activeInHierarchy()) {
    // Heads come first: a push away from a head can point downwards, and the turf check then lifts
    // the lens again.
    keepOutOfHeads(*lens);
    keepAboveTurf(*lens);
  }
  if (eng::Object* end = ojEndCamera.get(); end && end->activeInHierarchy())
    if (eng::Camera* lens = end->getComponentInChildren<eng::Camera>()) {
      keepOutOfHeads(lens->object());
      keepAboveTurf(lens->object());
    }
}

void CameraController::keepAboveTurf(eng::Object& lens) {
  eng::Vec3 at = lens.transform().position();
  if (at.y >= LENS_FLOOR) return;
  at.y = LENS_FLOOR;
  lens.transform().setPosition(at);
}

void CameraController::keepOutOfHeads(eng::Object& lens) {
  const Stadium* s = Stadium::instance;
  if (!s) return;
  const eng::Camera* camera = lens.getComponent<eng::Camera>();
  const float nearPlane = camera ? camera->nearClip : 0.0f;
  for (const Team* team : {s->blueTeam, s->redTeam}) {
    if (!team) continue;
    for (const Player* p : team->players) {
      if (!p || !p->object().activeInHierarchy()) continue;
      const std::optional<eng::Vec3> head = p->headPosition();
      if (!head) continue;
      // The near plane is added so that the head stays outside the cut as well. With a head radius
      // of 0.2 and a near plane of 0.1, a lens 0.15 from the centre is moved out to 0.3.
      const float clearance = p->headRadius + nearPlane;
      // Read anew for each player, since an earlier head may already have moved the lens.
      const eng::Vec3 away = lens.transform().position() - *head;
      const float distance = glm::length(away);
      if (distance >= clearance) continue;
      // A lens almost at the head's centre has no usable direction and would divide by nearly
      // zero, so it goes straight up.
      const eng::Vec3 out = distance > 1e-4f ? away / distance : eng::Vec3{0.0f, 1.0f, 0.0f};
      lens.transform().setPosition(*head + out * clearance);
    }
  }
}

void CameraController::follow(float deltaTime) {
  Player* followed = target.get();
  // The helpers below dereference the rig and the child camera without checking, so this guard
  // must stay ahead of them. A target is needed even for the ball states.
  if (!followed || !rig.get() || !childCamera.get()) return;
  switch (state) {
    case CameraState::FOLLOW_PLAYER:
      followPlayer(*followed, deltaTime);
      break;
    case CameraState::FOLLOW_BALL:
      followBall(deltaTime);
      break;
    case CameraState::PASS_USER_DEFENSIVE_FULLVIEW:
      // The view stands still until the time is up; following itself starts on the next frame.
      if (stateTime() > DEFENSIVE_FULL_VIEW_TIME) setState(CameraState::FOLLOW_PLAYER);
      break;
    case CameraState::LOOK_BALL:
      lookBall(deltaTime);
      break;
    case CameraState::NULL_TYPE:
    case CameraState::FULL_VIEW:
    case CameraState::BALL_OUT_BOUNDRY_SMOOTH_STOP:
      break;
  }
}

void CameraController::followPlayer(Player& followed, float deltaTime) {
  // The order matters: updateShake sets the ranges and the forward offset, updateSteering turns
  // the ranges into a sideways target and speed limit, and moveChildCamera uses them all.
  updateShake(followed);
  // At 60 frames a second this closes a thirtieth of the gap per frame. The clamp keeps a frame
  // longer than half a second from overshooting.
  eulerAngle_X = eng::lerp(eulerAngle_X, targetEulerAngle_X, eng::clamp01(2.0f * deltaTime));
  placeRig(followed.transform(), deltaTime);
  updateSteering(deltaTime);
  moveChildCamera(deltaTime);
}

void CameraController::updateShake(const Player& followed) {
  eng::Animation* shake = animCamera.get();
  // A sprint narrows the sideways range and moves the camera 0.6 forward. The offsets are set even
  // without a shake animation.
  if (isShake) {
    if (shake) {
      fadeTo(*shake, SHAKE_CLIP, 1.0f);
      fadeTo(*shake, SLOW_SHAKE_CLIP, 0.0f);
    }
    targetOffsetZ = HIGH_SPEED_OFFSET_Z;
    MAX_OFFSET = SPRINT_MAX_OFFSET;
    MAX_OFFSET_MID = SPRINT_MAX_OFFSET_MID;
    return;
  }
  targetOffsetZ = 0.0f;
  if (shake) {
    fadeTo(*shake, SHAKE_CLIP, 0.0f);
    fadeTo(*shake, SLOW_SHAKE_CLIP, followed.speed > SLOW_SHAKE_SPEED ? 1.0f : 0.0f);
  }
  MAX_OFFSET = RUN_MAX_OFFSET;
  MAX_OFFSET_MID = RUN_MAX_OFFSET_MID;
}

void CameraController::placeRig(const eng::Transform& followed, float deltaTime) {
  eng::Transform& r = rig.get()->transform();
  eng::Transform& child = childCamera.get()->transform();
  // Taken before the rig moves, because moving the rig carries the child along.
  const eng::Vec3 childBefore = child.position();
  // Watching: the heading is the rig's own line to the player, so he stays ahead of it.
  const eng::Vec3 toTarget = eng::safeNormalize(eng::Vec3{followed.position().x - r.position().x, 0.0f,
                                                          followed.position().z - r.position().z});
  // With the rig straight above the player there is no line to him, so his own facing is used for
  // that frame.
  const bool watching = isWatchTarget && toTarget != eng::Vec3{0.0f};
  const eng::Vec3 trail = watching ? trailingPosition(followed.position(), toTarget) : trailingPosition(followed);
  const float targetYaw = watching ? std::atan2(toTarget.x, toTarget.z) * eng::kRad2Deg : yawOf(followed);
  const float yaw = eng::toEuler(r.rotation()).y;

  if (isSmoothCloseToTarget && stateTime() > CLOSE_TO_TARGET_TIME) isSmoothCloseToTarget = false;
  // Pitch and position ease while the heading is set at once. The early return also leaves a
  // pending isChangSmoothToFalse for the first frame after this phase.
  if (isSmoothCloseToTarget) {
    const float pitch = eng::lerpAngle(eng::toEuler(r.rotation()).x, eulerAngle_X, eng::clamp01(5.0f * deltaTime));
    r.setRotation(eng::fromEuler(pitch, targetYaw, 0.0f));
    r.setPosition(glm::mix(r.position(), trail, eng::clamp01(5.0f * deltaTime)));
    return;
  }

  float newYaw = targetYaw;
  // The snap flag wins when both are set and turns faster, at rate 8 against 5; with neither the
  // heading is copied directly.
  if (isSmoothRotation_Snap)
    newYaw = eng::lerpAngle(yaw, targetYaw, eng::clamp01(8.0f * deltaTime));
  else if (isSmoothRotation)
    newYaw = eng::lerpAngle(yaw, targetYaw, eng::clamp01(5.0f * deltaTime));
  r.setRotation(eng::fromEuler(eulerAngle_X, newYaw, 0.0f));
  if (isSmoothFollow) {
    r.setPosition(glm::mix(r.position(), trail, eng::clamp01(2.0f * deltaTime)));
    return;
  }
  r.setPosition(trail);
  if (isChangSmoothToFalse) {
    // The rig jumped: the camera stays where it was and eases back onto the rig.
    child.setPosition(childBefore);
    isChangSmoothToFalse = false;
  }
}

void CameraController::updateSteering(float deltaTime) {
  gravityYQueue.updateQueue(steeringTiltSample());
  // The divisor is negative, so the sign flips: an average tilt of -0.15 gives 0.5, and 0.6 is
  // clamped to -1.
  const float s = std::clamp(gravityYQueue.avarageValue / FULL_STEERING_TILT, -1.0f, 1.0f);
  // Anything down to -0.05 counts as level or right and gets the positive middle offset.
  currentOffsetMid = s < -LEVEL_BAND ? -offsetMid : offsetMid;
  // While running, with the middle offset fully built up, a curve value of 1 aims at 1.2 + 0.4 =
  // 1.6.
  targetOffsetX = inputCurve.sample(s) * MAX_OFFSET + currentOffsetMid;
  const float w = eng::clamp01(10.0f * deltaTime);
  limitXspeed = eng::lerp(limitXspeed, MAX_LIMIT_X_SPEED, w);
  offsetMid = eng::lerp(offsetMid, MAX_OFFSET_MID, w);
  // Turning the other way: the slide stops first, then builds up again.
  if (s * preGravityY < 0.0f) {
    // A zero limit leaves moveChildCamera no sideways step this frame. At 60 frames a second the
    // next call brings the limit back to 1, a sixth of the way to 6.
    limitXspeed = 0.0f;
    offsetMid = 0.0f;
  }
  preGravityY = s;
  // Comes last so that it overrides the steered offset, while the steering value and limits stay
  // up to date.
  if (controlledTeamCanPass()) targetOffsetX = PASS_OFFSET_X;
}

void CameraController::moveChildCamera(float deltaTime) {
  eng::Transform& child = childCamera.get()->transform();
  eng::Vec3 p = child.localPosition();
  const float wantedX = eng::lerp(p.x, targetOffsetX, eng::clamp01(2.0f * deltaTime));
  const float maxStep = limitXspeed * deltaTime;
  // The eased step is capped by the speed limit. From 0 towards 1.6 at 60 frames a second it wants
  // about 0.053; a limit of 1 allows 0.017, a limit of 6 the whole step.
  p.x += std::clamp(wantedX - p.x, -maxStep, maxStep);
  // Height and pitch ease to zero, which also brings the camera back from the raised, tilted pose
  // of the full view.
  p.y = eng::lerp(p.y, 0.0f, eng::clamp01(5.0f * deltaTime));
  p.z = eng::lerp(p.z, targetOffsetZ, eng::clamp01(2.0f * deltaTime));
  const eng::Vec3 e = child.localEulerAngles();
  const float pitch = eng::lerpAngle(e.x, 0.0f, eng::clamp01(5.0f * deltaTime));
  child.setLocalPose(p, eng::fromEuler(pitch, e.y, 0.0f));
}

void CameraController::followBall(float deltaTime) {
  if (isAutoSetToFollowPlayer && stateTime() > AUTO_LOOK_BALL_TIME) {
    setState(CameraState::LOOK_BALL);
    return;
  }
  eng::Transform& child = childCamera.get()->transform();
  // Just the child is eased onto the rig here; the rig's own movement belongs to the ball chaser.
  child.setLocalPosition(glm::mix(child.localPosition(), eng::Vec3{0.0f}, eng::clamp01(deltaTime)));
}

void CameraController::lookBall(float deltaTime) {
  eng::Rigidbody* b = ball();
  if (!b) return;
  // From its initial 1.0 the height reaches 0.5 after one second of watching and then stays there.
  if (h > MIN_LOOK_BALL_HEIGHT) h = std::max(MIN_LOOK_BALL_HEIGHT, h - LOOK_BALL_HEIGHT_FALL * deltaTime);
  const eng::Vec3 at = b->transform().position();
  const eng::Vec3 q{at.x, at.y + h, at.z - LOOK_BALL_BACK};
  eng::Transform& r = rig.get()->transform();
  // Below the floor the rig stays level with it and keeps its last rotation. With h at 0.5 the
  // camera turns to the ball only while the ball is at 1.5 or higher.
  if (q.y < LOOK_BALL_FLOOR) {
    r.setPosition({at.x, LOOK_BALL_FLOOR, at.z - LOOK_BALL_BACK});
  } else {
    r.setPosition(q);
    r.lookAt(at);
  }
  // Written to the ball's own body, so its spin is not damped while it is being watched.
  b->angularDrag = 0.0f;
}

}  // namespace game
