/*
 * Moves the user's player while he is on his feet. A running frame picks a speed, turns the
 * heading by tilt, lets the chase assist and the turn after a takeover bend it further, and faces
 * the body along the result; after that it looks for a move, an automatic tackle and the end of
 * the play. Heading and speed live in the role, so each step builds on what the last one left
 * there. Standing and the tutorial's straight run are simpler states beside it.
 */
#include "game/control/UserRunStates.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "game/control/UserControls.h"
#include "game/control/UserMoveStates.h"
#include "game/control/UserRole.h"
#include "game/control/UserTackleStates.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

// The chase assist: a carrier ahead within this distance and angle draws the user in.
constexpr float kChaseRange = 8.0f;
constexpr float kChaseAngle = 60.0f;
// Blend weight per second: a 0.02 s frame turns him by a weight of 1.5 * 0.02 = 0.03.
constexpr float kChaseRate = 1.5f;
// After the carrier got past, the user turns after him for this long.
constexpr float kChaseBehindTime = 2.0f;
constexpr float kTackleHintRange = 12.0f;
// The turn towards the play after taking over a player.
constexpr float kFixDirectionTime = 2.0f;
constexpr float kFixDirectionDone = 5.0f;
constexpr float kBlendRate = 2.0f;

eng::Vec2 facingOf(const UserRole& r) { return eng::safeNormalize(MathHelper::vector3To2(r.transform().forward())); }

// Each move with the state it starts, in the order they are asked.
struct MoveStart {
  UserMove move;
  State<UserRole>* (*state)();
};

State<UserRole>* jukeLeft() { return UserJukeLeftState::getInstance(); }
State<UserRole>* jukeRight() { return UserJukeRightState::getInstance(); }
State<UserRole>* spinLeft() { return UserSpinLeftState::getInstance(); }
State<UserRole>* spinRight() { return UserSpinRightState::getInstance(); }

constexpr MoveStart kDodges[] = {
    {UserMove::JUKE_LEFT, &jukeLeft},
    {UserMove::JUKE_RIGHT, &jukeRight},
    {UserMove::SPIN_LEFT, &spinLeft},
    {UserMove::SPIN_RIGHT, &spinRight},
};

}  // namespace

// Weight 0.5 from (0, 1) towards (1, 0) gives (0.5, 0.5), scaled back to about (0.71, 0.71).
// Callers pass rate times frame time, and the clamp stops a long frame from overshooting.
eng::Vec2 blendDirection(const eng::Vec2& from, const eng::Vec2& to, float weight) {
  const eng::Vec2 blended = eng::safeNormalize(from + (eng::safeNormalize(to) - from) * eng::clamp01(weight));
  return glm::dot(blended, blended) > 0.0f ? blended : from;
}

// ---------------------------------------------------------------- running

void UserRunState::enter(UserRole& r) {
  // Steering starts from where the body faces, not from an older stored heading; a facing with no
  // horizontal part leaves the heading as it was.
  const eng::Vec2 facing = facingOf(r);
  if (glm::dot(facing, facing) > 0.0f) r.direction() = facing;
  MatchHooks::camera().endSmoothFollow();
  MatchHooks::playingScreen().refreshButtonsState();
  r.animationCtrl().blendRun();
}

void UserRunState::exit(UserRole& /*r*/) {
  MatchHooks::camera().setShake(false);
  MatchHooks::camera().startSmoothFollow();
  MatchHooks::tips().stopHint(OperationHintType::TACKLE);
}

void UserRunState::update(UserRole& r, float deltaTime) {
  Player& p = *r.player;
  CameraHook& camera = MatchHooks::camera();
  if (r.isSpirit) {
    r.speed() = r.highSpeed;
    camera.setShake(true);
  } else {
    camera.setShake(false);
    r.speed() = r.paceFromTilt();
  }

  // The speed must be set before this, because it selects the turn rate. With the default values a
  // sprint at 6.5 is above normalSpeed 4.5 and turns at rate 8 instead of 90, so the same tilt
  // steers far less.
  const float normalRate = p.isOffensive() ? r.TURN_ANGLE_ONE_SECOND_NORMAL_OFFENSIVE : r.TURN_ANGLE_ONE_SECOND_NORMAL_DEFENSIVE;
  const float rate = r.speed() > r.normalSpeed ? r.TURN_ANGLE_ONE_SECOND_HIGH : normalRate;
  r.direction() = MathHelper::rotateDirection(r.direction(), r.gravityY * deltaTime * rate);

  chaseCarrier(r, deltaTime);
  fixDirection(r, deltaTime);
  r.faceDirection(r.direction());

  // Once a move or tackle has changed the state, the rest of the frame is skipped so that running
  // code no longer touches the speed.
  if (startMove(r)) return;
  if (autoTackle(r)) return;
  // A lesson reports no run over a line, so a carrier there is held at the walls' side of the
  // area like a defender, or he would run on into the stands.
  const bool held = !p.isOffensive() || UserControls::isInTutorial();
  // Looks one frame ahead. The speed is chosen afresh every frame, so the hold ends once he no
  // longer heads out.
  if (held && r.isFarAwaryStadiumDefensive(r.transform().position() + p.velocity() * deltaTime)) r.speed() = 0.0f;
  if (UserControls::isInTutorial()) return;
  reportPlayEnd(r);
}

// Works only against a carrier attacking BACK, towards lower z. With the carrier at z 10 and the
// user at 8, the user is in front; when the carrier reaches 7 he is beaten, and a teammate at z 3
// gets MSG_GO_TACKLE while one at 9 does not.
void UserRunState::chaseCarrier(UserRole& r, float deltaTime) {
  Player& p = *r.player;
  Player* carrier = p.getBallHolder();
  if (!carrier || carrier == &p || carrier->getAttackDireciton() != AttackDirection::BACK) return;
  const eng::Vec3 me = r.transform().position();
  const eng::Vec3 him = carrier->transform().position();
  const eng::Vec2 toHim = MathHelper::vector3To2(him - me);
  const float distance = glm::length(toHim);
  const float now = eng::Time::time();

  if (me.z < him.z) {
    if (distance < kChaseRange && eng::angleBetween(r.transform().forward(), him - me) < kChaseAngle)
      r.direction() = blendDirection(r.direction(), toHim, kChaseRate * deltaTime);
    // Refreshed while he is in front, so kChaseBehindTime counts from the last such frame;
    // clearing the flag lets a later beat alert the teammates again.
    r.timeStartBackBallHolder = now;
    r.hasEnterBackOfBallHolder = false;
  } else {
    if (!r.hasEnterBackOfBallHolder) {
      r.hasEnterBackOfBallHolder = true;
      // Beaten: the teammates still in front of the carrier go for him.
      if (p.team)
        for (Player* mate : p.team->players) {
          if (!mate || mate == &p || mate->getPosZ() >= him.z) continue;
          mate->isLastOneTackle = true;
          MessageDispatcher::sendMessage(&p, mate, MessageType::MSG_GO_TACKLE);
        }
    }
    if (now - r.timeStartBackBallHolder < kChaseBehindTime)
      r.direction() = blendDirection(r.direction(), toHim, kBlendRate * deltaTime);
  }

  TipsHook& tips = MatchHooks::tips();
  if (!tips.isHintPlaying(OperationHintType::TACKLE) && distance < kTackleHintRange)
    tips.playerHint(OperationHintType::TACKLE);
}

// Turns towards the attack direction on offence and the target on defence, until he is within
// kFixDirectionDone degrees or the time is up. A defender without a target keeps the flag on, so
// one found in time still counts.
void UserRunState::fixDirection(UserRole& r, float deltaTime) {
  if (!r.needFixDirecton) return;
  Player& p = *r.player;
  if (eng::Time::time() - r.fixDirectionStartTime >= kFixDirectionTime) {
    r.needFixDirecton = false;
    return;
  }
  eng::Vec2 aim = MathHelper::vector3To2(p.getAttackDirectionVector3());
  if (!p.isOffensive()) {
    if (!r.target()) return;
    aim = MathHelper::vector3To2(r.target()->transform().position() - r.transform().position());
  }
  if (eng::angleBetween(r.transform().forward(), eng::Vec3{aim.x, 0.0f, aim.y}) > kFixDirectionDone)
    r.direction() = blendDirection(r.direction(), aim, kBlendRate * deltaTime);
  else
    r.needFixDirecton = false;
}

// Lesson dodges come first, then the dive, then pressed dodges; the first to start ends the
// search. After a refused dive the dodges are still tried in the same frame.
bool UserRunState::startMove(UserRole& r) {
  StateMachine<UserRole>& machine = r.stateMachine;
  for (const MoveStart& m : kDodges)
    if (UserControls::takeLessonMove(m.move)) {
      machine.changeState(m.state());
      return true;
    }
  // A dive with someone in the way is refused; the press is gone all the same.
  if (UserControls::takePress(UserMove::TACKLE) && r.canDash()) {
    r.isAutoDash = false;
    machine.changeState(UserDashState::getInstance());
    return true;
  }
  for (const MoveStart& m : kDodges)
    if (UserControls::takePress(m.move)) {
      machine.changeState(m.state());
      return true;
    }
  return false;
}

// Dives without a press. Standing 1.2 m in front of the carrier is inside AUTO_TACKLE_FRONT (1.5)
// and can trigger it; 1.2 m behind him is outside AUTO_TACKLE_BEHIND (1.0) and cannot.
bool UserRunState::autoTackle(UserRole& r) {
  Player& p = *r.player;
  if (p.isOffensive()) return false;
  Player* carrier = p.getBallHolder();
  if (!carrier || carrier == &p || carrier->getPlayerState() == PlayerState::TRIP) return false;
  const eng::Vec3 fromCarrier = r.transform().position() - carrier->transform().position();
  const bool inFront = glm::dot(carrier->transform().forward(), fromCarrier) > 0.0f;
  const float reach = inFront ? AUTO_TACKLE_FRONT : AUTO_TACKLE_BEHIND;
  const float distance = glm::length(eng::Vec2{fromCarrier.x, fromCarrier.z});
  if (distance >= reach || eng::angleBetween(r.transform().forward(), -fromCarrier) >= AUTO_TACKLE_ANGLE) return false;
  r.isAutoDash = true;
  r.stateMachine.changeState(UserDashState::getInstance());
  return true;
}

bool UserRunState::reportPlayEnd(UserRole& r) {
  Player& p = *r.player;
  if (!p.isOffensive()) return false;
  if (!r.hasOutBoundry && !r.isInStadium(r.transform().position())) {
    // Set before the broadcast so the report cannot repeat. The role may end during the broadcast,
    // hence the isCurrent check before going on.
    r.hasOutBoundry = true;
    MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL, MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY);
    MatchHooks::camera().openEndCamera(static_cast<int>(EndCameraType::BALL_HOLDER_OUT_BOUNDRY), p.transform());
    if (!r.isCurrent()) return true;
  }
  // The goal line is judged by the ball; the player's position stands in when there is no ball
  // transform.
  const eng::Vec3 ball = p.ballTransform ? p.ballTransform->position() : r.transform().position();
  if (!r.hasInEndZone && r.isInEndZone(ball)) {
    r.hasInEndZone = true;
    MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL, MessageType::MSG_TOUCH_DOWN);
    if (!r.isCurrent()) return true;
  }
  return false;
}

// ---------------------------------------------------------------- standing, and the lesson's run

void UserIdleState::enter(UserRole& r) {
  r.animationCtrl().blendIdle();
  r.speed() = 0.0f;
}

void UserIdleState::update(UserRole& r, float /*deltaTime*/) { r.gravityYQueue.updateQueue(0.0f); }

void UserRobotState::enter(UserRole& r) {
  const eng::Vec2 facing = facingOf(r);
  if (glm::dot(facing, facing) > 0.0f) r.direction() = facing;
  r.animationCtrl().blendRun();
  r.speed() = SPEED;
  MatchHooks::camera().endSmoothFollow();
}

// Tilt is not read here: heading and speed stay as enter set them until the lesson's tackle starts
// a dive.
void UserRobotState::update(UserRole& r, float /*deltaTime*/) {
  if (!UserControls::takeLessonMove(UserMove::TACKLE)) return;
  r.isAutoDash = false;
  r.stateMachine.changeState(UserDashState::getInstance());
}

}  // namespace game
