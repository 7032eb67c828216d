/*
 * Turns preset line-ups, written in yards, into a Formation in field metres, and remembers which
 * play was chosen. The choice functions move one index for runs and one for passes;
 * createFormation loads the presets on first use, takes the preset at that index for the side
 * asked for, and lays out its spots and routes from the line of scrimmage along the attack
 * direction. Kick-offs use fixed spots instead. The choice memory and the presets are static, so
 * both teams share them and they outlast a single play.
 */
#include "game/team/FormationController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/core/MathHelper.h"
#include "game/match/Stadium.h"
#include "game/team/FormationPresets.h"
#include "game/team/Team.h"

namespace game {

namespace {
// What the play choice remembers between plays, with its start values.
struct PlayChoiceMemory {
  // 0 for the first snap of a formation, 1 when the next snap repeats it, and so on.
  int repeatCount = 0;
  const Team* preCtrlTeam = nullptr;
  // A field goal never counts as a repeat, so with this start value the first play opens a new
  // series.
  OffensiveType preOffensiveType = OffensiveType::FIELD_GOAL;
  int preIndex_run = 0;
  int preIndex_pass = 0;
  int choosedFormationIndex_run = 0;
  int choosedFormationIndex_pass = 0;
};
PlayChoiceMemory g_memory;
}  // namespace

// The class's static members are references into g_memory, so assigning the whole struct in
// resetAll resets them all at once.
int& FormationController::repeatCount = g_memory.repeatCount;
const Team*& FormationController::preCtrlTeam = g_memory.preCtrlTeam;
OffensiveType& FormationController::preOffensiveType = g_memory.preOffensiveType;
int& FormationController::preIndex_run = g_memory.preIndex_run;
int& FormationController::preIndex_pass = g_memory.preIndex_pass;
int& FormationController::choosedFormationIndex_run = g_memory.choosedFormationIndex_run;
int& FormationController::choosedFormationIndex_pass = g_memory.choosedFormationIndex_pass;
std::array<PresetFormation, FormationController::FORMATION_COUNT_PASS> FormationController::passOffensiveFormationList{};
std::array<PresetFormation, FormationController::FORMATION_COUNT_PASS> FormationController::passDefensiveFormationList{};
std::array<PresetFormation, FormationController::FORMATION_COUNT_RUN> FormationController::runOffensiveFormationList{};
std::array<PresetFormation, FormationController::FORMATION_COUNT_RUN> FormationController::runDefensiveFormationList{};
PresetFormation FormationController::kickoffOffensiveFormation{};
PresetFormation FormationController::kickoffDefensiveFormation{};
PresetFormation FormationController::fieldGoalOffensiveFormation{};
PresetFormation FormationController::fieldGoalDefensiveFormation{};
bool FormationController::isInit = false;

namespace {

float yards(float y) { return MathHelper::yard2meter(y); }

// The field situation a preset is laid out in: the line of scrimmage S, the attacked goal
// line G and the attack direction d of the team in possession.
struct Situation {
  float S;
  float G;
  float d;
  // Used by RELATIVE_TO_ENDZONE points only.
  float r;   // route depths shrink near the goal
  float Rn;  // route area: edge nearer the line
  float Rf;  // route area: far edge
};

// The direction and goal line are those of the team in possession even when the line-up is for the
// defence, so both sides measure depth the same way. The route area is the given team's own. If
// nobody has possession the blue team stands in, then the given team.
Situation situationFor(const Team& team) {
  const Stadium& stadium = *team.stadium;
  const Team* offence = stadium.currentCtrlTeam ? stadium.currentCtrlTeam : stadium.blueTeam;
  if (!offence) offence = &team;
  Situation s{};
  s.S = stadium.scrimmageLine;
  s.G = offence->getGoalLine();
  s.d = offence->attackSign();
  // From 45.75 m out the factor is 1; at 9.15 m it is 0.2, so a route depth of 20 yards becomes 4.
  s.r = std::min(1.0f, std::fabs(s.G - s.S) / 45.75f);
  const eng::Rect& area = team.curRunPosRect;
  // The rectangle's y runs along field z. Attacking towards positive z meets its low edge first,
  // the other way its high edge, hence the swap.
  s.Rn = s.d > 0.0f ? area.y : area.yMax();
  s.Rf = s.d > 0.0f ? area.yMax() : area.y;
  return s;
}

// Where a route point lies; nothing for the types that only clamp spots.
std::optional<eng::Vec3> routePoint(const Situation& s, const PathPoint& p) {
  float z = 0.0f;
  switch (p.type) {
    // Multiplying by d makes a positive depth point towards the attacked goal whichever way the
    // team plays.
    case PointType::NORMAL: z = s.S + s.d * yards(p.pos.y); break;
    case PointType::RELATIVE_TO_ENDZONE: z = s.S + s.d * yards(p.pos.y * s.r); break;
    // Measured from the goal line and not from the scrimmage line, so a positive depth lies beyond
    // it.
    case PointType::AFTER_ENDZONE: z = s.G + s.d * yards(p.pos.y); break;
    case PointType::NO_IN_ENDZONE:
    case PointType::NO_AFTER_MIDLLE_ENDZONE: return std::nullopt;
    // In the two area types pos.y is a fraction and not yards. With S = 0, Rn = 10 and Rf = 30, a
    // value of 0.5 gives z = 5 here and z = 20 in the case below.
    case PointType::RELATIVE_FRONT_RUNPOS_RECT: z = s.S + (s.Rn - s.S) * p.pos.y; break;
    case PointType::RELATIVE_IN_RUNPOS_RECT: z = s.Rn + (s.Rf - s.Rn) * p.pos.y; break;
  }
  return eng::Vec3{yards(p.pos.x), 0.0f, z};
}

std::optional<RoutePoints> convertRoute(const Situation& s, const std::optional<MyPath>& path) {
  // A slot without a path stays without a route, which differs from a route with no points.
  if (!path) return std::nullopt;
  RoutePoints out;
  // Points of the clamp-only types are skipped. Once the route is full each further point is
  // dropped with its own warning.
  for (const PathPoint& p : path->points)
    if (auto point = routePoint(s, p); point && !out.push_back(*point))
      eng::Log::warning("a route longer than " + std::to_string(RoutePoints::CAPACITY) + " points is cut short");
  return out;
}

// A spot's depth, kept short of the goal line or of the middle of the end zone.
float clampSpot(const Situation& s, float z, const std::optional<PointType>& type) {
  if (!type) return z;
  float limit;
  if (*type == PointType::NO_IN_ENDZONE)
    limit = s.G;
  else if (*type == PointType::NO_AFTER_MIDLLE_ENDZONE)
    limit = s.G + s.d * yards(5.0f);
  else
    return z;
  // The sign d lets one comparison serve both directions: with limit -50, d = -1 and z = -53 the
  // product is 3, so the spot is pulled back to -50.
  return (z - limit) * s.d > 0.0f ? limit : z;
}

// The remainder of a negative number is negative in C++, hence the second step: -1 with a count of
// 5 gives -1, then 4, then 4.
int wrapIndex(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

void FormationController::init() {
  // createFormation calls this every time, so later calls must cost nothing and keep the loaded
  // lists.
  if (isInit) return;
  passOffensiveFormationList = FormationPresets::passOffence();
  passDefensiveFormationList = FormationPresets::passDefence();
  runOffensiveFormationList = FormationPresets::runOffence();
  runDefensiveFormationList = FormationPresets::runDefence();
  kickoffOffensiveFormation = FormationPresets::kickOffReceiving();
  kickoffDefensiveFormation = FormationPresets::kickOffKicking();
  fieldGoalOffensiveFormation = FormationPresets::fieldGoalOffence();
  fieldGoalDefensiveFormation = FormationPresets::fieldGoalDefence();
  isInit = true;
}

// The match is exact, and text not listed here, an empty one included, becomes WAIT.
RoleType FormationController::covertStringToRole(const std::string& text) {
  if (text == "TE") return RoleType::TE;
  if (text == "RB") return RoleType::RB_RECEIVE;
  if (text == "ZD") return RoleType::ZONE_DEFENSE;
  if (text == "C") return RoleType::CENTER;
  if (text == "MM") return RoleType::MAN_MARK;
  if (text == "H") return RoleType::HOLDER;
  if (text == "SR") return RoleType::SNAP_RECEIVE;
  if (text == "K") return RoleType::KICK;
  if (text == "LB") return RoleType::LB;
  if (text == "T") return RoleType::TACKLE;
  if (text == "RP") return RoleType::RUN_POSITION;
  if (text == "R") return RoleType::RESIST;
  return RoleType::WAIT;
}

// Adding the count less one is one step back without going below zero: 0 becomes the last index. A
// type other than PASS moves the run index.
void FormationController::changeFormationToLast(OffensiveType type) {
  if (type == OffensiveType::PASS)
    choosedFormationIndex_pass = wrapIndex(choosedFormationIndex_pass + FORMATION_COUNT_PASS - 1, FORMATION_COUNT_PASS);
  else
    choosedFormationIndex_run = wrapIndex(choosedFormationIndex_run + FORMATION_COUNT_RUN - 1, FORMATION_COUNT_RUN);
}

void FormationController::changeFormationToNext(OffensiveType type) {
  if (type == OffensiveType::PASS)
    choosedFormationIndex_pass = wrapIndex(choosedFormationIndex_pass + 1, FORMATION_COUNT_PASS);
  else
    choosedFormationIndex_run = wrapIndex(choosedFormationIndex_run + 1, FORMATION_COUNT_RUN);
}

// Wrapping accepts any index, negative ones too, and keeps the stored one in range for
// createFormation, which looks it up unchecked.
void FormationController::setFormation(OffensiveType type, int index) {
  if (type == OffensiveType::PASS)
    choosedFormationIndex_pass = wrapIndex(index, FORMATION_COUNT_PASS);
  else
    choosedFormationIndex_run = wrapIndex(index, FORMATION_COUNT_RUN);
}

// Kick-offs and field goals have a single preset for each side, so there is nothing to choose. The
// tutorial fixes the run to formation 0 but leaves a pass random.
void FormationController::setProperFormation(const Stadium& stadium, bool isTutorial) {
  if (stadium.gameStep == GameStep::KICK_OFF) return;
  if (stadium.offensiveType == OffensiveType::RUN)
    choosedFormationIndex_run = isTutorial ? 0 : eng::Random::range(0, FORMATION_COUNT_RUN);
  else if (stadium.offensiveType == OffensiveType::PASS)
    choosedFormationIndex_pass = eng::Random::range(0, FORMATION_COUNT_PASS);
}

// Compares this snap with the one before. For one team running formations 2, 2, 2, 3 in turn,
// repeatCount goes 0, 1, 2, 0.
void FormationController::countRepeat(const Stadium& stadium) {
  const OffensiveType type = stadium.offensiveType;
  if (stadium.currentCtrlTeam == preCtrlTeam && type == preOffensiveType && type != OffensiveType::FIELD_GOAL) {
    // A reference, so that the assignment below updates the remembered index of the right play
    // type.
    int& pre = type == OffensiveType::PASS ? preIndex_pass : preIndex_run;
    const int chosen = type == OffensiveType::PASS ? choosedFormationIndex_pass : choosedFormationIndex_run;
    if (pre == chosen) {
      ++repeatCount;
    } else {
      repeatCount = 0;
      pre = chosen;
    }
    return;
  }
  // A new team or play type starts a series here. Every field goal also lands here, so a run after
  // it counts as new.
  repeatCount = 0;
  preCtrlTeam = stadium.currentCtrlTeam;
  preOffensiveType = type;
  // The first snap of a series remembers the formation it used, so the next identical
  // snap counts as a repeat.
  if (type == OffensiveType::PASS) preIndex_pass = choosedFormationIndex_pass;
  if (type == OffensiveType::RUN) preIndex_run = choosedFormationIndex_run;
}

// Needs team.stadium to be set. Calling it for the offence also advances the repeat count, so it
// should run once for each play on that side.
Formation FormationController::createFormation(const Team& team, bool isOffensive) {
  init();
  const Stadium& stadium = *team.stadium;
  if (stadium.gameStep == GameStep::KICK_OFF)
    return createKickOffFormation(stadium, isOffensive ? kickoffOffensiveFormation : kickoffDefensiveFormation);

  // The defence's line-up belongs to the same play, and counting it too would make one snap look
  // like two.
  if (isOffensive) countRepeat(stadium);

  // A new play type needs its own case below, since preset is used straight after the switch.
  const PresetFormation* preset = nullptr;
  switch (stadium.offensiveType) {
    case OffensiveType::PASS:
      // Offence and defence share the index, so entry n of one list is the answer to entry n of
      // the other, and their order must be kept in step.
      preset = isOffensive ? &passOffensiveFormationList[static_cast<std::size_t>(choosedFormationIndex_pass)]
                           : &passDefensiveFormationList[static_cast<std::size_t>(choosedFormationIndex_pass)];
      break;
    case OffensiveType::FIELD_GOAL:
      preset = isOffensive ? &fieldGoalOffensiveFormation : &fieldGoalDefensiveFormation;
      break;
    case OffensiveType::RUN:
      preset = isOffensive ? &runOffensiveFormationList[static_cast<std::size_t>(choosedFormationIndex_run)]
                           : &runDefensiveFormationList[static_cast<std::size_t>(choosedFormationIndex_run)];
      break;
  }

  const Situation s = situationFor(team);
  Formation f;
  f.userIndex = preset->userIndex;
  f.targetIndexList = preset->targetIndexList;
  f.readyIdleType = preset->readyIdleType;
  for (std::size_t i = 0; i < Formation::SLOT_COUNT; ++i) {
    f.roleTypeList[i] = covertStringToRole(preset->roleType[i]);
    const eng::Vec2& spot = preset->posList[i];
    // Only the starting spot is clamped. With S = 40, G = 45 and d = 1, a spot 10 yards ahead
    // would lie near 49 and is held at 45 under NO_IN_ENDZONE.
    const float z = clampSpot(s, s.S + s.d * yards(spot.y), preset->pointTypeList[i]);
    f.rolePosList[i] = {yards(spot.x), 0.0f, z};
    f.pathList[i] = convertRoute(s, preset->pathList[i]);
    f.drawPathList[i] = convertRoute(s, preset->drawPathList[i]);
  }
  return f;
}

// Leaves both route lists empty and applies no clamp, as the spots do not depend on the line of
// scrimmage.
Formation FormationController::createKickOffFormation(const Stadium& stadium, const PresetFormation& preset) {
  // Kick-offs always start from fixed spots; the receiving team stands on its own half.
  const Team* receiving = stadium.currentCtrlTeam ? stadium.currentCtrlTeam : stadium.blueTeam;
  // Both teams' presets are turned by the receiving team's direction, which keeps them facing each
  // other. A y of 20 yards lies at +20 yards when that team attacks BACK and at -20 otherwise.
  const float side = (receiving && receiving->attackDirection == AttackDirection::BACK) ? 1.0f : -1.0f;
  Formation f;
  f.userIndex = preset.userIndex;
  f.targetIndexList = preset.targetIndexList;
  f.readyIdleType = preset.readyIdleType;
  for (std::size_t i = 0; i < Formation::SLOT_COUNT; ++i) {
    f.roleTypeList[i] = covertStringToRole(preset.roleType[i]);
    f.rolePosList[i] = {yards(preset.posList[i].x), 0.0f, side * yards(preset.posList[i].y)};
  }
  return f;
}

// Forgets only the team, so the next snap by a team in possession starts a new series; the chosen
// formations stay.
void FormationController::setStaticToNull() { preCtrlTeam = nullptr; }

// The presets and isInit are not part of this memory, so nothing has to be loaded again.
void FormationController::resetAll() { g_memory = PlayChoiceMemory{}; }

}  // namespace game
