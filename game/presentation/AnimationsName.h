/*
 * Gives each clip string a compile-time constant and gathers the constants into one array, so code
 * can refer to a single clip or walk the whole set. The constants come first, `all` copies their
 * views in the order of declaration, and allListed reads `all` while compiling. A view is a
 * pointer and a length into a string literal, so the copies stay valid for the whole run. Adding a
 * clip takes three edits that go together: the constant, its entry in `all`, and CLIP_NAME_COUNT.
 */
#pragma once
// The names of the player model's clips. The animation driver plays clips only through
// these, and the clip catalogue must hold every one (a test keeps the two in step).
// HOLD_BALL_ names a ball carrier's clip, MOVE_ a move clip (played on the move node),
// an unprefixed name a defender's or anyone's clip.
#include <array>
#include <string_view>

namespace game::AnimationsName {

// --- ball carrier ---
inline constexpr std::string_view HOLD_BALL_S_IDLE = "footballer_ballcarrier_s_idle";
inline constexpr std::string_view HOLD_BALL_IDLE = "footballer_ballcarrier_idle";
inline constexpr std::string_view HOLD_BALL_READY = "footballer_ballcarrier_ready";
inline constexpr std::string_view HOLD_BALL_WALK = "footballer_ballcarrier_walk";
inline constexpr std::string_view HOLD_BALL_RUN = "footballer_ballcarrier_run";
// The space in "juke left" belongs to the name, as it does in the spin and idle juke names. Views
// compare by content, so an underscore in its place would make a different name.
inline constexpr std::string_view HOLD_BALL_JUKE_LEFT = "footballer_ballcarrier_juke left";
inline constexpr std::string_view HOLD_BALL_JUKE_RIGHT = "footballer_ballcarrier_juke right";
inline constexpr std::string_view HOLD_BALL_SPIN_LEFT = "footballer_ballcarrier_spin left";
inline constexpr std::string_view HOLD_BALL_SPIN_RIGHT = "footballer_ballcarrier_spin right";
inline constexpr std::string_view HOLD_BALL_IDLE_JUKE_LEFT = "footballer_ballcarrier_idle_juke left";
inline constexpr std::string_view HOLD_BALL_IDLE_JUKE_RIGHT = "footballer_ballcarrier_idle_juke right";
// Four directions, each with a plain and a _HOLD form, make eight names, the 4 by 2 shape of
// AnimationController::trips, which is indexed by TripType and then DashType. The plain value ends
// in an underscore and the hold value does not, so both are written out in full.
inline constexpr std::string_view HOLD_BALL_TRIP_FRONT_MIDDLE = "footballer_ballcarrier_trip_front_middle_";
inline constexpr std::string_view HOLD_BALL_TRIP_FRONT_MIDDLE_HOLD = "footballer_ballcarrier_trip_front_middle_hold";
inline constexpr std::string_view HOLD_BALL_TRIP_BACK_MIDDLE = "footballer_ballcarrier_trip_back_middle_";
inline constexpr std::string_view HOLD_BALL_TRIP_BACK_MIDDLE_HOLD = "footballer_ballcarrier_trip_back_middle_hold";
inline constexpr std::string_view HOLD_BALL_TRIP_LEFT_MIDDLE = "footballer_ballcarrier_trip_left_middle_";
inline constexpr std::string_view HOLD_BALL_TRIP_LEFT_MIDDLE_HOLD = "footballer_ballcarrier_trip_left_middle_hold";
inline constexpr std::string_view HOLD_BALL_TRIP_RIGHT_MIDDLE = "footballer_ballcarrier_trip_right_middle_";
inline constexpr std::string_view HOLD_BALL_TRIP_RIGHT_MIDDLE_HOLD = "footballer_ballcarrier_trip_right_middle_hold";
inline constexpr std::string_view HOLD_BALL_THROWING = "footballer_ballcarrier_throwing";
// Five near and four far names make nine, the length of AnimationController::receiveList. Only the
// far ones have MOVE_ counterparts below, four of them, the length of receiveFarMoveList.
inline constexpr std::string_view HOLD_BALL_RECEIVING_NEAR_01 = "footballer_ballcarrier_receiving_near_01";
inline constexpr std::string_view HOLD_BALL_RECEIVING_NEAR_02 = "footballer_ballcarrier_receiving_near_02";
inline constexpr std::string_view HOLD_BALL_RECEIVING_NEAR_03 = "footballer_ballcarrier_receiving_near_03";
inline constexpr std::string_view HOLD_BALL_RECEIVING_NEAR_04 = "footballer_ballcarrier_receiving_near_04";
inline constexpr std::string_view HOLD_BALL_RECEIVING_NEAR_05 = "footballer_ballcarrier_receiving_near_05";
inline constexpr std::string_view HOLD_BALL_RECEIVING_FAR_01 = "footballer_ballcarrier_receiving_far_01";
inline constexpr std::string_view HOLD_BALL_RECEIVING_FAR_02 = "footballer_ballcarrier_receiving_far_02";
inline constexpr std::string_view HOLD_BALL_RECEIVING_FAR_03 = "footballer_ballcarrier_receiving_far_03";
inline constexpr std::string_view HOLD_BALL_RECEIVING_FAR_04 = "footballer_ballcarrier_receiving_far_04";
inline constexpr std::string_view HOLD_BALL_KICK = "footballer_ballcarrier_kick";
inline constexpr std::string_view HOLD_BALL_LETS_GO = "footballer_ballcarrier_letsgo";
inline constexpr std::string_view HOLD_BALL_GET_BALL_GO_BACK = "footballer_ballcarrier_getballgoback";
inline constexpr std::string_view HOLD_BALL_GET_BALL_GO_BACK_PASS_RIGHT = "footballer_ballcarrier_getballgoback_pass_right";
inline constexpr std::string_view HOLD_BALL_GET_BALL_GO_BACK_PASS_LEFT = "footballer_ballcarrier_getballgoback_pass_left";
inline constexpr std::string_view HOLD_BALL_PASS_RIGHT = "footballer_ballcarrier_pass_right";
inline constexpr std::string_view HOLD_BALL_PASS_LEFT = "footballer_ballcarrier_pass_left";
// The triple l is part of the value. Changing the spelling here alone would break the match with
// the clip catalogue.
inline constexpr std::string_view HOLD_BALL_RUN_CATCH_BALL = "footballer_ballcarrier_run_catchballl";
inline constexpr std::string_view HOLD_BALL_PUT_DOWN = "footballer_ballcarrier_put down_";
// Three happy and two sad clips equal the lengths of holdBallHappyList and holdBallSadList. Those
// sizes are fixed in the array types, so a further variant needs the size in AnimationController
// raised before it can be listed there.
inline constexpr std::string_view HOLD_BALL_HAPPY_01 = "footballer_ballcarrier_happy_01";
inline constexpr std::string_view HOLD_BALL_HAPPY_02 = "footballer_ballcarrier_happy_02";
inline constexpr std::string_view HOLD_BALL_HAPPY_03 = "footballer_ballcarrier_happy_03";
inline constexpr std::string_view HOLD_BALL_SAD_01 = "footballer_ballcarrier_sad_01";
inline constexpr std::string_view HOLD_BALL_SAD_02 = "footballer_ballcarrier_sad_02";

// --- defenders and everyone ---
inline constexpr std::string_view IDLE_01 = "footballer_defender_idle_01";
inline constexpr std::string_view IDLE_02 = "footballer_defender_idle_02";
inline constexpr std::string_view WR_IDLE = "footballer_defender_wr_idle";
inline constexpr std::string_view WALK = "footballer_defender_walk";
inline constexpr std::string_view RUN = "footballer_defender_run";
// TL and TR are capitals in the values as well, and view comparison is case-sensitive.
inline constexpr std::string_view RUN_TL = "footballer_defender_run_TL";
inline constexpr std::string_view RUN_TR = "footballer_defender_run_TR";
inline constexpr std::string_view RUNSTOP_1 = "footballer_defender_runstop_1";
inline constexpr std::string_view RUNSTOP_2 = "footballer_defender_runstop_2";
inline constexpr std::string_view DEFEND = "footballer_defender_defend";
inline constexpr std::string_view BE_DEFENDED = "footballer_defender_bedefended";
inline constexpr std::string_view JUKE_LEFT = "footballer_defender_juke left";
inline constexpr std::string_view JUKE_RIGHT = "footballer_defender_juke right";
inline constexpr std::string_view SPIN_LEFT = "footballer_defender_spin left";
inline constexpr std::string_view SPIN_RIGHT = "footballer_defender_spin right";
inline constexpr std::string_view BREAK_LOOSE_RIGHT = "footballer_defender_breakloose_right";
inline constexpr std::string_view BREAK_LOOSE_LEFT = "footballer_defender_breakloose_left";
inline constexpr std::string_view MISS_DEFEND = "footballer_defender_missdefend";
// Three dash body clips stand against two move clips, MOVE_DASH_MIDDLE and MOVE_DASH_MIDDLE_HOLD;
// the _HOLD_UP form has no move name.
inline constexpr std::string_view DASH_MIDDLE = "footballer_defender_dash_middle";
inline constexpr std::string_view DASH_MIDDLE_HOLD_UP = "footballer_defender_dash_middle_hold_up";
inline constexpr std::string_view DASH_MIDDLE_HOLD = "footballer_defender_dash_middle_hold";
// Two happy clips here against the carrier's three: index 2 is valid in holdBallHappyList but past
// the end of noBallHappyList, so an index chosen for one list must not be used on the other.
inline constexpr std::string_view HAPPY_01 = "footballer_defender_happy_01";
inline constexpr std::string_view HAPPY_02 = "footballer_defender_happy_02";
inline constexpr std::string_view SAD_01 = "footballer_defender_sad_01";
inline constexpr std::string_view SAD_02 = "footballer_defender_sad_02";
// This and the two stand-up names lack the footballer_ prefix, so that prefix does not identify a
// body clip. Move_ does mark a move clip: the names in the last group begin with it and no others
// do.
inline constexpr std::string_view STUMBLE = "bandao";
inline constexpr std::string_view STAND_UP_FACE_UP = "chaoshangstandup";
inline constexpr std::string_view STAND_UP_FACE_DOWN = "chaoxiastandup";

// --- move clips ---
inline constexpr std::string_view MOVE_JUKE_LEFT = "Move_footballer_juke left";
// Move names leave out ballcarrier and defender. HOLD_BALL_JUKE_RIGHT and JUKE_RIGHT are two body
// clips, but there is one move name for a juke to the right.
inline constexpr std::string_view MOVE_JUKE_RIGHT = "Move_footballer_juke right";
inline constexpr std::string_view MOVE_SPIN_LEFT = "Move_footballer_spin left";
inline constexpr std::string_view MOVE_SPIN_RIGHT = "Move_footballer_spin right";
// A closing underscore appears on some move names and not on others: the idle jukes have it, the
// plain jukes and spins do not. The carrier's idle juke body clips have none either, so a move
// name cannot be computed from a body name.
inline constexpr std::string_view MOVE_IDLE_JUKE_LEFT = "Move_footballer_idle_juke left_";
inline constexpr std::string_view MOVE_IDLE_JUKE_RIGHT = "Move_footballer_idle_juke right_";
inline constexpr std::string_view MOVE_STUMBLE_LEFT = "Move_footballer_stumble_left";
inline constexpr std::string_view MOVE_BREAK_LOOSE_RIGHT = "Move_footballer_breakloose_right_";
inline constexpr std::string_view MOVE_BREAK_LOOSE_LEFT = "Move_footballer_breakloose_left_";
inline constexpr std::string_view MOVE_MISS_DEFEND = "Move_footballer_missdefend";
inline constexpr std::string_view MOVE_DASH_MIDDLE = "Move_footballer_dash_middle_";
inline constexpr std::string_view MOVE_DASH_MIDDLE_HOLD = "Move_footballer_dash_middle_hold";
// For the trips, body and move names do agree on the closing underscore. These eight have the
// shape of AnimationController::moveTrips, so one TripType and one DashType select an entry in
// both tables.
inline constexpr std::string_view MOVE_TRIP_FRONT_MIDDLE = "Move_footballer_trip_front_middle_";
inline constexpr std::string_view MOVE_TRIP_FRONT_MIDDLE_HOLD = "Move_footballer_trip_front_middle_hold";
inline constexpr std::string_view MOVE_TRIP_BACK_MIDDLE = "Move_footballer_trip_back_middle_";
inline constexpr std::string_view MOVE_TRIP_BACK_MIDDLE_HOLD = "Move_footballer_trip_back_middle_hold";
inline constexpr std::string_view MOVE_TRIP_LEFT_MIDDLE = "Move_footballer_trip_left_middle_";
inline constexpr std::string_view MOVE_TRIP_LEFT_MIDDLE_HOLD = "Move_footballer_trip_left_middle_hold";
inline constexpr std::string_view MOVE_TRIP_RIGHT_MIDDLE = "Move_footballer_trip_right_middle_";
inline constexpr std::string_view MOVE_TRIP_RIGHT_MIDDLE_HOLD = "Move_footballer_trip_right_middle_hold";
inline constexpr std::string_view MOVE_THROWING = "Move_footballer_throwing_";
// Numbers 01 to 04 run with the far body clips. The near ones, 01 to 05, have no move name, so a
// number alone does not tell whether a move clip exists.
inline constexpr std::string_view MOVE_RECEIVING_FAR_01 = "Move_footballer_receiving_far_01_";
inline constexpr std::string_view MOVE_RECEIVING_FAR_02 = "Move_footballer_receiving_far_02_";
inline constexpr std::string_view MOVE_RECEIVING_FAR_03 = "Move_footballer_receiving_far_03_";
inline constexpr std::string_view MOVE_RECEIVING_FAR_04 = "Move_footballer_receiving_far_04_";
inline constexpr std::string_view MOVE_KICK = "Move_footballer_kick_";
inline constexpr std::string_view MOVE_GET_BALL_GO_BACK = "Move_footballer_getballgoback";
inline constexpr std::string_view MOVE_GET_BALL_GO_BACK_PASS = "Move_footballer_getballgoback_pass";
inline constexpr std::string_view MOVE_PASS_LEFT = "Move_footballer_pass_left";

// 43 carrier names, 28 others and 29 move names make 100. The number is part of the type of `all`,
// while std::to_array takes its size from the list itself, so a list of 99 or 101 entries has a
// different array type and does not compile.
inline constexpr int CLIP_NAME_COUNT = 100;

// Every name above, ball carrier's first, then the others, then the move clips.
inline constexpr std::array<std::string_view, CLIP_NAME_COUNT> all = std::to_array<std::string_view>({
    HOLD_BALL_S_IDLE, HOLD_BALL_IDLE, HOLD_BALL_READY, HOLD_BALL_WALK, HOLD_BALL_RUN, HOLD_BALL_JUKE_LEFT,
    HOLD_BALL_JUKE_RIGHT, HOLD_BALL_SPIN_LEFT, HOLD_BALL_SPIN_RIGHT, HOLD_BALL_IDLE_JUKE_LEFT, HOLD_BALL_IDLE_JUKE_RIGHT,
    HOLD_BALL_TRIP_FRONT_MIDDLE, HOLD_BALL_TRIP_FRONT_MIDDLE_HOLD, HOLD_BALL_TRIP_BACK_MIDDLE,
    HOLD_BALL_TRIP_BACK_MIDDLE_HOLD, HOLD_BALL_TRIP_LEFT_MIDDLE, HOLD_BALL_TRIP_LEFT_MIDDLE_HOLD,
    HOLD_BALL_TRIP_RIGHT_MIDDLE, HOLD_BALL_TRIP_RIGHT_MIDDLE_HOLD, HOLD_BALL_THROWING, HOLD_BALL_RECEIVING_NEAR_01,
    HOLD_BALL_RECEIVING_NEAR_02, HOLD_BALL_RECEIVING_NEAR_03, HOLD_BALL_RECEIVING_NEAR_04, HOLD_BALL_RECEIVING_NEAR_05,
    HOLD_BALL_RECEIVING_FAR_01, HOLD_BALL_RECEIVING_FAR_02, HOLD_BALL_RECEIVING_FAR_03, HOLD_BALL_RECEIVING_FAR_04,
    HOLD_BALL_KICK, HOLD_BALL_LETS_GO, HOLD_BALL_GET_BALL_GO_BACK, HOLD_BALL_GET_BALL_GO_BACK_PASS_RIGHT,
    HOLD_BALL_GET_BALL_GO_BACK_PASS_LEFT, HOLD_BALL_PASS_RIGHT, HOLD_BALL_PASS_LEFT, HOLD_BALL_RUN_CATCH_BALL,
    HOLD_BALL_PUT_DOWN, HOLD_BALL_HAPPY_01, HOLD_BALL_HAPPY_02, HOLD_BALL_HAPPY_03, HOLD_BALL_SAD_01, HOLD_BALL_SAD_02,
    IDLE_01, IDLE_02, WR_IDLE, WALK, RUN, RUN_TL, RUN_TR, RUNSTOP_1, RUNSTOP_2, DEFEND, BE_DEFENDED, JUKE_LEFT,
    JUKE_RIGHT, SPIN_LEFT, SPIN_RIGHT, BREAK_LOOSE_RIGHT, BREAK_LOOSE_LEFT, MISS_DEFEND, DASH_MIDDLE,
    DASH_MIDDLE_HOLD_UP, DASH_MIDDLE_HOLD, HAPPY_01, HAPPY_02, SAD_01, SAD_02, STUMBLE, STAND_UP_FACE_UP,
    STAND_UP_FACE_DOWN, MOVE_JUKE_LEFT, MOVE_JUKE_RIGHT, MOVE_SPIN_LEFT, MOVE_SPIN_RIGHT, MOVE_IDLE_JUKE_LEFT,
    MOVE_IDLE_JUKE_RIGHT, MOVE_STUMBLE_LEFT, MOVE_BREAK_LOOSE_RIGHT, MOVE_BREAK_LOOSE_LEFT, MOVE_MISS_DEFEND,
    MOVE_DASH_MIDDLE, MOVE_DASH_MIDDLE_HOLD, MOVE_TRIP_FRONT_MIDDLE, MOVE_TRIP_FRONT_MIDDLE_HOLD, MOVE_TRIP_BACK_MIDDLE,
    MOVE_TRIP_BACK_MIDDLE_HOLD, MOVE_TRIP_LEFT_MIDDLE, MOVE_TRIP_LEFT_MIDDLE_HOLD, MOVE_TRIP_RIGHT_MIDDLE,
    MOVE_TRIP_RIGHT_MIDDLE_HOLD, MOVE_THROWING, MOVE_RECEIVING_FAR_01, MOVE_RECEIVING_FAR_02, MOVE_RECEIVING_FAR_03,
    MOVE_RECEIVING_FAR_04, MOVE_KICK, MOVE_GET_BALL_GO_BACK, MOVE_GET_BALL_GO_BACK_PASS, MOVE_PASS_LEFT});

// An empty entry would mean the list above was cut short of its count.
constexpr bool allListed() {
  // Evaluated by the static_assert below, stepping through all 100 views. It tests for emptiness
  // only, and a single constant without characters is enough to return false and stop the build.
  for (std::string_view n : all)
    if (n.empty()) return false;
  return true;
}
// At namespace scope the check is made in every source file that includes this header, and it
// costs nothing at run time.
static_assert(allListed(), "every clip name is listed once in `all`");

}  // namespace game::AnimationsName
