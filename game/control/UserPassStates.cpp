/*
 * Carries the quarterback from standing ready to the ball in the air, through two states of the
 * user's role. The first turns him by tilt and hands over to a juke or, on an upward flick, to the
 * throw. The second fixes direction and launch speed on entry and then waits for the release time
 * before letting go. The flick's speed is remapped around the receiver's depth, read through the
 * player's curve, turned into a distance and last into a launch speed. State objects are shared
 * instances that keep their fields between throws, so entry must set them again before updates
 * run.
 */
#include "game/control/UserPassStates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Gravity.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Screen.h"
#include "engine/scene/Transform.h"
#include "game/control/UserControls.h"
#include "game/control/UserMoveStates.h"
#include "game/control/UserRole.h"
#include "game/control/UserSkills.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"

namespace game {

namespace {

// The receiver's depth window when he is not in his route area: from 5 yards short of him
// (5 m at least) to 2 yards beyond (7 m at least).
constexpr float kWindowShortYards = 5.0f;
constexpr float kWindowLongYards = 2.0f;
constexpr float kWindowNearest = 5.0f;
constexpr float kWindowFarthest = 7.0f;
// The expected flick speed is 3 screen heights per second for a receiver at the near end of
// his window and 10 at the far end.
constexpr float kMidSpeedNear = 3.0f;
constexpr float kMidSpeedSpan = 7.0f;
// The lesson's pass leads its receiver by 4 m and flies 4 m beyond.
constexpr float kLessonLead = 4.0f;

// Tests the flag before building the text, so normal play does not pay for formatting on each
// throw.
void debugValue(const char* label, float value) {
  if (eng::Log::debugFlag()) eng::Log::debug(label + eng::formatFloat(value), eng::LogLevel::Info);
}

eng::Vec3 flatUnit(const eng::Vec3& v) { return eng::safeNormalize(eng::Vec3{v.x, 0.0f, v.z}); }

}  // namespace

// ---------------------------------------------------------------- standing ready

void UserPassPrepareState::enter(UserRole& r) {
  eng::Log::debug("UserPassPrepareState", eng::LogLevel::Info);
  r.speed() = 0.0f;
  r.animationCtrl().blendIdle();
  const eng::Vec3 facing = flatUnit(r.transform().forward());
  // A facing with no part along the ground would give a zero heading, so the previous direction is
  // kept in that case.
  if (glm::dot(facing, facing) > 0.0f) r.direction() = eng::Vec2{facing.x, facing.z};
  MatchHooks::playingScreen().refreshButtonsState();
  MatchHooks::camera().endSmoothFollow();
  // Lessons return here, so neither the saved first-pass flag nor the flick hint is touched by a
  // tutorial throw.
  if (UserControls::isInTutorial()) return;
  TipsHook& tips = MatchHooks::tips();
  if (GameData::isFirstPass) {
    tips.playerHint(OperationHintType::FLICK);
    GameData::isFirstPass = false;
    GameData::saveIsFirstPass();
    GameData::saveData();
  }
  // The role sets this flag to true on entry and lowers it when a pass play outside a lesson
  // starts in this state. Coming back from a juke therefore does not ask for the hint again.
  if (!r.hasShowFlickToStart) {
    tips.setWillShowFlickToThrow();
    r.hasShowFlickToStart = true;
  }
}

void UserPassPrepareState::update(UserRole& r, float deltaTime) {
  const bool inTutorial = UserControls::isInTutorial();
  if (!inTutorial) {
    // The averaged tilt becomes a turn rate of -1 to 1 with the sign reversed: an average of 0.3
    // gives -0.5, half the full rate, and tilting past 0.6 adds nothing. Multiplying by the frame
    // time keeps the turn independent of the frame rate.
    const float s = std::clamp(r.gravityYQueue.avarageValue / -FULL_AIM_TILT, -1.0f, 1.0f);
    r.direction() = MathHelper::rotateDirection(r.direction(), s * deltaTime * r.TURN_ANGLE_ONE_SECOND_PREPARE_PASS);
    r.faceDirection(r.direction());
  }
  // Later asks may override an earlier change in the same frame: the flick wins.
  StateMachine<UserRole>& machine = r.stateMachine;
  if (UserControls::takeLessonJukeClick(false)) machine.changeState(UserIdleJukeLeftState::getInstance());
  if (UserControls::takeLessonJukeClick(true)) machine.changeState(UserIdleJukeRightState::getInstance());
  if (UserControls::takePress(UserMove::JUKE_LEFT)) machine.changeState(UserIdleJukeLeftState::getInstance());
  if (UserControls::takePress(UserMove::JUKE_RIGHT)) machine.changeState(UserIdleJukeRightState::getInstance());
  r.gesture.updateInput();
  if (r.gesture.isType(GestureType::UP)) {
    if (!inTutorial) MatchHooks::tips().hideTip(TipType::OP_FLICK_TO_THROW);
    machine.changeState(UserPassState::getInstance());
  }
}

// Restores the smooth follow that entering switched off, whether he leaves for a juke or for the
// throw.
void UserPassPrepareState::exit(UserRole& /*r*/) { MatchHooks::camera().startSmoothFollow(); }

// ---------------------------------------------------------------- the throw

float UserPassState::getFixedFlickSpeed(float flickSpeed, float midSpeed) {
  // The same flick counts as weak for a deep receiver and strong for a near one. A speed of 5 with
  // a middle of 10 gives 1 + 5 * 4 / 9, about 3.2; with a middle of 3 it gives 6 + 6 * 2 / 9,
  // about 7.3.
  const float s = std::clamp(flickSpeed, curveMinValue, curveMaxValue);
  const float mid = std::clamp(midSpeed, curveMinValue, curveMaxValue);
  // Being above the middle implies that the middle is below the maximum, so the divisor here
  // cannot be zero.
  if (s > mid) {
    return curveStandardMidValue + (curveMaxValue - curveStandardMidValue) * (s - mid) / (curveMaxValue - mid);
  }
  // With the middle at the minimum, the clamped speed is at the minimum too, and the division
  // below would be zero by zero.
  if (mid <= curveMinValue) return curveMinValue;
  return curveMinValue + (curveStandardMidValue - curveMinValue) * (s - curveMinValue) / (mid - curveMinValue);
}

eng::Vec3 UserPassState::getHitBoundryPos(const eng::Vec3& s, const eng::Vec3& d, const eng::Rect& rect) {
  const float zMin = rect.y;
  const float zMax = rect.y + rect.height;
  // Straight along the field (d.x = 0) the ray never meets a side.
  if (d.x != 0.0f) {
    // Distance along the ray to the side it heads for. With a width of 45 and d = (0.6, 0, 0.8) it
    // is 22.5 / 0.6 = 37.5, which moves z by 30; if that z is still between the ends, the ray
    // leaves by the side, otherwise by an end.
    const float tX = (rect.width * 0.5f) / std::abs(d.x);
    const float zSide = s.z + d.z * tX;
    if (zMin <= zSide && zSide <= zMax) return s + d * tX;
  }
  // Also guards the division below: a purely sideways ray that starts beyond the ends gets here
  // too and yields its start.
  if (d.z == 0.0f) return s;  // no direction at all
  const float tZ = d.z > 0.0f ? (zMax - s.z) / d.z : (s.z - zMin) / -d.z;
  return s + d * tZ;
}

// Flight time is d / v, so falling LANDING_DROP means -drop = d / sqrt(2) - g * d * d / (2 * v *
// v), and solving for v gives the formula. For 10 m and a gravity of 9.8 it is sqrt(980 / 17.74),
// about 7.4. The drop keeps the divisor above zero even at distance 0, where the speed is 0.
float UserPassState::launchSpeed(float distance, float gravity) {
  const float d = std::max(distance, 0.0f);
  return std::sqrt(d * d * gravity / (std::sqrt(2.0f) * d + 2.0f * LANDING_DROP));
}

float UserPassState::passDistanceFor(const FlickPassAim& aim) {
  const float angle = eng::angleBetween(aim.throwDirection, aim.attackDirection);
  // The angle limit also keeps the cosine used below at about 0.035 or more, so dividing by it
  // stays finite.
  if (angle > MAX_AIM_ANGLE || !aim.receiver) return DEFAULT_PASS_DISTANCE;
  const eng::Vec3& p = aim.passer;
  const float dz = aim.receiver->z - p.z;
  debugValue("distanceZFromReceiver:", dz);

  float lo, hi;
  if (aim.receiverRunPosRect) {
    lo = aim.receiverRunPosRect->y - p.z;
    hi = aim.receiverRunPosRect->y + aim.receiverRunPosRect->height - p.z;
  } else {
    // A receiver 20 m ahead gets a window of about 15.4 to 21.8 and sits at 0.71 of it. One 3 m
    // ahead gets the floors, 5 to 7, and counts as being at the near end.
    lo = std::max(dz - MathHelper::yard2meter(kWindowShortYards), kWindowNearest);
    hi = std::max(dz + MathHelper::yard2meter(kWindowLongYards), kWindowFarthest);
  }
  // An empty window puts the receiver at whichever end he has reached.
  const float r = hi > lo ? eng::clamp01((dz - lo) / (hi - lo)) : (dz >= hi ? 1.0f : 0.0f);
  debugValue("factorReceiverInPassRect:", r);
  debugValue("flickSpeed:", aim.flickSpeed);

  // The further along his window the receiver is, the faster a flick must be to count as the
  // middle one: at 0.5 the expected speed is 6.5.
  const float fixed = getFixedFlickSpeed(aim.flickSpeed, kMidSpeedNear + kMidSpeedSpan * r);
  const float c = aim.flickCurve && !aim.flickCurve->empty() ? aim.flickCurve->sample(fixed) : 0.0f;
  // A positive curve value moves the factor from the receiver's place towards the far end, a
  // negative one towards the near end. From 0.5, a value of 0.5 gives 0.75 and -0.5 gives 0.25; 0,
  // also used when there is no curve, throws to the receiver's own depth.
  const float factor = c >= 0.0f ? r + c * (1.0f - r) : r * (1.0f + c);
  debugValue("factor:", factor);

  // The window is measured along the field but the ball travels along the throw, so depths are
  // divided by the cosine: at 60 degrees off, a depth of 10 m needs a 20 m throw.
  const float cosA = std::cos(angle * eng::kDeg2Rad);
  const float toEdge = glm::length(p - getHitBoundryPos(p, aim.throwDirection, aim.field));
  // The window's far end may exceed the skill's distance, so a deep receiver stays reachable, but
  // the field's edge caps both.
  const float maxD = std::min(std::max(aim.maxPassDistance, hi / cosA), toEdge);
  const float minD = lo / cosA < UserRole::MIN_PASS_DISTANCE ? UserRole::MIN_PASS_DISTANCE : std::min(lo / cosA, maxD);
  const float distance = minD + (maxD - minD) * factor;
  if (eng::Log::debugFlag()) eng::Log::debug("passDistance" + eng::formatFloat(distance), eng::LogLevel::Warning);
  return distance;
}

void UserPassState::enter(UserRole& r) {
  const bool inTutorial = UserControls::isInTutorial();
  if (!inTutorial) MatchHooks::tips().stopHint(OperationHintType::FLICK);
  r.animationCtrl().pass();
  const float passDistance = inTutorial ? aimAtLessonReceiver(r) : aimFromFlick(r);
  // Needs the distance from the aiming call above, which also sets throwDirection; gravity points
  // down, so its size is taken.
  throwSpeed = launchSpeed(passDistance, std::abs(eng::Gravity::value().y));
  hasThrowOut = false;
  timeFlag = 0.0f;
  MatchHooks::career().onPass();
}

float UserPassState::aimAtLessonReceiver(UserRole& r) {
  const Stadium* stadium = r.player->team ? r.player->team->stadium : nullptr;
  const Player* receiver = stadium && stadium->tutorial ? stadium->tutorial->designatedReceiver() : nullptr;
  if (!receiver) {
    // Without a receiver the lesson still throws, straight ahead over the default distance.
    eng::Log::debug("the lesson has no receiver", eng::LogLevel::Warning);
    throwDirection = flatUnit(r.transform().forward());
    return DEFAULT_PASS_DISTANCE;
  }
  const eng::Vec3 p = r.transform().position();
  const eng::Vec3 q = receiver->transform().position() + receiver->transform().forward() * kLessonLead;
  throwDirection = flatUnit(q - p);
  return glm::length(q - p) + kLessonLead;
}

float UserPassState::aimFromFlick(UserRole& r) {
  Player& p = *r.player;
  const eng::Vec2 flick = r.gesture.getFlickDirection();
  // Screen up is the passer's facing, screen right his right.
  throwDirection = flatUnit(r.transform().rotation() * eng::Vec3{flick.x, 0.0f, flick.y});

  FlickPassAim aim;
  aim.passer = r.transform().position();
  aim.throwDirection = throwDirection;
  aim.attackDirection = p.getAttackDirectionVector3();
  // The direction must be set by now, since the receiver is picked by where the throw points.
  const Player* receiver = p.team ? p.team->wantedPassTo(aim.passer, throwDirection) : nullptr;
  if (!receiver) return DEFAULT_PASS_DISTANCE;
  aim.receiver = receiver->transform().position();
  // The route area is passed on just for a receiver already inside it; otherwise the window is
  // built around his present depth.
  if (receiver->hasRunPosInRect) aim.receiverRunPosRect = p.team->curRunPosRect;
  // Dividing by the screen's height makes the same gesture count the same on every screen: 3000
  // pixels a second on a height of 1000 is 3.
  aim.flickSpeed = r.gesture.getFlickSpeed() / static_cast<float>(eng::Screen::height());
  aim.flickCurve = &p.flickCurve;
  aim.maxPassDistance =
      UserSkills::at(UserSkills::maxPassDistanceList, MatchHooks::career().userSkillLevel(SkillType::MAX_PASS_DISTANCE));
  if (p.team && p.team->stadium) aim.field = p.team->stadium->boundry;
  return passDistanceFor(aim);
}

void UserPassState::update(UserRole& r, float deltaTime) {
  timeFlag += deltaTime;
  // The ball goes on the first update after the delay, and the flag stops a second release.
  if (hasThrowOut || timeFlag <= throwTimeDelay) return;
  Player& p = *r.player;
  r.swapBallWhenThrow();
  r.throwBall(throwDirection, throwSpeed);
  hasThrowOut = true;
  // The role is gone from here on: only the player is used.
  p.changeRole(RoleType::WAIT);
  if (p.team) p.team->onPass();
  // Sent after the role change, so a listener that looks at the passer finds him waiting and no
  // longer under the user's role.
  MessageDispatcher::broadcastMessage(&p, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_PASS_BALL);
  MessageDispatcher::broadcastMessage(&p, MessageSendTarget::STADIUM, MessageType::MSG_PASS_BALL);
  MatchHooks::camera().setState(CameraState::FOLLOW_BALL);
}

}  // namespace game
