// The team before the snap: standing up in the formation, the tackle waves of a run
// defence, the first roles, and the route lines the user sees.
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/players/roles/SharedRoleCounters.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"

namespace game {

namespace {

// The roles that play from the snap on; everyone else holds a ready stance until then.
RoleType firstRoleFor(RoleType origin) {
  switch (origin) {
    case RoleType::SNAP_RECEIVE:
    case RoleType::KICK:
    case RoleType::CENTER:
    case RoleType::HOLDER:
    case RoleType::RB_RECEIVE:
    case RoleType::TE: return origin;
    // A RUN_POSITION runner, for example, stands in SNAP_READY, while originType still names his
    // real job, which drawRouteLines() reads to draw his route.
    default: return RoleType::SNAP_READY;
  }
}

// The second component of the result holds world z, not height.
eng::Vec2 ground(const eng::Vec3& p) { return {p.x, p.z}; }

}  // namespace

// The kick-off is tested first, so its sheets apply whatever offensiveType holds at that moment.
// The stadium is used without a null check, so a caller must have made one, as setFormation()
// does.
const Team::NumList& Team::numListForPlay() const {
  if (stadium->gameStep == GameStep::KICK_OFF) return isOffensive ? kickOffOffenseNumList : kickOffDefenseNumList;
  switch (stadium->offensiveType) {
    case OffensiveType::PASS: return isOffensive ? passOffenseNumList : passDefenseNumList;
    case OffensiveType::FIELD_GOAL: return isOffensive ? fieldGoalOffenseNumList : fieldGoalDefenseNumList;
    case OffensiveType::RUN: break;
  }
  return isOffensive ? runOffenseNumList : runDefenseNumList;
}

// Without a stadium or an opponent the previous line-up stays as it was. Otherwise the role
// pointers are cleared first and then filled slot by slot from the new formation, so a role that
// nobody holds in this play ends up null, apart from passReceiver.
void Team::setFormation() {
  if (!stadium || !opponent) return;
  const bool kickOff = stadium->gameStep == GameStep::KICK_OFF;
  const bool passPlay = stadium->offensiveType == OffensiveType::PASS;
  currentNumList = numListForPlay();

  // passReceiver is kept: the last pass's catcher is still asked about after the line-up.
  ballHolder = userCtrl = ballKicker = snapReceiver = kickOffReceiver = zoneDefender = RBReceiver = nullptr;
  isExistCenter = false;
  tackles.clear();
  ballReceivers.clear();
  manMarks.clear();
  TackleCounters::reset();

  if (isOffensive && passPlay) setCurRunPosRect();
  formation = FormationController::createFormation(*this, isOffensive);

  int tacklerOrder = 0;
  for (std::size_t i = 0; i < PLAYER_COUNT; ++i) {
    Player* p = players[i];
    if (!p) continue;
    const RoleType role = formation.roleTypeList[i];
    p->transform().setPosition(formation.rolePosList[i]);
    // Slots 0 and 5 are the sides, slots 1 to 4 the middle.
    p->posType = (i == 0 || i == PLAYER_COUNT - 1) ? PosType::SIDE : PosType::MIDDLE;
    p->originType = role;
    p->readyIdleType = formation.readyIdleType[i];
    if (role == RoleType::CENTER) {
      ballHolder = p;
      isExistCenter = true;
    }
    // An index outside 0 to 5 means that the formation gives this slot no target.
    const int targetIndex = formation.targetIndexList[i];
    if (targetIndex < 0 || targetIndex >= PLAYER_COUNT) {
      // A route runner keeps the marker the other side gave it.
      if (role != RoleType::RUN_POSITION) p->target = nullptr;
    } else {
      p->target = opponent->players[static_cast<std::size_t>(targetIndex)];
      // Marking links both ways: the marker targets his man and the man targets his marker. This
      // writes into the other team's player, and since a route runner without an index of his own
      // keeps his target, the link holds whichever team lines up first.
      if (role == RoleType::MAN_MARK && p->target) p->target->target = p;
    }
    if (role == RoleType::KICK) ballKicker = p;
    if (role == RoleType::ZONE_DEFENSE) zoneDefender = p;
    if (role == RoleType::RB_RECEIVE) RBReceiver = p;
    if (role == RoleType::HOLDER || role == RoleType::SNAP_RECEIVE) snapReceiver = p;
    p->enableCollider();
    p->runPath.reset();
    p->setNum(currentNumList[i]);
    // Rushers on a pass play set off one after another.
    if (role == RoleType::TACKLE && passPlay && !kickOff) {
      ++tacklerOrder;
      const eng::Vec2 wait = parameter.d_pass_timeStartTackle;
      // The order multiplies a fresh draw. With a range of 10 to 15 the first rusher waits 10 to
      // 15 and the second 20 to 30. A range of -1 to -1 gives -1, then -2, so the wait stays
      // negative.
      p->passWaitTime = static_cast<float>(tacklerOrder) * eng::Random::range(wait.x, wait.y);
    }
  }

  // This has to wait until the loop has seen every slot. Without a centre the ball starts with the
  // holder or snap receiver.
  if (isOffensive && !isExistCenter) ballHolder = snapReceiver;
  const bool hasUserSlot = formation.userIndex >= 0 && formation.userIndex < PLAYER_COUNT;
  Player* userSlot = hasUserSlot ? players[static_cast<std::size_t>(formation.userIndex)] : nullptr;
  // At a kick-off the offensive side is the one that receives, and its user slot marks the
  // receiver even when the computer plays that team. Only the user's own team also gets userCtrl.
  if (kickOff && isOffensive) kickOffReceiver = userSlot;
  if (isUserTeam && userSlot) userCtrl = userSlot;

  if (isOffensive) MatchHooks::fieldMarkers().clearPaths();
  // A slot without a path keeps the empty runPath it was given in the loop above.
  for (std::size_t i = 0; i < PLAYER_COUNT; ++i)
    if (players[i] && formation.pathList[i]) players[i]->runPath = formation.pathList[i];
  if (isOffensive && RBReceiver && RBReceiver->runPath && !RBReceiver->runPath->empty()) {
    const float x = RBReceiver->runPath->front().x;
    // The side is judged from the runner's point of view: attacking towards -z, a first route
    // point at x = -3 is a run to the right. The defence reads this flag in snapPrepare().
    isRunRightAttack = attackDirection == AttackDirection::FORWARD ? x > 0.0f : x < 0.0f;
  }
}

// Needs setFormation() to have run for both teams, because it uses originType, runPath, the
// targets and the opponent's isRunRightAttack.
void Team::snapPrepare() {
  if (!stadium) return;
  const bool kickOff = stadium->gameStep == GameStep::KICK_OFF;
  const bool passPlay = stadium->offensiveType == OffensiveType::PASS;
  hasRBReceiveBall = false;

  const bool defendsRun =
      !isOffensive && stadium->gameStep == GameStep::NORMAL && stadium->offensiveType == OffensiveType::RUN;
  if (!defendsRun) {
    for (Player* p : players)
      if (p) p->isActive = true;
    isCompleteWave = true;
  } else {
    // The lists are grouped by index, so the probability picks the group and the second draw picks
    // a list inside it.
    const int list = MathHelper::isProbabilityTrue(onlyOneTackleWaveProbability)
                         ? eng::Random::range(TackleWaves::ONE_TACKLE_START_INDEX, TackleWaves::twoTacklesStartIndex)
                         : eng::Random::range(TackleWaves::twoTacklesStartIndex, TackleWaves::LIST_COUNT);
    // A copy: the shared lists stay as written, whichever way the run goes.
    waveList = TackleWaves::waveLists()[static_cast<std::size_t>(list)];
    // Mirroring comes before the first wave is read below, so the active slots already match the
    // side of the run.
    if (opponent && !opponent->isRunRightAttack) waveList = waveList.mirrored();
    waveIndex = 0;
    isCompleteWave = false;
    for (std::size_t i = 0; i < PLAYER_COUNT; ++i)
      if (players[i]) players[i]->isActive = waveList.waves[0].contains(static_cast<int>(i));
  }

  for (Player* p : players) {
    if (!p) continue;
    p->reset();
    // The role comes from originType rather than from the role held at the end of the last play.
    p->initRole(firstRoleFor(p->originType));
  }

  if (isUserTeam && !kickOff) {
    drawRouteLines();
    if (passPlay) RouteCounters::reset();
    if (userCtrl) MatchHooks::camera().changeTarget(*userCtrl);
  }
  // At a kick-off the camera follows the kicker, whichever team the user plays.
  if (kickOff && !isOffensive && ballKicker) MatchHooks::camera().changeTarget(*ballKicker);
}

void Team::drawRouteLines() {
  FieldMarkersHook& markers = MatchHooks::fieldMarkers();
  const bool passPlay = stadium->offensiveType == OffensiveType::PASS;
  std::vector<eng::Vec2>& points = routeLinePoints_;
  for (Player* p : players) {
    if (!p) continue;
    // The buffer is shared by all players, so it is emptied for each one. A line then starts at
    // the spot where setFormation() put the player.
    points.clear();
    points.push_back(ground(p->transform().position()));
    const RoleType role = p->originType;
    const bool routed = role == RoleType::RUN_POSITION || role == RoleType::RB_RECEIVE ||
                        (role == RoleType::CENTER && passPlay);
    if (routed && p->runPath) {
      const RoutePoints& route = *p->runPath;
      // With three route points the running back's line goes from him to the first and then the
      // third point; a route of two points is drawn in full.
      for (std::size_t k = 0; k < route.size(); ++k) {
        // The running back's line skips the bend of a long route.
        if (role == RoleType::RB_RECEIVE && route.size() >= 3 && k == 1) continue;
        points.push_back(ground(route[k]));
      }
      // An empty route leaves just the starting point, which makes no line.
      if (points.size() >= 2) markers.createPath(points, PathHeadType::ARROW);
    } else if (role == RoleType::RESIST && p->target) {
      points.push_back(ground(p->target->transform().position()));
      markers.createPath(points, PathHeadType::SHIELD);
    }
  }
}

}  // namespace game
