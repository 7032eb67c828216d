/*
 * Plays the user's player by turning the state of the field into input events, frame by frame.
 * Each frame first releases the last move key, then stops if a stroke is still running. Otherwise
 * the state of the user's role selects carrying, defending or aiming, and the resulting intent
 * becomes tilt, sprint, a move key or a flick. Tilt and sprint are sent on change, so the pilot
 * remembers what it last sent. It also remembers whom it plays, whom it last dodged, and when it
 * may throw or dive.
 */
#include "game/control/UserPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/RandomStream.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/control/UserPassStates.h"
#include "game/control/UserRole.h"
#include "game/control/UserRunStates.h"
#include "game/core/MathHelper.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

namespace {

using Event = eng::InputEvent;

// --- the carrier: headings tried, how far ahead they are judged, how fast tacklers close ---
constexpr int kHeadingSteps = 5;
// With five steps to a side, eleven headings are tried, from -75 to 75 degrees off the attack.
constexpr float kHeadingStep = 15.0f;  // degrees, either side of straight ahead
constexpr float kLookAheadTimes[] = {0.4f, 0.8f, 1.2f, 1.6f};
constexpr float kRunSpeed = 5.0f;
constexpr float kTacklerSpeed = 4.0f;
// Compared with the absolute x, so the field is taken as centred on x = 0.
constexpr float kFieldEdge = 22.5f;
// Clearance above this counts the same, so distant opponents do not bend the run.
constexpr float kEnoughRoom = 8.0f;
// Weighs going forward against open space: straight ahead earns 3 and 60 degrees off earns 1.5, so
// that turn must gain more than 1.5 m of room to be worth it.
constexpr float kForwardWeight = 3.0f;
constexpr float kSprintAim = 8.0f;  // degrees: sprinting barely turns, so only when on course
// Steering is full this far off the wanted heading.
constexpr float kFullSteerError = 25.0f;

// --- dodging a dive ---
constexpr float kDodgeRange = 4.0f;
constexpr float kSpinChance = 0.35f;

// --- the defender ---
constexpr float kChaseSpeed = 5.0f;
constexpr float kDiveRange = 3.0f;
constexpr float kDiveAngle = 25.0f;
constexpr float kDiveCooldown = 1.0f;
constexpr float kDefenderSprintRange = 7.0f;
constexpr float kDefenderSprintAim = 12.0f;

// --- the pass ---
constexpr float kMinThrowWait = 0.8f;
constexpr float kMaxThrowWait = 2.2f;
constexpr float kPressureRange = 4.0f;
constexpr float kMinReceiverDepth = 2.0f;
// Ten metres of extra depth are worth 1.5 m of distance from the nearest opponent.
constexpr float kDepthWeight = 0.15f;
constexpr float kFlickAimLimit = 35.0f;  // degrees off the facing a flick still goes up the screen
constexpr float kFlickSpeed = 6.5f;      // screen heights per second: a throw to the receiver's depth
constexpr float kFlickSpeedSpread = 1.5f;
constexpr float kFlickStart = 0.3f;  // the finger goes down this far up the screen
constexpr int kMaxFlickFrames = 8;

eng::Vec2 flatOf(const eng::Vec3& v) { return {v.x, v.z}; }

// Degrees from `from` to `to`; positive turns right (from +z towards +x).
float signedAngle(eng::Vec2 from, eng::Vec2 to) {
  // The cross and dot products feed atan2, so the vectors need not be unit length and the result
  // covers -180 to 180. From (0, 1) to (1, 0) it gives 90.
  return std::atan2(from.y * to.x - from.x * to.y, from.x * to.x + from.y * to.y) * eng::kRad2Deg;
}

float steerTowards(const Player& p, eng::Vec2 heading) {
  // An error of 10 degrees gives 0.4 of full steering, and 25 or more gives all of it.
  return std::clamp(signedAngle(flatOf(p.transform().forward()), heading) / kFullSteerError, -1.0f, 1.0f);
}

// Opponents who are down or held by a blocker pose no threat and are left out of the room and
// pressure tests.
bool isInPlay(const Player* o) {
  if (!o || !o->object().activeInHierarchy()) return false;
  const PlayerState s = o->getPlayerState();
  return s != PlayerState::TRIP && s != PlayerState::BLOCKED;
}

float distanceOnGround(const Player& a, const Player& b) {
  return glm::length(flatOf(a.transform().position() - b.transform().position()));
}

}  // namespace

// Both are kept as references, so the stream and the stroke must outlive the pilot.
UserPilot::UserPilot(eng::RandomStream& random, PointerStroke& pointer) : random_(random), pointer_(pointer) {}

// ---------------------------------------------------------------- deciding

PilotIntent UserPilot::decide(const Player& user, double realTime) {
  const auto& role = static_cast<const UserRole&>(*user.currentRole);  // the caller's promise
  // A newly controlled player gets a fresh throwing time, 0.8 to 2.2 seconds from now. The wait
  // runs from taking control, not from entering the passing stance.
  if (&user != controlled_) {
    controlled_ = &user;
    dodged_ = nullptr;
    passAt_ = realTime + random_.range(kMinThrowWait, kMaxThrowWait);
  }
  if (role.stateMachine.isInState(UserPassPrepareState::getInstance())) return aimPass(user, realTime);
  // During a juke, dive, stumble or fall the empty intent levels the tilt and lets go of sprint.
  if (!role.stateMachine.isInState(UserRunState::getInstance())) return {};
  return user.isOffensive() ? carry(user) : defend(user, realTime);
}

PilotIntent UserPilot::carry(const Player& user) {
  PilotIntent intent;
  const eng::Vec3 at = user.transform().position();
  const eng::Vec3 attack = user.getAttackDirectionVector3();
  float bestScore = -std::numeric_limits<float>::infinity();
  // Stays the choice if every heading leads off the field.
  eng::Vec3 best = attack;
  for (int i = -kHeadingSteps; i <= kHeadingSteps; ++i) {
    const float angle = static_cast<float>(i) * kHeadingStep;
    const eng::Vec3 d = MathHelper::rotateDirection(attack, angle);
    // Room is the smallest clearance over the four look-ahead times, less the ground a tackler
    // could cover by then: one 6 m from the point reached at 0.8 s leaves 6 - 3.2 = 2.8.
    float room = kEnoughRoom;
    bool leavesField = false;
    for (const float t : kLookAheadTimes) {
      const eng::Vec3 q = at + d * (kRunSpeed * t);
      if (std::abs(q.x) > kFieldEdge) leavesField = true;
      for (const Player* o : user.getAllOpponents())
        if (isInPlay(o)) room = std::min(room, glm::length(flatOf(o->transform().position() - q)) - kTacklerSpeed * t);
    }
    if (leavesField) continue;
    const float score = room + kForwardWeight * std::cos(angle * eng::kDeg2Rad);
    // Mirrored headings with equal room score the same; the strict comparison keeps the one tried
    // first, at the negative angle.
    if (score > bestScore) {
      bestScore = score;
      best = d;
    }
  }
  intent.steer = steerTowards(user, flatOf(best));
  // Multiplying back recovers the heading error in degrees, up to the 25 at which steering
  // saturates.
  intent.sprint = std::abs(intent.steer) * kFullSteerError < kSprintAim;
  intent.move = dodge(user);
  return intent;
}

std::optional<UserMove> UserPilot::dodge(const Player& user) {
  const eng::Vec3 at = user.transform().position();
  const eng::Vec3 facing = user.transform().forward();
  for (const Player* o : user.getAllOpponents()) {
    if (!o || o == dodged_ || o->getPlayerState() != PlayerState::ATTACKING) continue;
    const eng::Vec3 toHim = o->transform().position() - at;
    if (glm::length(flatOf(toHim)) > kDodgeRange || glm::dot(facing, toHim) < 0.0f) continue;
    // Remembering him keeps one dive from triggering a new move on every frame it lasts.
    dodged_ = o;
    // The move goes to the side away from him; the random draw decides between spin and juke.
    const bool heIsRight = MathHelper::isDirectionAtDirecitonRight(facing, toHim);
    if (random_.value() < kSpinChance) return heIsRight ? UserMove::SPIN_LEFT : UserMove::SPIN_RIGHT;
    return heIsRight ? UserMove::JUKE_LEFT : UserMove::JUKE_RIGHT;
  }
  return std::nullopt;
}

PilotIntent UserPilot::defend(const Player& user, double realTime) {
  PilotIntent intent;
  const eng::Vec3 at = user.transform().position();
  const Player* carrier = user.getBallHolder();
  if (!carrier) {
    // A ball in the air: run to where it comes down.
    const eng::Rigidbody* ball = user.getBall();
    if (ball && ball->object().activeInHierarchy() && user.team)
      intent.steer = steerTowards(user, flatOf(user.team->ballDestination - at));
    return intent;
  }
  // There is nobody to chase when the user holds the ball himself or the carrier is already down.
  if (carrier == &user || carrier->getPlayerState() == PlayerState::TRIP) return intent;
  const eng::Vec3 him = carrier->transform().position();
  // Steers for the point where a run at kChaseSpeed would meet the carrier at his present
  // velocity, rather than for where he is now.
  const eng::Vec3 meet = MathHelper::getHitPos(at, him, kChaseSpeed, carrier->getMoveAnimationVelocity());
  intent.steer = steerTowards(user, flatOf(meet - at));
  const float distance = distanceOnGround(user, *carrier);
  // The dive is judged by the direction to the carrier himself, since the steering error refers to
  // the meeting point.
  const float offFacing = std::abs(signedAngle(flatOf(user.transform().forward()), flatOf(him - at)));
  intent.sprint = distance > kDefenderSprintRange && std::abs(intent.steer) * kFullSteerError < kDefenderSprintAim;
  if (distance < kDiveRange && offFacing < kDiveAngle && realTime >= nextDiveTime_) {
    intent.move = UserMove::TACKLE;
    nextDiveTime_ = realTime + kDiveCooldown;
  }
  return intent;
}

PilotIntent UserPilot::aimPass(const Player& user, double realTime) {
  PilotIntent intent;
  intent.aiming = true;
  const eng::Vec3 at = user.transform().position();
  bool pressed = false;
  for (const Player* o : user.getAllOpponents())
    if (isInPlay(o) && distanceOnGround(user, *o) < kPressureRange) pressed = true;
  // An opponent within 4 m forces the throw at once; otherwise it waits for the time drawn when
  // control began.
  if (!pressed && realTime < passAt_) return intent;

  // The receiver ahead who is most alone, a little in favour of the deeper ones.
  const Team* team = user.team;
  const Player* chosen = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  if (team)
    for (const Player* r : team->ballReceivers) {
      if (!r || r == &user) continue;
      const float depth = glm::dot(r->transform().position() - at, user.getAttackDirectionVector3());
      if (depth < kMinReceiverDepth) continue;
      float open = std::numeric_limits<float>::infinity();
      for (const Player* o : user.getAllOpponents())
        if (o && o->object().activeInHierarchy()) open = std::min(open, distanceOnGround(*r, *o));
      // Someone 5 m clear and 20 m deep scores 8 and beats someone 6 m clear and 10 m deep, who
      // scores 7.5.
      const float score = open + kDepthWeight * depth;
      if (score > bestScore) {
        bestScore = score;
        chosen = r;
      }
    }
  const eng::Vec2 facing = flatOf(user.transform().forward());
  // With no receiver far enough ahead the offset is 0, and the flick goes straight up the screen.
  const float off = chosen ? signedAngle(facing, flatOf(chosen->transform().position() - at)) : 0.0f;
  if (std::abs(off) > kFlickAimLimit && !pressed) {
    intent.steer = off > 0.0f ? 1.0f : -1.0f;  // turn towards him first
    return intent;
  }
  // Under pressure there is no time to turn, so a target beyond 35 degrees is thrown at along the
  // limit.
  const float clamped = std::clamp(off, -kFlickAimLimit, kFlickAimLimit) * eng::kDeg2Rad;
  // Sine goes to screen right and cosine to screen up: 30 degrees to the right becomes (0.5,
  // 0.87).
  intent.flick = eng::Vec2{std::sin(clamped), std::cos(clamped)};
  intent.flickSpeed = kFlickSpeed + random_.range(-kFlickSpeedSpread, kFlickSpeedSpread);
  return intent;
}

// ---------------------------------------------------------------- acting

void UserPilot::provide(double realTime, std::vector<eng::InputEvent>& out) {
  // Done before the early returns below, so a move key is released on the next call even if a
  // stroke is running or the player is gone.
  if (keyToRelease_) {
    out.push_back(Event::keyUp(*keyToRelease_));
    keyToRelease_.reset();
  }
  // Tilt and sprint keep their last sent values until the stroke ends.
  if (pointer_.isActive()) return;  // a flick (or a tap) still going on
  const Stadium* stadium = Stadium::instance;
  const Team* blue = stadium ? stadium->blueTeam : nullptr;
  const Player* user = blue ? blue->userCtrl : nullptr;
  if (!user || !user->isRole(RoleType::USER)) {
    // Forgetting him makes decide treat even the same player as new when he comes back.
    controlled_ = nullptr;
    return letGo(out);
  }
  const PilotIntent intent = decide(*user, realTime);
  emitTilt(intent.steer * (intent.aiming ? AIM_TILT : RUN_TILT), out);
  holdSprint(intent.sprint, out);
  if (intent.move) {
    const eng::Key key = UserControls::keyOf(*intent.move);
    out.push_back(Event::keyDown(key));
    // Kept for the next call, so that the press and the release fall in different frames.
    keyToRelease_ = key;
  }
  if (intent.flick) startFlick(*intent.flick, intent.flickSpeed);
}

void UserPilot::emitTilt(float x, std::vector<eng::InputEvent>& out) {
  // Exact comparison is enough here: an unchanged steer yields the same number, and the event
  // stream stays short.
  if (x == sentTilt_) return;
  sentTilt_ = x;
  if (eng::Input::accelerometerSupported())
    out.push_back(Event::acceleration({x, PACE_TILT, -0.8f}));
  else
    out.push_back(Event::axis(x));  // the axis steers fully at RUN_TILT as the tilt does
}

void UserPilot::holdSprint(bool on, std::vector<eng::InputEvent>& out) {
  if (on == sprintHeld_) return;
  sprintHeld_ = on;
  out.push_back(on ? Event::keyDown(UserControls::SPRINT_KEY) : Event::keyUp(UserControls::SPRINT_KEY));
}

void UserPilot::startFlick(eng::Vec2 direction, float speed) {
  const float h = static_cast<float>(eng::Screen::height());
  const float w = static_cast<float>(eng::Screen::width());
  // One move frame more for each slower step; the first point is the touch-down.
  const float perFrame = speed * h / 60.0f;
  // A quarter of the screen height at the asked speed, counted in steps of a sixtieth of a second.
  // The height cancels out, leaving 15 / speed: 3 steps at 5 and 2 at 6.5.
  const int frames = std::clamp(static_cast<int>(std::lround(0.25f * h / perFrame)), 2, kMaxFlickFrames);
  const eng::Vec2 start{w * 0.5f, h * kFlickStart};
  pointer_.start(start);
  // Points are measured from the start rather than added up, so rounding does not build up along
  // the stroke.
  for (int i = 1; i <= frames; ++i) pointer_.add(start + direction * (perFrame * static_cast<float>(i)));
}

// Both calls send nothing once tilt is level and sprint is up, so repeating this in every frame
// without a user's player is harmless.
void UserPilot::letGo(std::vector<eng::InputEvent>& out) {
  emitTilt(0.0f, out);
  holdSprint(false, out);
}

}  // namespace game
