/*
 * Watches a running match from outside and keeps the first rule it sees broken. Each call of
 * check() finds the current Stadium, hooks itself up as the state machine's observer if it isn't
 * already, then inspects players, ball, cameras, scores and play. State changes arrive separately
 * through onTransition(), between those calls, and are held against a fixed table of allowed
 * moves. Both routes report through fail(), which stamps the frame number last given to check().
 * The scores and the paused-from state carry over between calls and start afresh when another
 * controller is taken up.
 */
#include "game/match/MatchInvariants.h"

#include <cmath>
#include <utility>

#include "engine/base/NumberText.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/match/MatchLog.h"
#include "game/match/Stadium.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/Player.h"
#include "game/presentation/CameraController.h"
#include "game/team/Team.h"

namespace game {

namespace {

bool finite(const eng::Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool finite(const eng::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const eng::Quat& q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

std::string text(const eng::Vec3& v) {
  std::string t = "(";
  t += eng::formatFixed(v.x, 2);
  t += ", ";
  t += eng::formatFixed(v.y, 2);
  t += ", ";
  t += eng::formatFixed(v.z, 2);
  return t += ")";
}

std::string playerName(const Player& p) {
  return std::string(p.team && p.team->isUserTeam ? "user" : "computer") + " player " +
         std::to_string(p.indexInTeam);
}

// Climbs the parent chain from the object itself, so the root counts as being under itself.
bool isUnder(const eng::Object& o, const eng::Object& root) {
  for (const eng::Object* p = &o; p; p = p->parentObject())
    if (p == &root) return true;
  return false;
}

// Gives a state singleton as a pointer to the common base, so that states can be told apart by
// comparing addresses.
template <typename S>
const State<Stadium>* state() {
  return S::getInstance();
}

}  // namespace

MatchInvariants::MatchInvariants(MatchInvariantLimits limits) : limits_(std::move(limits)) {}

MatchInvariants::~MatchInvariants() { detach(); }

std::string MatchInvariants::failure() const { return failure_.value_or(""); }

// Only the first call has an effect. A transition reported between check(811) and check(812)
// carries 811, since the frame number moves on only in check().
void MatchInvariants::fail(const std::string& what) {
  if (!failure_) failure_ = "frame " + std::to_string(frame_) + ": " + what;
}

// Starts a fresh watch. The old scores must be dropped here, or a new match at 0-0 after one that
// ended 14-7 would read as a score going back.
void MatchInvariants::attach(Stadium& stadium) {
  detach();
  stadium_ = &stadium;
  userScore_ = opponentScore_ = 0;
  pausedFrom_ = nullptr;
  stadium.stateMachine.setObserver(this);
  // A controller already under way is taken up as if it had just entered its state.
  if (const State<Stadium>* now = stadium.stateMachine.currentState()) onTransition(nullptr, now);
}

void MatchInvariants::detach() {
  // The controller may be gone already (its scene closed): then the registered one differs.
  if (stadium_ && Stadium::instance == stadium_ && stadium_->stateMachine.observer() == this)
    stadium_->stateMachine.setObserver(nullptr);
  stadium_ = nullptr;
}

// The frame number is stored before anything else because every message built below uses it.
bool MatchInvariants::check(std::uint64_t frame) {
  frame_ = frame;
  Stadium* s = Stadium::instance;
  if (!s) {
    stadium_ = nullptr;
    // With no controller there is nothing to inspect, but a failure from an earlier match still
    // makes the result false.
    return !broken();
  }
  // A new controller has no observer yet, even where it took the old one's place in memory.
  if (s != stadium_ || s->stateMachine.observer() != this) attach(*s);
  for (const Team* team : {s->blueTeam, s->redTeam}) {
    if (!team) continue;
    for (const Player* p : team->players)
      if (p) checkPlayer(*p);
  }
  checkBall(*s);
  checkCameras(*s);
  checkScores(*s);
  checkPlay(*s);
  return !broken();
}

void MatchInvariants::checkPlayer(const Player& p) {
  const eng::Vec3 at = p.transform().position();
  // The finite test comes first and returns, so that a NaN position yields one clear message
  // instead of a meaningless bounds test.
  if (!finite(at) || !finite(p.velocity()) || !finite(p.direction) || !finite(p.transform().rotation()))
    return fail(playerName(p) + " has a position, velocity or heading that is not a number: " + text(at));
  if (!MathHelper::isInRect(limits_.stadium, at)) fail(playerName(p) + " is outside the stadium at " + text(at));
}

void MatchInvariants::checkBall(const Stadium& s) {
  if (!s.ball) return;
  const eng::Vec3 at = s.ball->position();
  if (!finite(at) || !finite(s.ball->velocity()) || !finite(s.ball->rotation()))
    return fail("the ball has a position, velocity or rotation that is not a number: " + text(at));
  // A kick may leave the stadium over the end walls: the ball is only held to the ground.
  if (at.y < -limits_.ballBelowGround) fail("the ball is below the ground at " + text(at));
}

void MatchInvariants::checkCameras(const Stadium& s) {
  const CameraController* match = CameraController::instance;
  for (const eng::Camera* c : eng::RenderRegistry::cameras()) {
    const eng::Vec3 at = c->transform().position();
    if (!finite(at) || !finite(c->transform().rotation()))
      return fail("camera " + c->object().name() + " has a position or rotation that is not a number");
    // The ground and the heads are the match lenses' concern: a screen's own camera may film
    // its model far from the field.
    if (!match || !isUnder(c->object(), match->object())) continue;
    // With the default limit of 0, a height of exactly 0 passes and -0.01 fails.
    if (at.y < limits_.cameraBelowGround) return fail("camera " + c->object().name() + " is below the ground at " + text(at));
    for (const Team* team : {s.blueTeam, s.redTeam}) {
      if (!team) continue;
      for (const Player* p : team->players) {
        // Inactive players are passed over, so a hidden player's head can't trip the test.
        if (!p || !p->object().activeInHierarchy()) continue;
        const std::optional<eng::Vec3> head = p->headPosition();
        // Inside means strictly closer to the head's centre than its radius; a lens exactly on the
        // surface passes. A player without a head position is skipped.
        if (head && glm::length(at - *head) < p->headRadius)
          return fail("camera " + c->object().name() + " is inside the head of " + playerName(*p) + " at " + text(at));
      }
    }
  }
}

// Compares with the scores of the previous check. A missing team counts as 0, so a team that
// disappears with 7 points shows up as a drop.
void MatchInvariants::checkScores(const Stadium& s) {
  const int user = s.blueTeam ? s.blueTeam->score : 0;
  const int opponent = s.redTeam ? s.redTeam->score : 0;
  if (user < userScore_ || opponent < opponentScore_)
    fail("the score went back from " + std::to_string(userScore_) + "-" + std::to_string(opponentScore_) + " to " +
         std::to_string(user) + "-" + std::to_string(opponent));
  // Stored even after a drop, so the next check compares with the new, lower score.
  userScore_ = user;
  opponentScore_ = opponent;
}

void MatchInvariants::checkPlay(const Stadium& s) {
  int holders = 0;
  for (const Team* team : {s.blueTeam, s.redTeam}) {
    if (!team || !team->ballHolder) continue;
    ++holders;
    // Compares the holder's own team pointer with the team that claims it, which catches a holder
    // left behind by a change of sides.
    if (team->ballHolder->team != team) fail("the ball holder of a team is not one of its players");
  }
  if (holders > 1) fail("both teams hold the ball");
  const bool inPlay = s.stateMachine.currentState() == state<StadiumGameOnState>();
  // A ball without a holder must at least be an active object; this is asked only in the game-on
  // state, because other states may have it put away.
  if (inPlay && holders == 0 && s.ball && !s.ball->object().activeInHierarchy())
    fail("nobody holds the ball in play and it is not in the air");
  // Relies on MatchLog's own clock, which advances only in game on, so a long pause doesn't count
  // towards the limit.
  if (const MatchLog* log = MatchLog::instance; log && log->isPlayRunning() && log->playTime() > MatchLog::STUCK_PLAY_TIME)
    fail("a play has run for more than " + eng::formatFloat(MatchLog::STUCK_PLAY_TIME) + " s of game time");
}

// The move is judged before pausedFrom_ is updated, since leaving a pause needs the state
// remembered on entering it. Taking up a controller that is already paused stores null here.
void MatchInvariants::onTransition(const State<Stadium>* from, const State<Stadium>* to) {
  if (!isAllowedTransition(from, to, pausedFrom_))
    fail(std::string("the match went from ") + stateName(from) + " to " + stateName(to));
  if (to == state<StadiumPauseState>()) pausedFrom_ = from;
}

// Reads as a table: rows for the special cases (closing, first state, pause) come first, then one
// line per state left. A state that re-enters itself is refused, as is any pair not listed.
bool MatchInvariants::isAllowedTransition(const State<Stadium>* from, const State<Stadium>* to,
                                          const State<Stadium>* pausedFrom) {
  const auto* coin = state<StadiumGuessCoinState>();
  const auto* prepare = state<StadiumPrepareState>();
  const auto* formation = state<StadiumSetFormationState>();
  const auto* snap = state<StadiumSnapState>();
  const auto* gameOn = state<StadiumGameOnState>();
  const auto* endDown = state<StadiumEndDownState>();
  const auto* pause = state<StadiumPauseState>();
  const auto* halftime = state<StadiumHalftimeState>();
  const auto* gameOver = state<StadiumGameOverState>();
  const auto* toMenu = state<StadiumToMainMenuState>();
  // Leaving the machine altogether is the scene closing, from wherever it stood.
  if (!to) return true;
  // Also covers a controller taken up mid-match: one first seen in game on is refused, since
  // attach() reports it as coming from no state.
  if (!from) return to == coin || to == prepare || to == pause;
  if (to == pause)
    // A focus change pauses whatever state the playing screen is up in.
    return from == formation || from == snap || from == gameOn || from == endDown;
  if (from == pause) {
    if (to == toMenu) return true;
    // Paused during the snap, only the snap may follow. With nothing remembered, set formation and
    // the snap are both accepted.
    return pausedFrom ? to == pausedFrom : (to == formation || to == snap);
  }
  if (from == coin) return to == prepare;
  if (from == prepare) return to == coin || to == snap;
  if (from == formation) return to == snap;
  if (from == snap) return to == gameOn;
  if (from == gameOn) return to == endDown;
  if (from == endDown) return to == gameOver || to == halftime || to == formation || to == snap;
  if (from == halftime) return to == snap;
  if (from == gameOver) return to == toMenu;
  // Reached from the to-menu state, which has no way on except closing the scene, and from states
  // this table doesn't know.
  return false;
}

const char* MatchInvariants::stateName(const State<Stadium>* s) {
  if (!s) return "no state";
  if (s == state<StadiumGuessCoinState>()) return "the coin toss";
  if (s == state<StadiumPrepareState>()) return "the prepare screen";
  if (s == state<StadiumSetFormationState>()) return "set formation";
  if (s == state<StadiumSnapState>()) return "the snap";
  if (s == state<StadiumGameOnState>()) return "game on";
  if (s == state<StadiumEndDownState>()) return "end of down";
  if (s == state<StadiumPauseState>()) return "the pause";
  if (s == state<StadiumHalftimeState>()) return "half time";
  if (s == state<StadiumGameOverState>()) return "game over";
  if (s == state<StadiumToMainMenuState>()) return "to the menu";
  return "an unknown state";
}

}  // namespace game
