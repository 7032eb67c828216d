/*
 * Runs the lesson as a chain of steps, each of which shows its text, waits for a tap, key, tilt,
 * gesture or telegram, and then names the step that follows. Where the screen changes, the new
 * state is set before the curtain is asked for, so that the curtain's messages reach the new step
 * and not the old one. Steps that follow on without a curtain bring their panel or buttons up in
 * enter instead. Progress is kept on the tutorial and cleared on entry, and the three moves share
 * helpers for offering buttons and waiting the move out.
 */
#include "game/tutorial/TutorialStates.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "game/control/SteeringTilt.h"
#include "game/core/Telegram.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/Player.h"
#include "game/players/roles/QBRole.h"
#include "game/presentation/CameraController.h"
#include "game/team/Team.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialScenes.h"
#include "game/tutorial/TutorialTexts.h"
#include "game/ui/MyButton.h"

namespace game {

namespace {

using MT = MessageType;
namespace Texts = TutorialTexts;
namespace Desktop = TutorialTexts::Desktop;

bool isMessage(const Telegram& t, MT type) { return t.message == type; }

// Every step begins with nothing seen yet.
void beginStep(Tutorial& t) {
  // isActionOver lives outside the step record, so it has to be cleared by itself.
  t.step = {};
  t.isActionOver = false;
}

// Most steps slide the panel in once the curtain has fallen.
void panelInOnExit(Tutorial& t, const Telegram& telegram) {
  // Other messages fall through, so a step can hand over every telegram it gets. isPanelIn goes up
  // when the slide starts, not when it ends; a step that needs the panel at rest also asks the
  // animation.
  if (!isMessage(telegram, MT::MSG_UI_CHANGE_EXIT)) return;
  t.panelIn();
  t.step.isPanelIn = true;
}

// A tap made while the curtain is still moving is ignored, so it can't skip a text that has not
// been shown yet.
bool tapAfterPanelIn(const Tutorial& t) { return t.step.isPanelIn && t.isTap(); }

// A tap on the panel: the curtain comes down on the next step.
void tapOn(Tutorial& t, State<Tutorial>* next) {
  // The state changes first: the curtain's midpoint and exit must find the next step in place, or
  // its scene and panel would never come.
  t.stateMachine.changeState(next);
  t.changeToItself();
  t.panelOut();
}

// The two buttons of a move lesson, their keys and the commands they give.
struct MoveLesson {
  // Either button may be null; runMoveLesson checks before it reads a click.
  MyButton* left;
  MyButton* right;
  eng::Key leftKey;
  eng::Key rightKey;
  // These point into the tutorial's own commands, so a write here is seen there. The struct is
  // built anew for each call and not kept.
  bool* leftCommand;
  bool* rightCommand;
};

// Everything goes off before the listed buttons go on, so a step need not know what the one before
// it had offered.
void offerOnly(Tutorial& t, std::initializer_list<MyButton*> offered) {
  t.setAllButtonsOff();
  for (MyButton* b : offered) t.setButtonOn(b, true);
}

// No curtain falls between one move and the next, so the text is changed now and the panel called
// in directly, without waiting for an exit message.
void startMoveLesson(Tutorial& t, const MoveLesson& lesson, std::string_view highlight, std::string_view text,
                     std::string_view desktop) {
  beginStep(t);
  t.timeRegulator.setTimePeriod(Tutorial::TIME_REGULATOR_PERIOD);
  t.timeRegulator.reset();
  t.playHighlight(highlight);
  offerOnly(t, {lesson.left, lesson.right});
  t.setInfoNow(text, desktop);
  t.panelIn();
}

// The move is asked for once, then the lesson waits a second for it to play out. A button
// gives the user's player the command; a key moves him by itself, as it does in a match.
void runMoveLesson(Tutorial& t, const MoveLesson& lesson, std::string_view highlight, State<Tutorial>* next,
                   float deltaTime) {
  // Second half of the lesson: the move has been made and only the wait is left. The regulator is
  // asked nowhere else in this function.
  if (t.isActionOver) {
    if (t.timeRegulator.isReady(deltaTime)) t.stateMachine.changeState(next);
    return;
  }
  // takeClick gives the same answer for a button and a key, so the button's own flag is read
  // beforehand to tell the two apart afterwards.
  const bool leftClick = lesson.left && lesson.left->isClick;
  const bool rightClick = lesson.right && lesson.right->isClick;
  const bool left = t.takeClick(lesson.left, lesson.leftKey);
  // Left wins when both arrive in one frame; the right side is then not even asked.
  const bool right = !left && t.takeClick(lesson.right, lesson.rightKey);
  if (!left && !right) return;
  if (left && leftClick) *lesson.leftCommand = true;
  if (right && rightClick) *lesson.rightCommand = true;
  t.setButtonOn(lesson.left, false);
  t.setButtonOn(lesson.right, false);
  t.stopHighlight(highlight);
  t.panelOut();
  t.isActionOver = true;
  // Started afresh here so that the wait counts from the move, not from the moment the lesson
  // opened.
  t.timeRegulator.reset();
}

// The values go in by position. Left and right have the same types, so a swapped pair would still
// compile and give the wrong command.
MoveLesson spinLesson(Tutorial& t) {
  TutorialUserCommands& c = t.commands();
  return {t.btSpinLeft.get(), t.btSpinRight.get(), Texts::KEY_SPIN_LEFT, Texts::KEY_SPIN_RIGHT, &c.isSpinLeft, &c.isSpinRight};
}

MoveLesson jukeLesson(Tutorial& t) {
  TutorialUserCommands& c = t.commands();
  return {t.btJukeLeft.get(), t.btJukeRight.get(), Texts::KEY_JUKE_LEFT, Texts::KEY_JUKE_RIGHT, &c.isJukeLeft, &c.isJukeRight};
}

Stadium* stadium() { return Tutorial::stadium(); }

}  // namespace

// Finds the name by comparing addresses, which works because each step is the one object of its
// class. A new step needs a row here, or its name comes back empty, as GlobalTutorialState's does.
std::string_view tutorialStepName(const State<Tutorial>* step) {
  struct Named {
    const State<Tutorial>* step;
    std::string_view name;
  };
  const Named steps[] = {
      {TutorialWelcomeState::getInstance(), "Welcome"},
      {TutorialSnapState::getInstance(), "Snap"},
      {TutorialRunState::getInstance(), "Run"},
      {TutorialRunSteerState::getInstance(), "RunSteer"},
      {TutorialActionState::getInstance(), "Action"},
      {TutorialActionSpinState::getInstance(), "ActionSpin"},
      {TutorialActionJukeState::getInstance(), "ActionJuke"},
      {TutorialActionSpeedUpState::getInstance(), "ActionSpeedUp"},
      {TutorialPassState::getInstance(), "Pass"},
      {TutorialPassGreatState::getInstance(), "PassGreat"},
      {TutorialKickState::getInstance(), "Kick"},
      {TutorialKickGoodState::getInstance(), "KickGood"},
      {TutorialNoPuntState::getInstance(), "NoPunt"},
      {TutorialTacklePrepareState::getInstance(), "TacklePrepare"},
      {TutorialTackleState::getInstance(), "Tackle"},
      {TutorialEndState::getInstance(), "End"},
      {TutorialDestoryState::getInstance(), "Destory"},
  };
  for (const Named& n : steps)
    if (n.step == step) return n.name;
  return {};
}

// ======================================================================== welcome

void TutorialWelcomeState::enter(Tutorial& t) {
  beginStep(t);
  t.setShowOperation(false);
  t.setInfo(Texts::WELCOME, Desktop::CLICK);
}

void TutorialWelcomeState::update(Tutorial& t, float /*deltaTime*/) {
  if (tapAfterPanelIn(t)) tapOn(t, TutorialSnapState::getInstance());
}

void TutorialWelcomeState::onMessage(Tutorial& t, const Telegram& telegram) { panelInOnExit(t, telegram); }

// ======================================================================== snap

void TutorialSnapState::enter(Tutorial& t) {
  beginStep(t);
  t.setInfo(Texts::SNAP, Desktop::SNAP);
}

void TutorialSnapState::update(Tutorial& t, float /*deltaTime*/) {
  // hasActed lets the snap go out once; further taps do nothing while the play runs and the step
  // waits for the running back to get the ball.
  if (t.step.hasActed || !tapAfterPanelIn(t)) return;
  t.step.hasActed = true;
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, MT::MSG_SNAP);
  t.panelOut();
  MatchHooks::fieldMarkers().clearPaths();
}

void TutorialSnapState::onMessage(Tutorial& t, const Telegram& telegram) {
  if (isMessage(telegram, MT::MSG_UI_CHANGE_HALF)) TutorialScenes::setUpSnap(t);
  panelInOnExit(t, telegram);
  // A ball received before the user's tap does not count, so the lesson can't run ahead of him.
  if (isMessage(telegram, MT::MSG_RB_RECEIVED_BALL) && t.step.hasActed) {
    t.stateMachine.changeState(TutorialRunState::getInstance());
    t.changeToItself();
  }
}

// ======================================================================== run

void TutorialRunState::enter(Tutorial& t) {
  beginStep(t);
  t.setShowOperation(true);
  t.setAllButtonsOff();
  t.setInfo(Texts::RUN, Desktop::STEER);
}

void TutorialRunState::update(Tutorial& t, float /*deltaTime*/) {
  // The steering step follows without a curtain and keeps this panel and its text on screen, so
  // the slide has to finish first.
  if (t.step.isPanelIn && !t.isPanelAnimating()) t.stateMachine.changeState(TutorialRunSteerState::getInstance());
}

void TutorialRunState::onMessage(Tutorial& t, const Telegram& telegram) {
  if (isMessage(telegram, MT::MSG_UI_CHANGE_HALF)) {
    // The user runs alone: everyone else leaves the field.
    if (Stadium* s = stadium()) {
      Player* user = t.playerUser.get();
      for (Team* team : {s->redTeam, s->blueTeam})
        if (team)
          for (Player* p : team->players)
            if (p && p != user) p->hidePlayer();
      if (user) user->changeRole(RoleType::USER);
    }
  }
  panelInOnExit(t, telegram);
}

// ======================================================================== steering

void TutorialRunSteerState::enter(Tutorial& t) {
  beginStep(t);
  // The two tilt flags are not part of the step record, so beginStep leaves them alone and they
  // are cleared here.
  t.isTiltLeft = false;
  t.isTiltRight = false;
  t.timeRegulator.setTimePeriod(STEER_DONE_DELAY);
  t.timeRegulator.reset();
  t.showPhone(true);
  if (eng::Animation* phone = t.animPhone.get()) phone->play(Tutorial::strAnimTiltLeftRight);
}

void TutorialRunSteerState::exit(Tutorial& t) { t.showPhone(false); }

void TutorialRunSteerState::update(Tutorial& t, float deltaTime) {
  // The accelerometer's sideways reading, or the steering keys standing in for it.
  const float reading = -steeringTiltSample();
  // The sample's sign is turned round above: -0.2 reads as 0.2 and counts as left, 0.2 reads as
  // -0.2 and counts as right, and 0.1 either way is under the threshold. Each flag stays up once
  // set, so the two tilts may come in either order.
  if (reading > TILT_THRESHOLD) t.isTiltLeft = true;
  if (reading < -TILT_THRESHOLD) t.isTiltRight = true;
  if (!t.isTiltLeft || !t.isTiltRight) return;
  // The regulator is given time only once both tilts have been seen, so the half second runs from
  // the second one.
  if (!t.timeRegulator.isReady(deltaTime)) return;
  t.stateMachine.changeState(TutorialActionState::getInstance());
  t.changeToItself();
  t.panelOut();
}

// ======================================================================== the moves

void TutorialActionState::onMessage(Tutorial& t, const Telegram& telegram) {
  // A step that only waits behind the curtain. The spin lesson slides its panel in on entry, so it
  // must not begin until the curtain has gone.
  if (isMessage(telegram, MT::MSG_UI_CHANGE_EXIT)) t.stateMachine.changeState(TutorialActionSpinState::getInstance());
}

void TutorialActionSpinState::enter(Tutorial& t) {
  startMoveLesson(t, spinLesson(t), Tutorial::strAnimSpin, Texts::SPIN, Desktop::SPIN);
}

void TutorialActionSpinState::exit(Tutorial& t) { t.isActionOver = false; }

void TutorialActionSpinState::update(Tutorial& t, float deltaTime) {
  runMoveLesson(t, spinLesson(t), Tutorial::strAnimSpin, TutorialActionJukeState::getInstance(), deltaTime);
}

void TutorialActionJukeState::enter(Tutorial& t) {
  startMoveLesson(t, jukeLesson(t), Tutorial::strAnimJuke, Texts::JUKE, Desktop::JUKE);
}

void TutorialActionJukeState::exit(Tutorial& t) { t.isActionOver = false; }

void TutorialActionJukeState::update(Tutorial& t, float deltaTime) {
  runMoveLesson(t, jukeLesson(t), Tutorial::strAnimJuke, TutorialActionSpeedUpState::getInstance(), deltaTime);
}

void TutorialActionSpeedUpState::enter(Tutorial& t) {
  beginStep(t);
  t.timeRegulator.setTimePeriod(Tutorial::TIME_REGULATOR_PERIOD);
  t.timeRegulator.reset();
  t.playHighlight(Tutorial::strAnimSpeedUp);
  offerOnly(t, {t.btSpeedUp.get()});
  t.setInfoNow(Texts::SPEED_UP, Desktop::SPEED_UP);
  t.panelIn();
}

// Drops the sprint command on every way out of the step, so the burst can't carry over into the
// pass.
void TutorialActionSpeedUpState::exit(Tutorial& t) {
  t.isActionOver = false;
  t.commands().isSpeedUp = false;
}

void TutorialActionSpeedUpState::update(Tutorial& t, float deltaTime) {
  MyButton* sprint = t.btSpeedUp.get();
  // Works through three stages over several frames: wait for the press, let the burst run for one
  // regulator period, then change to the pass on a later update.
  if (!t.step.hasActed) {
    // A press as short as one frame still gives the whole burst.
    const bool held = sprint && sprint->state == ButtonState::Actived;
    // The key counts only where there is no touch screen.
    const bool key = !eng::Input::touchSupported() && eng::Input::getKey(Texts::KEY_SPEED_UP);
    if (!held && !key) return;
    t.step.hasActed = true;
    // Letting go early changes nothing: the command stays up until the period is over.
    t.commands().isSpeedUp = true;
    t.stopHighlight(Tutorial::strAnimSpeedUp);
    t.timeRegulator.reset();
    return;
  }
  if (!t.isActionOver) {
    if (!t.timeRegulator.isReady(deltaTime)) return;
    t.commands().isSpeedUp = false;
    t.setButtonOn(sprint, false);
    t.isActionOver = true;
    return;
  }
  // Set before the curtain is asked for, because setUpPass does not choose the play type itself.
  if (Stadium* s = stadium()) s->offensiveType = OffensiveType::PASS;
  t.stateMachine.changeState(TutorialPassState::getInstance());
  t.changeToItself();
  t.panelOut();
}

// ======================================================================== pass

void TutorialPassState::enter(Tutorial& t) {
  beginStep(t);
  t.setAllButtonsOff();
  t.setInfo(Texts::PASS, Desktop::FLICK);
}

// This step has no update of its own; the curtain, the throw and the catch move it along.
void TutorialPassState::onMessage(Tutorial& t, const Telegram& telegram) {
  switch (telegram.message) {
    case MT::MSG_UI_CHANGE_HALF: TutorialScenes::setUpPass(t); break;
    case MT::MSG_UI_CHANGE_EXIT:
      panelInOnExit(t, telegram);
      t.showFinger(true);
      if (eng::Animation* finger = t.animFinger.get()) finger->play(Tutorial::strAnimFlick);
      // The receiver and his marker were set running by setUpPass. They are held still here until
      // the ball is thrown, so the user can take his time.
      for (Player* p : {t.playerReciver.get(), t.playerManMark.get()})
        if (p) Tutorial::freezePlayer(*p);
      break;
    case MT::MSG_PASS_BALL: {
      // Only the first throw counts; a repeat would unfreeze the players and change the receiver's
      // role again.
      if (t.step.hasActed) break;
      t.step.hasActed = true;
      t.panelOut();
      t.showFinger(false);
      for (Player* p : {t.playerReciver.get(), t.playerManMark.get()})
        if (p) Tutorial::unfreezePlayer(*p, p->maxSpeed);
      if (Player* receiver = t.playerReciver.get()) receiver->changeRole(RoleType::RECEIVE);
      // setUpPass allowed passing for this one throw, and it is taken back as soon as the ball is
      // away.
      if (Stadium* s = stadium(); s && s->blueTeam) s->blueTeam->canPass = false;
      break;
    }
    case MT::MSG_RECEIVED_BALL:
      // Ignores a ball received before the throw, so only the catch that follows it earns the
      // praise.
      if (!t.step.hasActed) break;
      t.freezeAllInIdle();
      t.stateMachine.changeState(TutorialPassGreatState::getInstance());
      t.changeToItselfAtOnce();
      break;
    default: break;
  }
}

void TutorialPassGreatState::enter(Tutorial& t) {
  beginStep(t);
  t.setInfo(Texts::PASS_GREAT, Desktop::CLICK);
}

void TutorialPassGreatState::update(Tutorial& t, float /*deltaTime*/) {
  if (!tapAfterPanelIn(t)) return;
  if (Stadium* s = stadium()) s->offensiveType = OffensiveType::FIELD_GOAL;
  tapOn(t, TutorialKickState::getInstance());
}

void TutorialPassGreatState::onMessage(Tutorial& t, const Telegram& telegram) { panelInOnExit(t, telegram); }

// ======================================================================== kick

void TutorialKickState::enter(Tutorial& t) {
  beginStep(t);
  t.setShowOperation(false);
  t.setInfo(Texts::KICK, Desktop::FLICK);
  // The gesture belongs to the snap state and outlives this step, so a stroke left in it from
  // earlier must not count as the kick.
  StadiumSnapState::getInstance()->gesture.reset();
}

void TutorialKickState::update(Tutorial& t, float /*deltaTime*/) {
  if (!t.step.isPanelIn || t.step.hasActed) return;
  const eng::Animation* info = t.animInfo.get();
  // Input is not read while the panel slides in, so a flick counts only once the text has come to
  // rest.
  if (info && info->isPlaying(Tutorial::strInfoAnimIn)) return;
  Gesture& gesture = StadiumSnapState::getInstance()->gesture;
  gesture.updateInput();
  // Any other gesture leaves the step waiting, and the user can try again.
  if (!gesture.isType(GestureType::UP)) return;
  t.step.hasActed = true;
  t.panelOut();
  t.showFinger(false);
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, MT::MSG_SNAP);
}

void TutorialKickState::onMessage(Tutorial& t, const Telegram& telegram) {
  switch (telegram.message) {
    case MT::MSG_UI_CHANGE_HALF: TutorialScenes::setUpKick(t); break;
    case MT::MSG_UI_CHANGE_EXIT:
      panelInOnExit(t, telegram);
      t.showFinger(true);
      if (eng::Animation* finger = t.animFinger.get()) finger->play(Tutorial::strAnimFlick);
      break;
    case MT::MSG_GOAL:
      // Only a goal after the user's own flick ends the lesson.
      if (!t.step.hasActed) break;
      // The camera holds the kick's last picture behind the panel.
      if (CameraController* camera = CameraController::instance) camera->isUpdate = false;
      t.stateMachine.changeState(TutorialKickGoodState::getInstance());
      t.changeToItselfAtOnce();
      break;
    default: break;
  }
}

void TutorialKickGoodState::enter(Tutorial& t) {
  beginStep(t);
  t.setInfo(Texts::KICK_GOOD, Desktop::CLICK);
}

void TutorialKickGoodState::update(Tutorial& t, float /*deltaTime*/) {
  if (tapAfterPanelIn(t)) tapOn(t, TutorialNoPuntState::getInstance());
}

void TutorialKickGoodState::onMessage(Tutorial& t, const Telegram& telegram) { panelInOnExit(t, telegram); }

// ======================================================================== no punting

void TutorialNoPuntState::enter(Tutorial& t) {
  beginStep(t);
  t.setInfo(Texts::NO_PUNT, Desktop::CLICK);
}

void TutorialNoPuntState::update(Tutorial& t, float /*deltaTime*/) {
  if (!tapAfterPanelIn(t)) return;
  // Raised before the change of step, so the flag is already up when setUpTackle runs at the
  // curtain's midpoint.
  t.commands().isTackleTutorial = true;
  tapOn(t, TutorialTacklePrepareState::getInstance());
}

void TutorialNoPuntState::onMessage(Tutorial& t, const Telegram& telegram) { panelInOnExit(t, telegram); }

// ======================================================================== tackle

void TutorialTacklePrepareState::enter(Tutorial& t) {
  beginStep(t);
  t.setShowOperation(true);
  t.setAllButtonsOff();
  t.setInfo(Texts::TACKLE, Desktop::TACKLE);
}

void TutorialTacklePrepareState::update(Tutorial& t, float /*deltaTime*/) {
  const Player* user = t.playerUser.get();
  const Player* qb = t.playerQB.get();
  // playerQB is filled in by setUpTackle at the midpoint, so until then there may be nobody to
  // measure to.
  if (!t.step.isPanelIn || !user || !qb) return;
  const eng::Vec3 d = qb->transform().position() - user->transform().position();
  // Measured along the ground, with height left out. The two start 40 metres apart; at 1 metre
  // sideways and 3.5 ahead the distance is about 3.6, under the limit of 4, and the tackle begins.
  // No curtain falls, so both stay where they are.
  if (std::hypot(d.x, d.z) < TACKLE_DISTANCE) t.stateMachine.changeState(TutorialTackleState::getInstance());
}

void TutorialTacklePrepareState::onMessage(Tutorial& t, const Telegram& telegram) {
  if (isMessage(telegram, MT::MSG_UI_CHANGE_HALF)) TutorialScenes::setUpTackle(t);
  panelInOnExit(t, telegram);
}

void TutorialTackleState::enter(Tutorial& t) {
  beginStep(t);
  offerOnly(t, {t.btTackle.get()});
  t.playHighlight(Tutorial::strAnimTackle);
  t.panelOut();
  // Both stop on the spot, so the gap can't close while the user looks for the button.
  for (Player* p : {t.playerUser.get(), t.playerQB.get()})
    if (p) Tutorial::freezePlayer(*p);
}

void TutorialTackleState::update(Tutorial& t, float deltaTime) {
  Player* user = t.playerUser.get();
  Player* qb = t.playerQB.get();
  if (!t.step.hasActed) {
    if (!t.takeClick(t.btTackle.get(), Texts::KEY_TACKLE)) return;
    t.step.hasActed = true;
    // Unlike the spin and the juke, the dive is given as a command whether it came from the button
    // or the key.
    t.commands().isTackle = true;
    for (Player* p : {user, qb})
      if (p) Tutorial::unfreezePlayer(*p, UNFREEZE_SPEED);
    t.stopHighlight(Tutorial::strAnimTackle);
    t.setButtonOn(t.btTackle.get(), false);
    return;
  }
  // Counts from the frame after the press. At 0.05 seconds a frame the fall comes at about the
  // fourth frame and the end at about the fortieth.
  t.step.sinceAction += deltaTime;
  if (!t.step.hasTripped && t.step.sinceAction >= TRIP_DELAY) {
    // Set before the role is looked up, so the fall is tried once only. A quarterback whose
    // current role is not a QBRole is left as he is.
    t.step.hasTripped = true;
    // The dive brings him down even where it would have missed.
    if (auto* role = qb ? dynamic_cast<QBRole*>(qb->currentRole.get()) : nullptr; role && user) role->forceTrip(*user);
  }
  if (t.step.sinceAction < END_DELAY) return;
  t.setShowOperation(false);
  MatchHooks::fieldMarkers().hideBallHolderFlag();
  // The panel already went out on entry, so only the curtain is asked for here.
  t.stateMachine.changeState(TutorialEndState::getInstance());
  t.changeToItself();
}

// ======================================================================== the end

void TutorialEndState::enter(Tutorial& t) {
  beginStep(t);
  t.setInfo(Texts::END, Desktop::CLICK);
}

void TutorialEndState::update(Tutorial& t, float /*deltaTime*/) {
  if (!tapAfterPanelIn(t)) return;
  // The last step has to be in place before the fade starts, since it is the one that answers the
  // fade's midpoint.
  t.stateMachine.changeState(TutorialDestoryState::getInstance());
  t.fadeToMatchStart();
  t.panelOut();
}

void TutorialEndState::onMessage(Tutorial& t, const Telegram& telegram) { panelInOnExit(t, telegram); }

void TutorialDestoryState::onMessage(Tutorial& t, const Telegram& telegram) {
  // The hand-over waits for the midpoint, when the screen is covered and the change to the match
  // can't be seen.
  if (isMessage(telegram, MT::MSG_UI_CHANGE_HALF)) t.handOver();
}

}  // namespace game
