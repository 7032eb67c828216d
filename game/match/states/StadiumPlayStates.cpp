// The cycle of every play: the user's choice of play, the line-up and the snap, the live
// play, and the end of the down.
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/base/Screen.h"
#include "game/control/PointerInput.h"
#include "game/host/GameController.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/ball/BallState.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/Player.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"
#include "game/ui/BackKey.h"

namespace game {

namespace {

using MT = MessageType;

bool userHasBall(const Stadium& s) { return s.currentCtrlTeam && s.currentCtrlTeam->isUserTeam; }

// The absolute difference makes the distance the same whichever way the team attacks: lines at -3
// and 6 are 9 metres apart, and so are 6 and -3. The conversion to yards comes before the
// rounding, so the rounding is done once, on yards.
int yardsToGo(const Stadium& s) {
  return eng::roundToInt(MathHelper::meter2yard(std::fabs(s.targetLine - s.scrimmageLine)));
}

// Either team may still be null, so each is tested on its own and one missing team does not keep
// the other from being handled.
void showBothTeams(Stadium& s) {
  if (s.redTeam) s.redTeam->showPlayers();
  if (s.blueTeam) s.blueTeam->showPlayers();
}

void hideBothTeams(Stadium& s) {
  if (s.redTeam) s.redTeam->hidePlayers();
  if (s.blueTeam) s.blueTeam->hidePlayers();
}

// Callers return straight after this, since the rest of their update belongs to the state being
// left.
void toPause(Stadium& s) {
  MatchHooks::sound().pauseSounds();
  MatchHooks::matchScreens().changeUI(MatchScreen::PAUSE, ScreenChange::AT_ONCE);
  s.stateMachine.changeState(StadiumPauseState::getInstance());
}

// The way from live play into the end of the down. Camera moves that depend on how the play ended
// are made by the caller afterwards.
void toEndDown(Stadium& s) {
  MatchHooks::matchScreens().changeUI(MatchScreen::END_DOWN, ScreenChange::AT_ONCE);
  s.stateMachine.changeState(StadiumEndDownState::getInstance());
}

void followPlayerSmoothly() {
  MatchHooks::camera().setState(CameraState::FOLLOW_PLAYER);
  MatchHooks::camera().startSmoothFollow();
}

}  // namespace

// ======================================================================== set formation

void StadiumSetFormationState::enter(Stadium& s) {
  s.currentStateText = "State: Set Formation";
  MatchHooks::camera().setCameraAtFormationView();
  MatchHooks::camera().setState(CameraState::NULL_TYPE);
  // Paired with exit, which hides the view again. A pause leaves through that exit too, and coming
  // back runs enter and shows the view once more.
  GameController::showFeatureView(FeatureViewPosType::MIDDLE);
}

void StadiumSetFormationState::exit(Stadium& /*s*/) { GameController::hideFeatureView(); }

void StadiumSetFormationState::update(Stadium& s, float /*deltaTime*/) {
  if (BackKey::pressed()) return toPause(s);
  MatchScreensHook& screens = MatchHooks::matchScreens();
  // Holds no value until a button is found. The branch without a click returns, so the variable is
  // not read unset. The buttons are asked in the order run, pass, kick, and the first one clicked
  // wins.
  OffensiveType chosen;
  if (screens.takeClick(MatchButton::FORMATION_RUN))
    chosen = OffensiveType::RUN;
  else if (screens.takeClick(MatchButton::FORMATION_PASS))
    chosen = OffensiveType::PASS;
  else if (screens.takeClick(MatchButton::FORMATION_KICK))
    chosen = OffensiveType::FIELD_GOAL;
  else
    return;
  // Stored before the change of state because the line-up reads it to pick the tips, the camera
  // state and the ball's tail.
  s.offensiveType = chosen;
  // The last snap left this flag true on its exit. Without clearing it here, entering the snap
  // state would be taken for a return from a pause and no new line-up would be built.
  StadiumSnapState::hasOnceDone = false;
  showBothTeams(s);
  screens.changeUI(MatchScreen::SNAP, ScreenChange::AT_ONCE);
  s.stateMachine.changeState(StadiumSnapState::getInstance());
}

void StadiumSetFormationState::onMessage(Stadium& s, const Telegram& telegram) {
  // The curtain covers the field: the last play's players leave it.
  if (telegram.message == MT::MSG_UI_CHANGE_HALF) hideBothTeams(s);
}

// ======================================================================== snap

void StadiumSnapState::enter(Stadium& s) {
  s.currentStateText = "State: Snap";
  // After a pause the flag is true, so the players' places, the gesture and hasSnapped stay as
  // they were when the pause began.
  if (!hasOnceDone) lineUp(s);
}

// A pause and the start of play both leave through here. What tells a new play from a return is
// that whoever starts a new play clears the flag before changing to this state.
void StadiumSnapState::exit(Stadium& /*s*/) { hasOnceDone = true; }

// Builds one down from scratch: clears the input left from the last one, picks the computer's
// formation, places both teams, then sets tips, camera and markers to suit the play. It needs both
// teams and the team in control, and gives up with a warning before changing anything if one is
// missing.
void StadiumSnapState::lineUp(Stadium& s) {
  if (!s.blueTeam || !s.redTeam || !s.currentCtrlTeam) return eng::Log::warning("a snap before the teams exist");
  hasSnapped = false;
  gesture.reset();
  const bool userBall = userHasBall(s);
  // Only for the computer's ball, as the user picks a formation with the arrows in update. It
  // comes before rebuildLineUp, which puts the teams into formation.
  if (!userBall) FormationController::setProperFormation(s, s.isTutorialRunning());
  MatchHooks::camera().reset();
  // An end shot may open after the end-of-down screen has gone (a fall seen a second late);
  // the next play is watched through the match camera all the same.
  MatchHooks::camera().closeEndCamera();
  rebuildLineUp(s);

  TipsHook& tips = MatchHooks::tips();
  const bool kick = s.offensiveType == OffensiveType::FIELD_GOAL;
  // Covers the user's own ball; the tips for the computer's ball wait for MSG_UI_CHANGE_EXIT. For
  // example, a field goal type in the EXTRA_POINT step gives TOP_KICK_EXTRA_POINT and
  // OP_FLICK_TO_KICK, while a run in the NORMAL step gives TOP_NEED_YARD and OP_TAP_TO_START.
  if (userBall && (s.gameStep == GameStep::EXTRA_POINT || s.gameStep == GameStep::NORMAL)) {
    if (s.gameStep == GameStep::EXTRA_POINT) {
      tips.showTip(kick ? TipType::TOP_KICK_EXTRA_POINT : TipType::TOP_PAT_ATTEMPT);
    } else {
      tips.showTip(TipType::TOP_NEED_YARD);
    }
    tips.showTip(kick ? TipType::OP_FLICK_TO_KICK : TipType::OP_TAP_TO_START);
    // The flag is cleared and saved as soon as the hint is shown, so the hint counts as given even
    // if the user leaves before kicking.
    if (kick && GameData::isFirstKick) {
      tips.playerHint(OperationHintType::FLICK);
      GameData::isFirstKick = false;
      GameData::saveIsFirstKick();
    }
  }

  CameraHook& camera = MatchHooks::camera();
  // Chosen after the camera reset above, which would otherwise come on top of this choice. Kicks
  // follow a player from the start; runs and passes begin with the full view and the user's flag.
  if (s.gameStep == GameStep::KICK_OFF || kick) {
    camera.setState(CameraState::FOLLOW_PLAYER);
  } else {
    camera.setState(CameraState::FULL_VIEW);
    MatchHooks::fieldMarkers().showUserFlag();
  }
  if (s.gameStep == GameStep::NORMAL) MatchHooks::fieldMarkers().showLine();
  // The prepare state starts the kick-off without setting offensiveType, so the type alone does
  // not prove a pass and the step is tested as well. The result is passed on when false too, which
  // takes off a tail left from an earlier down.
  const bool computerPasses = !userBall && s.offensiveType == OffensiveType::PASS && s.gameStep != GameStep::KICK_OFF;
  if (BallState* ball = BallState::get()) ball->setTail(computerPasses);
}

// Both teams are dereferenced without a check, so callers must know that they exist. The order
// matters: formation first, then the snap positions within it, and the players' updates are
// enabled last, when everyone has a place.
void StadiumSnapState::rebuildLineUp(Stadium& s) {
  s.redTeam->setFormation();
  s.blueTeam->setFormation();
  s.redTeam->snapPrepare();
  s.blueTeam->snapPrepare();
  s.redTeam->enablePlayersUpdate();
  s.blueTeam->enablePlayersUpdate();
}

// Only announces the snap. The state stays the same until MSG_START_GAME comes in, and in between
// hasSnapped keeps the arrows in update from changing the formation.
void StadiumSnapState::snap(Stadium& /*s*/) {
  hasSnapped = true;
  MatchHooks::tips().hideTips();
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, MT::MSG_SNAP);
}

// Decides what counts as the call for the snap. A user's kick outside the kick-off needs an upward
// flick; otherwise a press is enough, though with the user's ball in the NORMAL or EXTRA_POINT
// step it must also fall inside the screen's input area.
bool StadiumSnapState::snapTriggered(Stadium& s) {
  const bool userKicks = s.offensiveType == OffensiveType::FIELD_GOAL && userHasBall(s) && s.gameStep != GameStep::KICK_OFF;
  if (userKicks) {
    gesture.updateInput();
    if (!gesture.isType(GestureType::UP)) return false;
    MatchHooks::tips().stopHint(OperationHintType::FLICK);
    return true;
  }
  const std::optional<eng::Vec2> press = pointerPressed();
  if (!press) return false;
  const bool guarded = userHasBall(s) && (s.gameStep == GameStep::NORMAL || s.gameStep == GameStep::EXTRA_POINT);
  if (!guarded) return true;
  // Turned into a fraction of the screen so the test does not depend on resolution: x = 480 on a
  // screen 1920 wide becomes 0.25.
  const eng::Vec2 fraction{press->x / static_cast<float>(eng::Screen::width()),
                           press->y / static_cast<float>(eng::Screen::height())};
  return MatchHooks::matchScreens().isInputRect(fraction);
}

void StadiumSnapState::update(Stadium& s, float /*deltaTime*/) {
  // The lock holds back the back key and the snap, but not the formation arrows further down.
  if (!MatchHooks::tips().isLockInput()) {
    if (BackKey::pressed()) return toPause(s);
    if (snapTriggered(s)) snap(s);
  }
  // The formation can be changed only before the snap, with the user's ball and outside the
  // kick-off.
  if (hasSnapped || !userHasBall(s) || s.gameStep == GameStep::KICK_OFF) return;
  MatchScreensHook& screens = MatchHooks::matchScreens();
  const bool last = screens.takeClick(MatchButton::SNAP_CHANGE_LEFT);
  // The left arrow has priority: when it was clicked, the right one is not asked for in this
  // update.
  const bool next = !last && screens.takeClick(MatchButton::SNAP_CHANGE_RIGHT);
  if (!last && !next) return;
  if (last)
    FormationController::changeFormationToLast(s.offensiveType);
  else
    FormationController::changeFormationToNext(s.offensiveType);
  // Placing happens in the rebuild, so changing the formation alone would not move the players.
  // The user's flag is then shown again for the new line-up.
  rebuildLineUp(s);
  MatchHooks::fieldMarkers().showUserFlag();
}

void StadiumSnapState::onMessage(Stadium& s, const Telegram& telegram) {
  switch (telegram.message) {
    case MT::MSG_START_GAME: {
      s.redTeam->startGame();
      s.blueTeam->startGame();
      const bool userBall = userHasBall(s);
      const bool passStep = s.gameStep == GameStep::NORMAL || s.gameStep == GameStep::EXTRA_POINT;
      // A pass gets its own view depending on who throws. A run by the user's team matches neither
      // branch and keeps the camera state chosen in lineUp. Whatever is left, such as a computer's
      // run or a kick, follows a player.
      if (s.offensiveType == OffensiveType::PASS && passStep)
        MatchHooks::camera().setState(userBall ? CameraState::FOLLOW_PLAYER : CameraState::PASS_USER_DEFENSIVE_FULLVIEW);
      else if (!(s.offensiveType == OffensiveType::RUN && userBall))
        MatchHooks::camera().setState(CameraState::FOLLOW_PLAYER);
      MatchHooks::fieldMarkers().clearPaths();
      // At the kick-off the team in control is the one receiving, which is why the user having the
      // ball leads to the tip about receiving.
      if (s.gameStep == GameStep::KICK_OFF && userBall) MatchHooks::tips().showTip(TipType::IMG_RECEIVE_THE_KICK);
      MatchScreensHook& screens = MatchHooks::matchScreens();
      screens.changeUI(MatchScreen::PLAYING, ScreenChange::AT_ONCE);
      screens.enablePlayingButtons();
      s.stateMachine.changeState(StadiumGameOnState::getInstance());
      return;
    }
    case MT::MSG_UI_COUNT_DOWN_OVER:
      // A countdown that ends after the state has been left once, for instance by a pause, no
      // longer snaps; the user has to call for it.
      if (!hasOnceDone) snap(s);
      return;
    case MT::MSG_UI_CHANGE_HALF:
      if (hasOnceDone) return;
      MatchHooks::scoreBoard().updateTime(s.clock->getLeftTime());
      MatchHooks::scoreBoard().updateScore(true, 0);
      MatchHooks::scoreBoard().updateScore(false, 0);
      return;
    case MT::MSG_UI_CHANGE_EXIT: {
      if (hasOnceDone) return;
      TipsHook& tips = MatchHooks::tips();
      const bool kickOff = s.gameStep == GameStep::KICK_OFF;
      // False on the way in from the prepare screen or before the clock has started, so it
      // separates the opening of play from later downs.
      const bool afterPlay = !s.stateMachine.isPreState(StadiumPrepareState::getInstance()) && s.clock->hasStart();
      if (afterPlay && !kickOff) {
        // lineUp has already shown the tips for the user's ball in these steps.
        if (userHasBall(s)) return;
        if (s.gameStep == GameStep::NORMAL) tips.showTip(TipType::TOP_NEED_YARD);
        tips.showTip(TipType::OP_TAP_TO_START);
        return;
      }
      // A championship match opens with the countdown, whose end snaps the ball through
      // MSG_UI_COUNT_DOWN_OVER. Other openings, and later kick-offs, ask for a tap instead.
      if (!afterPlay && isChampionshipMode(GameController::gameMode)) {
        tips.showTip(TipType::IMG_COUNT_DOWN);
        return;
      }
      tips.showTip(userHasBall(s) ? TipType::OP_TAP_TO_START : TipType::OP_TAP_TO_KICKOFF);
      return;
    }
    default: return;
  }
}

// ======================================================================== game on

void StadiumGameOnState::enter(Stadium& s) { s.currentStateText = "State: Game On"; }

void StadiumGameOnState::update(Stadium& s, float deltaTime) {
  // The clock stands still during an extra-point try. It runs before the pause is looked at, so
  // the frame in which the user pauses is still counted.
  if (s.gameStep != GameStep::EXTRA_POINT) s.clock->update(deltaTime);
  MatchScreensHook& screens = MatchHooks::matchScreens();
  if (BackKey::pressed() || screens.takeClick(MatchButton::PLAYING_PAUSE)) return toPause(s);
  // A click while slow motion is already running uses up no further item. The button goes once the
  // last one has been spent.
  if (screens.takeClick(MatchButton::PLAYING_SLOW_MOTION) && !GameItem::isItemUsing(GameItem::Type::SLOW_MOTION)) {
    GameItem::useItem(GameItem::Type::SLOW_MOTION);
    if (!GameItem::hasItem(GameItem::Type::SLOW_MOTION)) screens.hideSlowMotionButton();
  }
}

void StadiumGameOnState::onMessage(Stadium& s, const Telegram& t) {
  switch (t.message) {
    case MT::MSG_RECEIVED_BALL:
      // Only a catch by the defence ends an extra-point try.
      if (s.gameStep != GameStep::EXTRA_POINT || !t.sender || t.sender->team == s.currentCtrlTeam) return;
      toEndDown(s);
      followPlayerSmoothly();
      return;
    case MT::MSG_TOUCH_DOWN:
      MatchHooks::sound().playSound(AudioName::TOUCHDOWN);
      return toEndDown(s);
    case MT::MSG_TACKLED:
      MatchHooks::sound().playSound(AudioName::BOOING);
      return toEndDown(s);
    case MT::MSG_BALL_OFF_GROUND:
    case MT::MSG_BALL_HOLDER_OUT_BOUNDRY:
      return toEndDown(s);
    // A goal differs from a missed one only by its sound; the screen, the state and the camera are
    // the same.
    case MT::MSG_GOAL:
      MatchHooks::sound().playSound(AudioName::BOOING);
      [[fallthrough]];
    case MT::MSG_NO_GOAL:
      toEndDown(s);
      followPlayerSmoothly();
      return;
    case MT::MSG_BALL_OUT_BOUNDRY:
      toEndDown(s);
      // Set after the change of state, in place of the smooth follow used for the other kicks.
      MatchHooks::camera().setState(CameraState::BALL_OUT_BOUNDRY_SMOOTH_STOP);
      return;
    default: return;
  }
}

// ======================================================================== end of down

void StadiumEndDownState::enter(Stadium& s) {
  s.currentStateText = "State: End Down";
  // One state object serves every down, so the wait and isReadyTouch both start over here. Left as
  // they were, the first press would skip the result of the new down.
  timeRegulator.reset();
  MatchHooks::scoreBoard().updateDown(s.downCount, yardsToGo(s));
  MatchHooks::fieldMarkers().hideBallHolderFlag();
  MatchHooks::fieldMarkers().hideUserFlag();
  isReadyTouch = false;
  if (isChampionshipMode(GameController::gameMode)) s.saveProgress(false);
  MatchHooks::matchScreens().setPlayingOperation(OperationType::NULL_TYPE);
  // The whistle marks the end of quarter 1 and of the game; the end of quarter 2 passes without it
  // here.
  const bool firstQuarterOver = s.clock->currenQuarter == 1 && s.clock->isQuarterOver();
  if (s.clock->isGameOver() || firstQuarterOver) MatchHooks::sound().playSound(AudioName::WHISTLING_2);
}

// The ball and the markers are cleared on leaving, so the finished play stays in view while this
// screen is up.
void StadiumEndDownState::exit(Stadium& /*s*/) {
  if (BallState* ball = BallState::get()) ball->reset();
  MatchHooks::fieldMarkers().reset();
}

void StadiumEndDownState::update(Stadium& s, float deltaTime) {
  MatchScreensHook& screens = MatchHooks::matchScreens();
  // Presses are ignored for the first 2 seconds. This block then passes once per down, and game
  // over or half time follows from it by itself, without a press.
  if (!isReadyTouch) {
    if (!timeRegulator.isReady(deltaTime)) return;
    isReadyTouch = true;
    // The try after a touchdown is played even when the clock has run out.
    if (s.gameStep != GameStep::EXTRA_POINT) {
      if (s.clock->isGameOver()) {
        screens.changeUI(MatchScreen::GAME_OVER, ScreenChange::FADE);
        return s.stateMachine.changeState(StadiumGameOverState::getInstance());
      }
      if (s.clock->isHalfOver()) {
        screens.changeUI(MatchScreen::HALFTIME, ScreenChange::FADE);
        return s.stateMachine.changeState(StadiumHalftimeState::getInstance());
      }
    }
  }
  if (pointerPressed() || BackKey::pressed()) nextPlay(s);
}

void StadiumEndDownState::nextPlay(Stadium& s) {
  MatchHooks::tips().hideTips();
  // Reached when a quarter ended without ending a half or the game, or when a try is due. With a
  // touchdown as quarter 1 runs out, the try comes first and the new quarter waits for a later
  // call.
  if (s.gameStep != GameStep::EXTRA_POINT && s.clock->isQuarterOver()) s.clock->startQuarter();
  MatchScreensHook& screens = MatchHooks::matchScreens();
  if (userHasBall(s) && s.gameStep != GameStep::KICK_OFF) {
    screens.changeUI(MatchScreen::SET_FORMATION, ScreenChange::FADE);
    return s.stateMachine.changeState(StadiumSetFormationState::getInstance());
  }
  // Also taken by the user's team at a kick-off, since there is no formation to choose then.
  if (s.currentCtrlTeam) s.offensiveType = s.currentCtrlTeam->decisionOffensiveType();
  StadiumSnapState::hasOnceDone = false;
  screens.changeUI(MatchScreen::SNAP, ScreenChange::FADE);
  s.stateMachine.changeState(StadiumSnapState::getInstance());
}

}  // namespace game
