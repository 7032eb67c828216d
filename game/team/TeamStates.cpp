/*
 * Turns the messages of a play into the rules of football: a state's onMessage works out the spot,
 * changes the Stadium's line, downs and game step, the scores and the tips, and then sends its own
 * team to TeamIdleState. The bookkeeping for a finished play sits with the side that has the ball,
 * while the defending and kicking states just go idle, so a message handled by both teams is
 * counted once. Possession moves through Stadium::turnover; on an interception in a normal down
 * the catching side calls it before entering its return state.
 */
#include "game/team/TeamStates.h"

#include <string>

#include "engine/base/Log.h"
#include "game/core/Telegram.h"
#include "game/host/GameController.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

namespace {

using MT = MessageType;

// Serves the states that merely go idle when a play ends. MSG_RECEIVED_BALL is left out because a
// catch keeps a play running; an ending message left out here would leave those teams in their
// play state while the side with the ball moves on.
bool isPlayEnding(MT m) {
  switch (m) {
    case MT::MSG_TOUCH_DOWN:
    case MT::MSG_TACKLED:
    case MT::MSG_BALL_OFF_GROUND:
    case MT::MSG_GOAL:
    case MT::MSG_NO_GOAL:
    case MT::MSG_BALL_OUT_BOUNDRY:
    case MT::MSG_BALL_HOLDER_OUT_BOUNDRY:
      return true;
    default:
      return false;
  }
}

// The spot of a tackle or of a carrier stepping out is the carrier's z. A message without
// a carrier cannot move the ball; it is treated as a spot on the line of scrimmage.
float spotOf(const Team& team, const Telegram& t) {
  if (t.sender) return t.sender->getPosZ();
  eng::Log::warning(std::string(messageTypeName(t.message)) + " without a ball carrier; the ball stays on the line");
  return team.stadium->scrimmageLine;
}

// These two are not opposites: without a sender both are false, so a catch by nobody takes neither
// branch in the callers.
bool caughtByTeamMate(const Team& team, const Telegram& t) { return t.sender && t.sender->team == &team; }
bool caughtByOpponent(const Team& team, const Telegram& t) { return t.sender && t.sender->team != &team; }

void whistle() { MatchHooks::sound().playSound(AudioName::WHISTLING); }

// The scoreboard is handed the points just added, not the new total, so each score must pass
// through here exactly once.
void addPoints(Team& team, int points) {
  team.score += points;
  MatchHooks::scoreBoard().updateScore(team.isUserTeam, points);
}

// Called as the last step of a branch, because leaving a state runs its exit, which for
// TeamOffensiveState still reads the Stadium and shows the yard tip.
void toIdle(Team& team) { team.stateMachine.changeState(TeamIdleState::getInstance()); }

// A return ends with the carrier down or out at `spot`: the returning side starts a new series
// of downs there (a carrier out of bounds is spotted inside the field).
void startSeriesAtReturnSpot(Team& team, const Telegram& t, float spot) {
  Stadium& s = *team.stadium;
  // The spot and its clamp are settled before the target line is set, and the down count returns
  // to 1 whatever it was before the return.
  s.scrimmageLine = spot;
  if (t.message == MT::MSG_BALL_HOLDER_OUT_BOUNDRY) s.checkScrimmageLine();
  s.setTargetLine();
  s.downCount = 1;
  s.gameStep = GameStep::NORMAL;
  toIdle(team);
}

// A failed fourth down: the opponent takes over where the down started.
void turnoverOnDowns(Team& team) {
  Stadium& s = *team.stadium;
  // The opponent's fresh series counts among its first downs. With no opponent set, the turnover
  // still goes ahead.
  if (team.opponent) ++team.opponent->firstDownCount;
  s.turnover();
  MatchHooks::tips().forceShowTip(TipType::IMG_TURNOVER);
  s.setTargetLine();
}

// After an extra-point try the scorers (or the team that failed) kick off.
void kickOffTurnover(Stadium& s) {
  s.turnover();
  // Only in this debug mode are the line and target put back at the start here; otherwise they
  // stay as turnover left them until the kick-off.
  if (GameController::debug_isOnlyOneMode) {
    s.setCurrentStartScrimmageLine();
    s.setTargetLine();
  }
}

// There is no turnover: the scorers keep the ball for the try. The 6 points here become 7 with a
// kicked goal or 8 with a second touchdown, both added by TeamExtraOffensiveState.
void scoreTouchDown(Team& team) {
  Stadium& s = *team.stadium;
  addPoints(team, 6);
  s.scrimmageLine = team.getExtraPointScrimmageLine();
  s.gameStep = GameStep::EXTRA_POINT;
  MatchHooks::tips().forceShowTip(TipType::IMG_TOUCH_DOWN);
}

// Tackle or carrier out of bounds in a normal down: first down, next down, turnover on
// downs. `clamp` keeps an out-of-bounds spot a yard off the goal lines.
void spotInNormalDown(Team& team, float z, bool clamp) {
  Stadium& s = *team.stadium;
  // The target is tested before the down count, so reaching it on fourth down is a first down and
  // not a turnover. Short of it, down 3 becomes down 4 with the line at z, while on down 4 z is
  // dropped and turnoverOnDowns decides.
  if (s.isBeyongTargetLine(z)) {
    s.scrimmageLine = z;
    if (clamp) s.checkScrimmageLine();
    s.completeCurrentDown(z);
    ++team.firstDownCount;
  } else if (s.downCount >= 4) {
    turnoverOnDowns(team);
  } else {
    ++s.downCount;
    s.scrimmageLine = z;
    if (clamp) s.checkScrimmageLine();
  }
  s.gameStep = GameStep::NORMAL;
}

// Ball dead without a carrier in a normal down: no gain, the next down.
void deadBallInNormalDown(Team& team, bool missTip) {
  Stadium& s = *team.stadium;
  whistle();
  // Measuring to the place where the down started records no gain; scrimmageLine is left alone, so
  // the next down starts from the same line.
  s.calculateYard(team.downStartMeterLine);
  if (s.downCount >= 4) {
    turnoverOnDowns(team);
  } else {
    ++s.downCount;
    // The miss tip belongs to a pass that hit the ground with a down still to play; on fourth down
    // turnoverOnDowns shows the turnover tip instead.
    if (missTip && s.offensiveType == OffensiveType::PASS) MatchHooks::tips().showTip(TipType::IMG_MISS);
  }
  s.gameStep = GameStep::NORMAL;
}

}  // namespace

// ---------------------------------------------------------------------------------------

void TeamIdleState::enter(Team& team) { team.canPass = false; }

// ---------------------------------------------------------------------------------------

void TeamOffensiveState::enter(Team& team) {
  // Kept for the whole down so that deadBallInNormalDown can measure a play without gain. The
  // stadium's line and offensiveType must be set before this state is entered, as both are read
  // here once.
  team.downStartMeterLine = team.stadium->scrimmageLine;
  team.canPass = team.stadium->offensiveType == OffensiveType::PASS;
}

void TeamOffensiveState::exit(Team& team) {
  // Kicks show no yard tip. The handlers call calculateYard before toIdle, so the yards are worked
  // out by the time a run or pass gets here.
  const OffensiveType type = team.stadium->offensiveType;
  if (type == OffensiveType::RUN || type == OffensiveType::PASS)
    MatchHooks::tips().showTip(TipType::TOP_END_DOWN_YARD);
  team.canPass = false;
}

void TeamOffensiveState::onMessage(Team& team, const Telegram& t) {
  Stadium& s = *team.stadium;
  switch (t.message) {
    case MT::MSG_RECEIVED_BALL:
      // A catch by a team mate keeps this state: passing ends and the others start to block. A
      // catch by the opponent moves this team to the defending side of the return, but possession
      // is left to TeamDefensiveState, which calls turnover for the catching team; calling it here
      // too would count it twice.
      if (caughtByTeamMate(team, t)) {
        team.canPass = false;
        MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_TEAMMATES, MT::MSG_TEAM_GO_RESIST);
      } else if (caughtByOpponent(team, t)) {
        team.canPass = false;
        // Off the offence first: the players told to tackle must find their side defending.
        team.isOffensive = false;
        MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_OPPONENTS, MT::MSG_TEAM_GO_TACKLE);
        // The user's defender chases the interceptor.
        if (team.userCtrl) team.userCtrl->changeRole(RoleType::USER);
        team.stateMachine.changeState(TeamInterceptionDefensiveState::getInstance());
      }
      return;
    case MT::MSG_TOUCH_DOWN:
      s.onScore();
      // The gain runs to the goal line, not to the carrier's spot, and is taken before
      // scoreTouchDown moves the line for the try.
      s.calculateYard(team.getGoalLine());
      scoreTouchDown(team);
      toIdle(team);
      return;
    case MT::MSG_TACKLED: {
      // One reading of the spot serves the yards, the safety test and the next line, so all three
      // agree.
      const float z = spotOf(team, t);
      whistle();
      if (s.offensiveType == OffensiveType::PASS) team.canPass = false;
      s.calculateYard(z);
      // The safety test comes before the down logic: a tackle there neither uses up a down nor
      // moves the line to z.
      if (team.isBeyongOwnGoalLine(z)) {
        // Safety: the defence scores and receives the kick-off.
        if (team.opponent) {
          s.onScore(team.opponent);
          addPoints(*team.opponent, 2);
        }
        s.turnover();
        s.gameStep = GameStep::KICK_OFF;
      } else {
        spotInNormalDown(team, z, false);
      }
      toIdle(team);
      return;
    }
    case MT::MSG_BALL_OFF_GROUND:
      deadBallInNormalDown(team, true);
      toIdle(team);
      return;
    case MT::MSG_GOAL:
      s.onScore();
      ++team.goalCount;
      addPoints(team, 3);
      s.turnover();
      s.gameStep = GameStep::KICK_OFF;
      MatchHooks::tips().forceShowTip(TipType::IMG_GOOD_KICK);
      toIdle(team);
      return;
    case MT::MSG_NO_GOAL: {
      s.turnover();
      // The new offence never starts further back than its start line.
      if (const Team* offence = s.currentCtrlTeam) {
        const float behind = (s.scrimmageLine - offence->getStartScrimmageLine()) * offence->attackSign();
        if (behind < 0.0f) s.setCurrentStartScrimmageLine();
      }
      s.setTargetLine();
      MatchHooks::tips().forceShowTip(TipType::IMG_FAILED_KICK);
      s.gameStep = GameStep::NORMAL;
      toIdle(team);
      return;
    }
    case MT::MSG_BALL_OUT_BOUNDRY:
      // Costs a down like a ball on the ground, but without the miss tip.
      deadBallInNormalDown(team, false);
      toIdle(team);
      return;
    case MT::MSG_BALL_HOLDER_OUT_BOUNDRY: {
      const float z = spotOf(team, t);
      whistle();
      s.calculateYard(z);
      spotInNormalDown(team, z, true);
      toIdle(team);
      return;
    }
    default:
      return;
  }
}

// ---------------------------------------------------------------------------------------

void TeamDefensiveState::enter(Team& team) { team.canPass = false; }

// Scores and downs are left to the offence's state. The one Stadium change made here is the
// turnover on an interception.
void TeamDefensiveState::onMessage(Team& team, const Telegram& t) {
  if (t.message == MT::MSG_RECEIVED_BALL) {
    if (caughtByOpponent(team, t)) {
      // The sender is the catcher, so "opponents" is seen from his side and means this team's own
      // players.
      MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_OPPONENTS, MT::MSG_TEAM_GO_TACKLE);
    } else if (caughtByTeamMate(team, t)) {
      // Interception: this team has the ball now.
      team.stadium->turnover();
      // Possession has changed by the time the team mates are told to block and the return state
      // is entered, so TeamInterceptionOffensiveState can treat this team as the one with the
      // ball.
      MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_TEAMMATES, MT::MSG_TEAM_GO_RESIST);
      team.stateMachine.changeState(TeamInterceptionOffensiveState::getInstance());
    }
    return;
  }
  if (isPlayEnding(t.message)) toIdle(team);
}

// ---------------------------------------------------------------------------------------

void TeamKickOffState::enter(Team& team) { team.canPass = false; }

// Spot, yards and points of a kick-off return are the work of TeamReturnState on the receiving
// side; doing them here as well would count them twice.
void TeamKickOffState::onMessage(Team& team, const Telegram& t) {
  if (isPlayEnding(t.message)) toIdle(team);
}

// ---------------------------------------------------------------------------------------

void TeamReturnState::enter(Team& team) { team.canPass = false; }

void TeamReturnState::onMessage(Team& team, const Telegram& t) {
  Stadium& s = *team.stadium;
  switch (t.message) {
    case MT::MSG_RECEIVED_BALL:
      // The return is measured from the catch.
      if (caughtByTeamMate(team, t)) team.downStartMeterLine = t.sender->getPosZ();
      return;
    case MT::MSG_TOUCH_DOWN:
      s.onScore();
      // Uses the carrier's own position, and has to precede scoreTouchDown, which replaces the
      // scrimmage line that spotOf falls back on.
      s.calculateYard(spotOf(team, t));
      MatchHooks::tips().showTip(TipType::TOP_END_DOWN_YARD);
      scoreTouchDown(team);
      toIdle(team);
      return;
    case MT::MSG_TACKLED:
    case MT::MSG_BALL_HOLDER_OUT_BOUNDRY: {
      // The yards count to the real spot z even when the ball is then brought out to the start
      // line. The yard tip is shown here because this state has no exit that would do it.
      const float z = spotOf(team, t);
      whistle();
      s.calculateYard(z);
      MatchHooks::tips().showTip(TipType::TOP_END_DOWN_YARD);
      // Downed in or behind its own end zone: the ball comes out to the start line.
      startSeriesAtReturnSpot(team, t, team.isBeyongOwnGoalLine(z) ? team.getStartScrimmageLine() : z);
      return;
    }
    case MT::MSG_BALL_OFF_GROUND:
    case MT::MSG_GOAL:
    case MT::MSG_NO_GOAL:
    case MT::MSG_BALL_OUT_BOUNDRY:
      // With no carrier there is no spot to take, so neither the line nor the down count is
      // changed here.
      s.gameStep = GameStep::NORMAL;
      toIdle(team);
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------------------------------

void TeamExtraOffensiveState::enter(Team& team) {
  // As in a normal down, the line and offensiveType must already be those of the try, which
  // scoreTouchDown prepares.
  team.downStartMeterLine = team.stadium->scrimmageLine;
  team.canPass = team.stadium->offensiveType == OffensiveType::PASS;
}

void TeamExtraOffensiveState::exit(Team& team) { team.canPass = false; }

// A try is a single play: every ending, good or bad, goes through kickOffTurnover and sets the
// step to KICK_OFF, with no down counting.
void TeamExtraOffensiveState::onMessage(Team& team, const Telegram& t) {
  Stadium& s = *team.stadium;
  switch (t.message) {
    case MT::MSG_RECEIVED_BALL:
      if (caughtByTeamMate(team, t)) {
        MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_TEAMMATES, MT::MSG_TEAM_GO_RESIST);
        team.canPass = false;
      } else if (caughtByOpponent(team, t)) {
        // An interception ends the try at once, with no return. This side hands over possession,
        // so TeamExtraDefensiveState must not do it again.
        MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_OPPONENTS, MT::MSG_TEAM_SAD);
        kickOffTurnover(s);
        s.gameStep = GameStep::KICK_OFF;
        team.canPass = false;
        toIdle(team);
      }
      return;
    case MT::MSG_TOUCH_DOWN:
      // A touchdown in a try is worth 2 points, not 6, so scoreTouchDown is not used; it would
      // also start another try.
      addPoints(team, 2);
      kickOffTurnover(s);
      MatchHooks::tips().forceShowTip(TipType::IMG_ITS_GOOD);
      s.gameStep = GameStep::KICK_OFF;
      toIdle(team);
      return;
    case MT::MSG_GOAL:
      addPoints(team, 1);
      kickOffTurnover(s);
      MatchHooks::tips().forceShowTip(TipType::IMG_GOOD_KICK);
      s.gameStep = GameStep::KICK_OFF;
      toIdle(team);
      return;
    case MT::MSG_NO_GOAL:
      kickOffTurnover(s);
      MatchHooks::tips().forceShowTip(TipType::IMG_FAILED_KICK);
      s.gameStep = GameStep::KICK_OFF;
      toIdle(team);
      return;
    case MT::MSG_TACKLED:
    case MT::MSG_BALL_OFF_GROUND:
    case MT::MSG_BALL_OUT_BOUNDRY:
    case MT::MSG_BALL_HOLDER_OUT_BOUNDRY:
      kickOffTurnover(s);
      s.gameStep = GameStep::KICK_OFF;
      toIdle(team);
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------------------------------

void TeamExtraDefensiveState::enter(Team& team) { team.canPass = false; }

void TeamExtraDefensiveState::onMessage(Team& team, const Telegram& t) {
  if (t.message == MT::MSG_RECEIVED_BALL) {
    if (caughtByOpponent(team, t)) {
      MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_OPPONENTS, MT::MSG_TEAM_GO_TACKLE);
    } else if (caughtByTeamMate(team, t)) {
      // Going idle is enough: the turnover and the kick-off step come from
      // TeamExtraOffensiveState.
      MessageDispatcher::broadcastMessage(t.sender, MessageSendTarget::ALL_TEAMMATES, MT::MSG_TEAM_HAPPY);
      toIdle(team);
    }
    return;
  }
  if (isPlayEnding(t.message)) toIdle(team);
}

// ---------------------------------------------------------------------------------------

void TeamInterceptionOffensiveState::enter(Team& team) {
  // Marks the return as a step of its own; each ending handled below replaces it with NORMAL or
  // EXTRA_POINT.
  team.stadium->gameStep = GameStep::INTERCEPTION;
  team.canPass = false;
  MatchHooks::tips().forceShowTip(TipType::IMG_INTERCEPTION);
}

// TeamDefensiveState has already turned the ball over to this team, so no branch here calls
// turnover; a second call would undo the change.
void TeamInterceptionOffensiveState::onMessage(Team& team, const Telegram& t) {
  Stadium& s = *team.stadium;
  switch (t.message) {
    case MT::MSG_TOUCH_DOWN:
      s.onScore();
      scoreTouchDown(team);
      toIdle(team);
      return;
    case MT::MSG_TACKLED:
    case MT::MSG_BALL_HOLDER_OUT_BOUNDRY:
      whistle();
      // Downed in its own end zone on a return is no safety: the ball is simply spotted.
      startSeriesAtReturnSpot(team, t, spotOf(team, t));
      return;
    case MT::MSG_BALL_OFF_GROUND:
    case MT::MSG_GOAL:
    case MT::MSG_NO_GOAL:
    case MT::MSG_BALL_OUT_BOUNDRY:
      // Ends the INTERCEPTION step even though there is no carrier to spot; the line stays where
      // it was.
      s.gameStep = GameStep::NORMAL;
      toIdle(team);
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------------------------------

void TeamInterceptionDefensiveState::enter(Team& team) { team.canPass = false; }

// The intercepting side settles line, downs and points; this team just waits for the end of the
// return.
void TeamInterceptionDefensiveState::onMessage(Team& team, const Telegram& t) {
  if (isPlayEnding(t.message)) toIdle(team);
}

}  // namespace game
