/*
 * Builds the field each lesson is played on, writing teams, roles, poses, camera and ball holder
 * straight into the stadium and the tutorial. The snap set-up comes first: it creates the teams
 * and records which blue player is the user's. The pass, the kick and the tackle refuse to start
 * without both teams, and the pass and the tackle also need that recorded player. Each set-up
 * builds on what the step before it left behind, such as hidden players or a stopped camera, so it
 * puts back what it needs before placing anyone.
 */
#include "game/tutorial/TutorialScenes.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/match/Stadium.h"
#include "game/match/ball/BallState.h"
#include "game/match/states/StadiumStates.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/presentation/CameraController.h"
#include "game/team/Team.h"
#include "game/tutorial/Tutorial.h"

namespace game::TutorialScenes {

namespace {

void lineUpBothTeams(Stadium& s) {
  MatchHooks::camera().reset();
  StadiumSnapState::getInstance()->rebuildLineUp(s);
}

// The first player of the team who took this role at the line-up, else `fallback` given it.
Player* firstOfRole(Team& team, RoleType role, Player* fallback) {
  // Goes by originType, the line-up's role, not the current one; a null fallback comes back as
  // null, so callers check the result.
  for (Player* p : team.players)
    if (p && p->originType == role) return p;
  if (fallback) fallback->changeRole(role);
  return fallback;
}

// Keeps the transform and the player's flat heading in step: a facing of (-1, 0, 0) gives a
// direction of (-1, 0). The previous direction gets the same value, so no turn is left over from
// an earlier pose.
void place(Player& p, const eng::Vec3& at, const eng::Vec3& facing) {
  p.transform().setPose(at, eng::lookRotation(facing));
  p.direction = eng::safeNormalize(eng::Vec2{facing.x, facing.z});
  p.preDirection = p.direction;
}

bool hasTeams(const Stadium* s) {
  if (s && s->blueTeam && s->redTeam) return true;
  eng::Log::warning("a lesson's set-up before the teams exist");
  return false;
}

}  // namespace

void setUpSnap(Tutorial& t) {
  Stadium* s = Tutorial::stadium();
  if (!s) return;
  s->createTeams();
  s->currentCtrlTeam = s->blueTeam;
  s->gameStep = GameStep::NORMAL;
  s->offensiveType = OffensiveType::RUN;
  lineUpBothTeams(*s);
  // lineUpBothTeams resets the camera, so the view and the lens are set after it.
  MatchHooks::camera().setState(CameraState::FULL_VIEW);
  if (CameraController* camera = CameraController::instance)
    if (eng::Object* child = camera->childCamera.get())
      child->transform().setLocalPose(SNAP_CAMERA_POSITION, eng::fromEuler(SNAP_CAMERA_ROTATION));
  // The index is matched against indexInTeam, not the place in the list. With no match playerUser
  // becomes null, and the pass and tackle set-ups then return early.
  const int userIndex = s->blueTeam->formation.userIndex;
  Player* user = nullptr;
  for (Player* p : s->blueTeam->players)
    if (p && p->indexInTeam == userIndex) user = p;
  t.playerUser = user;
  if (user) user->setSkin(0);
}

void setUpPass(Tutorial& t) {
  Stadium* s = Tutorial::stadium();
  Player* user = t.playerUser.get();
  if (!hasTeams(s) || !user) return;
  Team& blue = *s->blueTeam;
  Team& red = *s->redTeam;
  blue.canPass = true;
  Player* marker = firstOfRole(red, RoleType::MAN_MARK, red.players[0]);
  Player* spareBlue = blue.players[0] == user ? blue.players[1] : blue.players[0];
  Player* receiver = firstOfRole(blue, RoleType::RUN_POSITION, spareBlue);
  t.playerManMark = marker;
  t.playerReciver = receiver;
  if (!marker || !receiver) return;
  marker->showPlayer();
  receiver->showPlayer();

  // Standing with the ball at the origin, facing the way his team attacks (+z).
  place(*user, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  user->setAsBallHolder();
  user->reset();
  MatchHooks::camera().changeTarget(*user);
  MatchHooks::camera().forceToFollowPos();
  user->changeRole(RoleType::USER);

  receiver->target = marker;
  marker->target = receiver;
  for (Player* p : {receiver, marker})
    if (p->animationCtrl) p->animationCtrl->reset();
  const eng::Vec3 receiverFacing{-1.0f, 0.0f, 0.0f};
  // With the user at the origin the receiver stands at (0, 0, 10) facing -x. The marker is then
  // put at (6, 0, 10), six metres behind him and running the same way.
  const eng::Vec3 receiverAt = user->transform().position() + eng::Vec3{0.0f, 0.0f, RECEIVER_AHEAD};
  place(*receiver, receiverAt, receiverFacing);
  if (receiver->animationCtrl) receiver->animationCtrl->blendSlowRun();
  receiver->speed = receiver->maxSpeed;
  place(*marker, receiverAt - receiverFacing * MARKER_BEHIND, receiverFacing);
  if (marker->animationCtrl) marker->animationCtrl->blendRun();
}

void setUpKick(Tutorial& /*t*/) {
  Stadium* s = Tutorial::stadium();
  if (!hasTeams(s)) return;
  if (BallState* ball = BallState::get()) ball->reset();
  // The run step hid everyone but the user and the pass brought back only the receiver and his
  // marker, so both teams are shown again before they line up.
  for (Team* team : {s->blueTeam, s->redTeam}) {
    team->showPlayers();
    team->enablePlayersUpdate();
  }
  s->scrimmageLine = s->blueTeam->getExtraPointScrimmageLine();
  s->gameStep = GameStep::EXTRA_POINT;
  s->offensiveType = OffensiveType::FIELD_GOAL;
  lineUpBothTeams(*s);
}

void setUpTackle(Tutorial& t) {
  Stadium* s = Tutorial::stadium();
  Player* user = t.playerUser.get();
  if (!hasTeams(s) || !user) return;
  Team& blue = *s->blueTeam;
  Team& red = *s->redTeam;
  // Everyone is hidden first, and the loop below brings back only the two who take part.
  blue.hidePlayers();
  red.hidePlayers();
  Player* qb = red.players[0];
  t.playerQB = qb;
  if (!qb) return;
  MatchHooks::fieldMarkers().clearPaths();
  s->gameStep = GameStep::NORMAL;
  s->offensiveType = OffensiveType::RUN;
  // The sides swap for this lesson: red attacks and blue, with the user, defends.
  red.isOffensive = true;
  blue.isOffensive = false;
  s->currentCtrlTeam = &red;
  qb->setAsBallHolder();
  // Each faces the way his team attacks: the user +z, the quarterback -z.
  place(*user, {0.0f, 0.0f, -TACKLE_START}, {0.0f, 0.0f, 1.0f});
  place(*qb, {0.0f, 0.0f, TACKLE_START}, {0.0f, 0.0f, -1.0f});
  for (Player* p : {user, qb}) {
    p->reset();
    p->showPlayer();
    p->setEnabled(true);
  }
  qb->changeRole(RoleType::QB);
  user->changeRole(RoleType::USER);
  // A goal in the kick lesson stopped the camera's updates; left off, it would not follow the user
  // here.
  if (CameraController* camera = CameraController::instance) camera->isUpdate = true;
  MatchHooks::camera().changeTarget(*user);
  MatchHooks::camera().setState(CameraState::FOLLOW_PLAYER);
  user->setNum(Team::runOffenseNumList[static_cast<std::size_t>(user->indexInTeam)]);
}

}  // namespace game::TutorialScenes
