/*
 * Fills the preset tables slot by slot: make() sets the line-up, path() collects points, and
 * route() attaches them to a slot. A slot without a route() call keeps an empty path. The builders
 * share only constants and return fresh values, so the caller may change its copy without touching
 * later calls. Index i means the same slot in roles, spots, targets, idle types and paths, so
 * moving a player to another slot means moving its entry in each of them.
 */
#include "game/team/FormationPresets.h"

#include <initializer_list>
#include <utility>

namespace game::FormationPresets {

namespace {

using V = eng::Vec2;
using Roles = std::array<std::string, 6>;
using Spots = std::array<V, 6>;
using Ints = std::array<int, 6>;
constexpr int X = -1;  // no target
constexpr PointType N = PointType::NORMAL;
// With FRONT and IN the y of a point is a fraction, with N it is yards. If the route area runs
// from 10 to 22 yards, {18, 0.8f} FRONT lies 8 yards deep, {-8, 0.8f} IN lies 19.6 yards deep, and
// {8, 4} N stays at 4 whatever the area.
constexpr PointType FRONT = PointType::RELATIVE_FRONT_RUNPOS_RECT;
constexpr PointType IN = PointType::RELATIVE_IN_RUNPOS_RECT;

// Leaves paths and pointTypeList empty; runDefence() is the one builder here that fills the
// latter.
PresetFormation make(int user, const Roles& roles, const Spots& spots, const Ints& targets, const Ints& idle) {
  PresetFormation p;
  p.userIndex = user;
  p.roleType = roles;
  p.posList = spots;
  p.targetIndexList = targets;
  p.readyIdleType = idle;
  return p;
}

// Points are kept in the order they are run. The longest route here has three, well inside the 8
// that RoutePoints accepts before it drops points.
MyPath path(std::initializer_list<std::pair<V, PointType>> points) {
  MyPath r;
  for (const auto& [pos, type] : points) r.addPoint(pos, type);
  return r;
}

// Stores two separate copies, so a later change to the path that is run does not reach the one
// that is drawn. The slot is not checked and must be 0..5.
void route(PresetFormation& p, int slot, const MyPath& r) {
  p.pathList[static_cast<std::size_t>(slot)] = r;
  p.drawPathList[static_cast<std::size_t>(slot)] = r;
}

// Roles holds std::string, so these constants may be built during start-up. A static initialiser
// in another file must not call the builders, as it could run first.
const Roles kPassOffenceRoles{"R", "RP", "C", "SR", "RP", "R"};
const Roles kPassDefenceRoles{"T", "MM", "MM", "ZD", "MM", "T"};
const Ints kPassOffenceTargets{0, 1, 2, X, 4, 5};
const Ints kPassDefenceTargets{0, 1, 2, 3, 4, 5};
const Ints kPassIdle{2, 2, 3, 0, 2, 2};

// Used by pass entries 0 and 2, which differ only in their routes; moving a spot here changes both
// plays.
const Spots kPass1Offence{V{-14, 0}, V{-4, -6}, V{0, -1}, V{0, -3}, V{4, -6}, V{18, 0}};
const Spots kPass1Defence{V{-14, 2}, V{-6, 4}, V{0, 1}, V{0, 10}, V{6, 4}, V{18, 2}};

const Roles kRunOffenceRolesA{"R", "RB", "TE", "SR", "R", "R"};
const Roles kRunOffenceRolesB{"R", "R", "TE", "SR", "RB", "R"};
const Spots kRunSpots{V{-18, 0}, V{-4, -6}, V{8, -2}, V{0, -1}, V{4, -6}, V{18, 0}};
const Ints kRunIdle{1, 1, 3, 0, 1, 1};

}  // namespace

// In all five, slot 3 is the user index, has no target and gets no route; the other five slots
// each get one.
std::array<PresetFormation, 5> passOffence() {
  std::array<PresetFormation, 5> list{
      make(3, kPassOffenceRoles, kPass1Offence, kPassOffenceTargets, kPassIdle),
      make(3, kPassOffenceRoles, {V{-12, 0}, V{-4, -6}, V{0, -1}, V{0, -3}, V{4, -6}, V{12, 0}}, kPassOffenceTargets,
           kPassIdle),
      make(3, kPassOffenceRoles, kPass1Offence, kPassOffenceTargets, kPassIdle),
      make(3, kPassOffenceRoles, {V{-16, 0}, V{-8, -2}, V{0, -1}, V{0, -6}, V{8, -2}, V{16, 0}}, kPassOffenceTargets,
           kPassIdle),
      make(3, kPassOffenceRoles, {V{-18, 0}, V{-10, -2}, V{0, -1}, V{0, -6}, V{10, -2}, V{18, 0}}, kPassOffenceTargets,
           kPassIdle),
  };
  // The centre (slot 2) runs into the middle of the route area; the quarterback (slot 3)
  // has no route.
  route(list[0], 0, path({{V{-14, 0.8f}, IN}}));
  // Up to the area, on to 0.6 of its depth, then a cut outwards from x -8 to -14 at that same
  // depth.
  route(list[0], 1, path({{V{-8, 0.5f}, FRONT}, {V{-8, 0.6f}, IN}, {V{-14, 0.6f}, IN}}));
  route(list[0], 2, path({{V{0, 0.5f}, IN}}));
  route(list[0], 4, path({{V{8, 4}, N}, {V{16, 4}, N}}));
  route(list[0], 5, path({{V{18, 0.8f}, FRONT}, {V{-8, 0.8f}, IN}}));

  // The outer slots turn from x 12 out to 16 halfway through the area, while slots 1 and 4 stay
  // short at a fixed 4 yards.
  route(list[1], 0, path({{V{-12, 0.5f}, IN}, {V{-16, 0.5f}, IN}}));
  route(list[1], 1, path({{V{-8, 4}, N}, {V{-16, 4}, N}}));
  route(list[1], 2, path({{V{0, 0.5f}, IN}}));
  route(list[1], 4, path({{V{8, 4}, N}, {V{16, 4}, N}}));
  route(list[1], 5, path({{V{12, 0.5f}, IN}, {V{16, 0.5f}, IN}}));

  // Slots 0 and 5 both cross the middle, at 0.8 and 0.5 of the area, so their paths meet at
  // different depths.
  route(list[2], 0, path({{V{-14, 0.8f}, FRONT}, {V{2, 0.8f}, IN}}));
  route(list[2], 1, path({{V{-8, 4}, N}, {V{-16, 4}, N}}));
  route(list[2], 2, path({{V{0, 0.5f}, IN}}));
  route(list[2], 4, path({{V{10, 0}, N}, {V{16, 0}, N}}));
  route(list[2], 5, path({{V{18, 0.5f}, IN}, {V{-8, 0.5f}, IN}}));

  route(list[3], 0, path({{V{-16, 0.8f}, FRONT}, {V{-6, 0.8f}, IN}}));
  route(list[3], 1, path({{V{-8, 0.5f}, FRONT}, {V{-16, 0.5f}, IN}}));
  route(list[3], 2, path({{V{0, 0.5f}, IN}}));
  route(list[3], 4, path({{V{8, 0.5f}, FRONT}, {V{16, 0.5f}, IN}}));
  route(list[3], 5, path({{V{16, 0.8f}, FRONT}, {V{6, 0.8f}, IN}}));

  // Each slot runs straight on from its own x, and the five fractions (0.8, 0.2, 0.5, 0.4, 0.6)
  // spread the receivers in depth.
  route(list[4], 0, path({{V{-18, 0.8f}, IN}}));
  route(list[4], 1, path({{V{-10, 0.2f}, IN}}));
  route(list[4], 2, path({{V{0, 0.5f}, IN}}));
  route(list[4], 4, path({{V{10, 0.4f}, IN}}));
  route(list[4], 5, path({{V{18, 0.6f}, IN}}));
  return list;
}

// Matches passOffence() by index: slots 0 and 5 stand at the x of the offence's slots 0 and 5 in
// the same entry (12 yards out in entry 1). Keep both lists in the same order.
std::array<PresetFormation, 5> passDefence() {
  return {
      make(3, kPassDefenceRoles, kPass1Defence, kPassDefenceTargets, kPassIdle),
      make(3, kPassDefenceRoles, {V{-12, 2}, V{-6, 4}, V{0, 1}, V{0, 10}, V{6, 4}, V{12, 2}}, kPassDefenceTargets,
           kPassIdle),
      make(3, kPassDefenceRoles, kPass1Defence, kPassDefenceTargets, kPassIdle),
      make(3, kPassDefenceRoles, {V{-16, 2}, V{-8, 2}, V{0, 1}, V{0, 10}, V{8, 2}, V{16, 2}}, kPassDefenceTargets,
           kPassIdle),
      make(3, kPassDefenceRoles, {V{-18, 4}, V{-10, 4}, V{0, 1}, V{0, 12}, V{10, 4}, V{18, 4}}, kPassDefenceTargets,
           kPassIdle),
  };
}

// The slot of the "RB" role, the user index, the X target and the only route go together: slot 1
// in entries 0 and 2, slot 4 in the others. Change them as one. The idle type follows the role
// too: "TE" has 3 in slot 2, and still 3 when entry 4 puts it in slot 1.
std::array<PresetFormation, 5> runOffence() {
  std::array<PresetFormation, 5> list{
      make(1, kRunOffenceRolesA, kRunSpots, {0, X, 2, X, 4, 5}, kRunIdle),
      make(4, kRunOffenceRolesB, kRunSpots, {0, 1, 2, 4, X, 5}, kRunIdle),
      make(1, kRunOffenceRolesA, kRunSpots, {0, X, 2, X, 4, 5}, kRunIdle),
      make(4, kRunOffenceRolesB, kRunSpots, {0, 1, 2, X, X, 5}, kRunIdle),
      make(4, {"R", "TE", "SR", "R", "RB", "R"}, {V{-18, 0}, V{8, -2}, V{0, -1}, V{0, -4}, V{0, -6}, V{18, 0}},
           {0, 2, X, 4, X, 5}, {1, 3, 0, 0, 1, 1}),
  };
  // The running back's first point says which side the run goes to.
  route(list[0], 1, path({{V{2, -5}, N}, {V{3, 0}, N}, {V{4, 8}, N}}));
  // Mirror of entry 0: there the back starts at x -4 and crosses to 2, here he starts at 4 and
  // crosses to -2.
  route(list[1], 4, path({{V{-2, -5}, N}, {V{-3, 0}, N}, {V{-4, 8}, N}}));
  // Entries 2 and 3 are the wide pair, passing the line at x 9 and -9 instead of 3 and -3.
  route(list[2], 1, path({{V{8, -4}, N}, {V{9, 0}, N}, {V{12, 8}, N}}));
  route(list[3], 4, path({{V{-8, -4}, N}, {V{-9, 0}, N}, {V{-12, 8}, N}}));
  route(list[4], 4, path({{V{2, -4}, N}, {V{2, 4}, N}}));
  return list;
}

// One set of roles, spots and clamps serves all five entries; only the targets differ by index.
std::array<PresetFormation, 5> runDefence() {
  const Roles roles{"T", "LB", "LB", "ZD", "LB", "T"};
  const Spots spots{V{-18, 5}, V{-9, 15}, V{0, 15}, V{0, 28}, V{9, 15}, V{18, 5}};
  const Ints idle{1, 1, 1, 1, 1, 1};
  // Every defender answers the same opponent slot: the ball carrier of that run.
  const Ints targets[5] = {{1, 1, 1, 1, 1, 1}, {4, 4, 4, 4, 4, 4}, {2, 2, 2, 2, 2, 2},
                           {4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}};
  std::array<PresetFormation, 5> list;
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i] = make(3, roles, spots, targets[i], idle);
    // Linebackers never line up in the end zone, the deep defender never past its middle.
    list[i].pointTypeList = {PointType::NORMAL, PointType::NO_IN_ENDZONE, PointType::NO_IN_ENDZONE,
                             PointType::NO_AFTER_MIDLLE_ENDZONE, PointType::NO_IN_ENDZONE, PointType::NORMAL};
  }
  return list;
}

// Slot 3 waits deep at 40 yards without a target and is the slot all six kickers go for. Both
// kick-off presets turn the usual signs round: the offence stands at positive y, the other side at
// negative y.
PresetFormation kickOffReceiving() {
  return make(3, {"R", "R", "R", "R", "R", "R"}, {V{-20, 10}, V{-14, 20}, V{0, 10}, V{0, 40}, V{14, 20}, V{22, 10}},
              {0, 1, 3, X, 4, 5}, {2, 2, 2, 0, 2, 2});
}

PresetFormation kickOffKicking() {
  return make(3, {"T", "T", "K", "T", "T", "T"},
              {V{-20, -25}, V{-10, -25}, V{-4, -30}, V{6, -25}, V{12, -25}, V{22, -25}}, {3, 3, 3, 3, 3, 3},
              {2, 2, 0, 2, 2, 2});
}

// Slots 4 and 5, the "K" and "H" roles, stand behind the line without targets while slots 0 to 3
// block in front of them.
PresetFormation fieldGoalOffence() {
  return make(4, {"R", "R", "C", "R", "K", "H"}, {V{-4, -1}, V{-2, -1}, V{0, -1}, V{2, -1}, V{-4, -12}, V{0, -10}},
              {0, 1, 2, 3, X, X}, {3, 3, 3, 3, 0, 0});
}

// All six go for slot 5, the "H" of fieldGoalOffence(); slots 0 to 3 stand two yards across from
// the blockers with the same x.
PresetFormation fieldGoalDefence() {
  return make(5, {"T", "T", "T", "T", "T", "T"}, {V{-4, 1}, V{-2, 1}, V{0, 1}, V{2, 1}, V{-4, 6}, V{0, 6}},
              {5, 5, 5, 5, 5, 5}, {3, 3, 3, 3, 0, 0});
}

}  // namespace game::FormationPresets
