#pragma once
// Every number of the clip catalogue that game logic depends on: lengths, event times,
// root-motion displacements and the points hands and feet must reach. The clips are built
// from these and the catalogue test checks the built clips against them.
#include <array>
#include <string_view>

#include "engine/base/Math.h"

namespace content::timing {

// --- locomotion (one cycle; the run and its two leans share a cycle so they stay in step) ---
inline constexpr float kRunCycle = 0.6666667f;
inline constexpr float kWalkCycle = 1.0666667f;
inline constexpr float kIdleCycle = 2.4f;
inline constexpr float kRunStopSmall = 0.4f;  // runstop_1
inline constexpr float kRunStopBig = 0.6f;    // runstop_2
inline constexpr float kBlockCycle = 0.8f;    // defend / bedefended

// --- jukes: the move clip's average velocity in the fastener frame, the AI leads on it ---
inline constexpr float kJukeLength = 0.4666667f;
inline const eng::Vec3 kJukeLeftVelocity{-2.6986506f, 0.0f, 0.76911545f};
inline const eng::Vec3 kJukeRightVelocity{2.6986506f, 0.0f, 1.1274363f};
inline constexpr float kIdleJukeLength = 0.6f;
inline const eng::Vec3 kIdleJukeLeftMove{-0.85f, 0.0f, 0.1f};

// --- spins: about a metre sideways and a metre forward ---
inline constexpr float kSpinLength = 0.7333333f;
inline const eng::Vec3 kSpinLeftMove{-1.0f, 0.0f, 1.0f};

// --- stumble after a near miss ---
inline constexpr float kStumbleLength = 1.0f;
inline const eng::Vec3 kStumbleVelocity{-0.6859592f, 0.0f, 2.5830655f};

// --- the tackler's dive ---
inline constexpr float kDashAttackTime = 0.6333333f;  // at clip speed 1
inline constexpr float kDashReach = 2.701595f;        // carried forward by the end of the attack
inline constexpr float kDashAimSpeed = 6.572959f;     // the flight speed the tackler aims with
inline constexpr float kDashPlaySpeed = 0.8f;
inline constexpr float kTackleTimeout = 2.375f;
inline constexpr float kDashLength = 1.8f;        // dive, land, get up
inline constexpr float kDashHoldUpLength = 1.8f;  // the holding dive
inline constexpr float kDashHoldLength = 0.6f;    // lying on the held carrier, held for ever
inline constexpr float kDashLandTime = 0.8f;      // on the ground from here

// --- trips: on the ground before the tackle message (1 s after the trip starts) ---
inline constexpr float kTripLength = 1.0666667f;
inline constexpr float kTripGroundTime = 0.7f;
inline constexpr float kTripSlide = 1.1f;      // how far the hit carries the body
inline constexpr float kTripHoldSlide = 0.6f;  // held trips: the tackler's pull does the rest
inline constexpr float kOnGroundHipHeight = 0.35f;

// --- stand-ups ---
inline constexpr float kStandUpFromBackLength = 1.4f;   // chaoshangstandup
inline constexpr float kStandUpFromFrontLength = 1.3f;  // chaoxiastandup

// --- passing and kicking ---
inline constexpr float kThrowLength = 0.8f;
inline constexpr float kThrowRelease = 0.23333333f;
inline constexpr float kKickLength = 1.4f;
inline constexpr float kKickContact = 0.73333335f;
inline const eng::Vec3 kKickerOffset{1.931f, 0.0f, 5.176f};  // the ball, in the kicker's starting frame
inline constexpr float kKickBallHeight = 0.14f;
inline constexpr float kKickFootReach = 0.25f;  // the toe is this close to the ball's centre at contact

// --- the snap and the hand-off ---
inline constexpr float kSnapLength = 0.7f;
inline constexpr float kSnapRelease = 0.16666667f;
inline constexpr float kGoBackLength = 0.9f;
inline const eng::Vec3 kSnapGoBackOffset{0.0f, 0.0f, -1.457f};
inline constexpr float kGoBackPassLength = 1.2f;
inline const eng::Vec3 kGoBackPassMove{0.0f, 0.0f, -0.3f};
inline const eng::Vec3 kHandOffRight{0.696f, 0.0f, -0.157f};
inline const eng::Vec3 kHandOffLeft{-0.723f, 0.0f, -0.512f};
inline constexpr float kHandOffHeight = 1.0f;
inline constexpr float kRunningBackArrival = 0.53333336f;
inline constexpr float kRunCatchLength = 1.0666666f;  // run_catchballl
inline constexpr float kRunCatchTake = 0.26666668f;
inline constexpr float kHandOffTime = kRunningBackArrival + kRunCatchTake;  // ball leaves the QB's hand
inline constexpr float kHandOffReach = 0.3f;  // the ball within this of the point, on the ground plane
inline constexpr float kHandPassLength = 0.8f;
inline const eng::Vec3 kHandPassLeftMove{-0.4f, 0.0f, 0.0f};

// --- the holder ---
inline constexpr float kPutDownLength = 0.8f;
inline const eng::Vec3 kHolderBallInHands{0.492f, 0.874f, 0.006f};
inline const eng::Vec3 kBallPutDown{0.075f, 0.112f, 0.601f};

// --- catches: the ball point at the catch moment, in the catcher's starting frame ---
struct CatchTiming {
  std::string_view clip;
  std::string_view move;  // empty: no move clip
  eng::Vec3 hands;
  float time;
  float length;
};
inline const std::array<CatchTiming, 9> kCatches{{
    {"footballer_ballcarrier_receiving_near_01", "", {0.078f, 2.522f, 0.317f}, 0.56666666f, 1.2f},
    {"footballer_ballcarrier_receiving_near_02", "", {0.098f, 1.561f, 0.622f}, 0.46666667f, 0.9f},
    {"footballer_ballcarrier_receiving_near_03", "", {0.045f, 0.873f, 0.152f}, 0.73333335f, 1.1f},
    {"footballer_ballcarrier_receiving_near_04", "", {0.072f, 0.557f, 0.62f}, 0.76666665f, 1.2f},
    {"footballer_ballcarrier_receiving_near_05", "", {0.026f, 0.711f, 0.878f}, 0.53333336f, 1.0f},
    {"footballer_ballcarrier_receiving_far_01", "Move_footballer_receiving_far_01_", {0.197f, 1.79f, 2.25f}, 0.53333336f, 2.0f},
    {"footballer_ballcarrier_receiving_far_02", "Move_footballer_receiving_far_02_", {0.103f, 0.573f, 2.614f}, 0.53333336f, 2.0f},
    {"footballer_ballcarrier_receiving_far_03", "Move_footballer_receiving_far_03_", {0.011f, 1.07f, 3.247f}, 0.53333336f, 2.0f},
    {"footballer_ballcarrier_receiving_far_04", "Move_footballer_receiving_far_04_", {0.102f, 0.224f, 3.283f}, 0.53333336f, 2.0f},
}};
inline constexpr float kCatchReach = 0.06f;  // the ball point within this of the catch point

// --- shedding a blocker and being shed: shorter than the roles' 1.1 s guard ---
inline constexpr float kBreakLooseLength = 0.9f;
inline const eng::Vec3 kBreakLooseRightMove{0.7f, 0.0f, 0.8f};
inline constexpr float kMissDefendLength = 0.9f;
inline const eng::Vec3 kMissDefendMove{-0.35f, 0.0f, -0.6f};
inline constexpr float kShedGuard = 1.1f;

// --- celebrations and despair ---
inline constexpr float kEmotionMin = 1.5f;
inline constexpr float kEmotionMax = 2.5f;

// --- event names carried by the clips ---
inline constexpr std::string_view kEventRelease = "release";  // the ball leaves the hand
inline constexpr std::string_view kEventCatch = "catch";      // the ball is taken
inline constexpr std::string_view kEventContact = "contact";  // the foot meets the ball
inline constexpr std::string_view kEventLand = "land";        // the body is on the ground
inline constexpr std::string_view kEventBallAway = "ballAway";  // the celebrating carrier lets go of the ball

}  // namespace content::timing
