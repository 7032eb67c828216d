/*
 * Sends two lined-up teams into a scripted play by giving the players one move order each. It
 * picks the carrier, lets both teams update, hands over the ball, then sends runners, blockers and
 * defenders to points fixed at that moment. Nothing here repeats per frame; the players' own
 * updates carry the play on.
 */
#include "content/match/PreviewPlay.h"

#include "engine/base/Log.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/CameraController.h"
#include "game/team/Team.h"

namespace content {

namespace {

constexpr float kCarrierRun = 60.0f;     // metres up the field: he runs for ten seconds
constexpr float kCarrierDrift = 6.0f;    // and this far across it
constexpr float kMeetAhead = 12.0f;      // the defence aims this far ahead of the carrier
constexpr float kBlockerStep = 4.0f;
constexpr float kRouteLength = 18.0f;    // runners without a route run this far

// The first candidate that is set wins. The last resort, the first player, may itself be null,
// which the caller checks.
game::Player* carrierOf(const game::Team& offence) {
  if (offence.isUserTeam && offence.userCtrl) return offence.userCtrl;
  if (offence.RBReceiver) return offence.RBReceiver;
  if (offence.snapReceiver) return offence.snapReceiver;
  return offence.players[0];
}

}  // namespace

game::Player* startPreviewPlay(game::Stadium& stadium) {
  game::Team* offence = stadium.currentCtrlTeam;
  game::Team* defence = offence ? offence->opponent : nullptr;
  game::Player* carrier = offence ? carrierOf(*offence) : nullptr;
  if (!defence || !carrier) {
    eng::Log::warning("preview play: the teams are not lined up");
    return nullptr;
  }
  game::FieldMarkersHook& markers = game::MatchHooks::fieldMarkers();
  markers.clearPaths();
  markers.hideUserFlag();
  offence->enablePlayersUpdate();
  defence->enablePlayersUpdate();

  const eng::Vec3 ahead = offence->attackSign() * eng::kForward;
  const eng::Vec3 from = carrier->transform().position();
  // Drifts towards the middle: from x = 5 he ends at -1, from x = -5 at 1, and from exactly 0 he
  // goes to +6.
  const float across = from.x > 0.0f ? -kCarrierDrift : kCarrierDrift;
  const eng::Vec3 goal = from + ahead * kCarrierRun + eng::Vec3{across, 0.0f, 0.0f};
  carrier->setAsBallHolder();
  carrier->moveToPos(goal);
  markers.showBallHolderFlag(*carrier);

  int route = 0;
  for (game::Player* p : offence->players) {
    if (!p || p == carrier) continue;
    const eng::Vec3 at = p->transform().position();
    if (p->originType == game::RoleType::RUN_POSITION) {
      const bool hasRoute = p->runPath && !p->runPath->empty();
      // Just the last point of a route is used, so the runner heads straight for its end and skips
      // the bends.
      p->moveToPos(hasRoute ? p->runPath->back() : at + ahead * kRouteLength);
      const int slot = markers.showRunPosFlag(*p);
      // The state alternates by runner: true for the first, false for the second, and so on.
      markers.setRunPosFlagState(slot, route++ % 2 == 0);
    } else {
      p->moveToPos(at + ahead * kBlockerStep);
    }
  }
  // Measured from the carrier's starting place without his sideways drift, and not updated as he
  // runs.
  const eng::Vec3 meet = from + ahead * kMeetAhead;
  for (game::Player* p : defence->players)
    if (p) p->moveToPos(meet);

  game::Player* user = stadium.blueTeam ? stadium.blueTeam->userCtrl : nullptr;
  if (!user) user = carrier;
  markers.showUserFlag(*user);
  if (game::CameraController* camera = game::CameraController::instance) {
    camera->changeTarget(*user);
    camera->setState(game::CameraState::FOLLOW_PLAYER);
  }
  return carrier;
}

}  // namespace content
