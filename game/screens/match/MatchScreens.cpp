/*
 * Translates the match states' screen and button enums into screen objects and forwards each
 * request to UIController or to the screen concerned. Small screens are referenced directly; the
 * coin toss, prepare and game-over screens sit behind creators, so their typed pointers are looked
 * up on each call and may be null. Both hooks are registered between onCreate and onDestroy.
 * Clicks and presses are flags on the buttons, and reading one through a take method clears it.
 */
#include "game/screens/match/MatchScreens.h"

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/screens/match/UIEndDown.h"
#include "game/screens/match/UIGameOver.h"
#include "game/screens/match/UIGuessCoin.h"
#include "game/screens/match/UIHalftime.h"
#include "game/screens/match/UIPause.h"
#include "game/screens/match/UIPlaying.h"
#include "game/screens/match/UIPrepare.h"
#include "game/screens/match/UISetFormation.h"
#include "game/screens/match/UISnap.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScreenCreator.h"

namespace game {

namespace {

// A null reference, a creator of another type, a screen not made yet and a made screen that is not
// a T all end in null, so callers need one check. The lookup is repeated each time instead of
// being cached, since the made screen can change while its creator stays.
template <typename T>
T* madeBy(const eng::Ref<UIBase>& creator) {
  const auto* c = dynamic_cast<const UIScreenCreator*>(creator.get());
  return c ? dynamic_cast<T*>(c->screen()) : nullptr;
}

UIChangeType changeTypeOf(ScreenChange change) { return change == ScreenChange::AT_ONCE ? UIChangeType::NULL_TYPE : UIChangeType::FADE; }

// Clearing the flag makes one click count once: a second read before the next click returns false.
bool take(MyButton* b) {
  if (!b || !b->isClick) return false;
  b->isClick = false;
  return true;
}

}  // namespace

void MatchScreens::onCreate() {
  MonoInstance<MatchScreens>::onCreate();
  // An object that is not the registered instance must not register hooks, or the match states
  // would be sent to the wrong set of screens.
  if (!isRegisteredInstance()) return;
  hook_.emplace(*this);
  playingHook_.emplace(*this);
}

void MatchScreens::onDestroy() {
  // The hooks go first, in reverse order of creation, so that neither still points here once the
  // base class has let go of the instance.
  playingHook_.reset();
  hook_.reset();
  MonoInstance<MatchScreens>::onDestroy();
}

// For the coin toss, prepare and game over this is the creator, not the screen it made.
// UIController is handed these same pointers, which is what lets currentScreen compare them with
// currentUI.
UIBase* MatchScreens::screenOf(MatchScreen screen) const {
  switch (screen) {
    case MatchScreen::GUESS_COIN: return uiGuessCoin.get();
    case MatchScreen::PREPARE: return uiPrepare.get();
    case MatchScreen::SET_FORMATION: return uiSetFormation.get();
    case MatchScreen::SNAP: return uiSnap.get();
    case MatchScreen::PLAYING: return uiPlaying.get();
    case MatchScreen::END_DOWN: return uiEndDown.get();
    case MatchScreen::PAUSE: return uiPause.get();
    case MatchScreen::HALFTIME: return uiHalftime.get();
    case MatchScreen::GAME_OVER: return uiGameOver.get();
    case MatchScreen::NONE: break;
  }
  return nullptr;
}

UIGuessCoin* MatchScreens::guessCoin() const { return madeBy<UIGuessCoin>(uiGuessCoin); }
UIPrepare* MatchScreens::prepare() const { return madeBy<UIPrepare>(uiPrepare); }
UIGameOver* MatchScreens::gameOver() const { return madeBy<UIGameOver>(uiGameOver); }

// A null result covers both a screen that is missing or not made and a button reference left
// unset. Whether the button is visible or enabled is not looked at here; buttonRect checks that
// itself.
MyButton* MatchScreens::buttonOf(MatchButton button) const {
  using B = MatchButton;
  const UIGuessCoin* coin = guessCoin();
  const UIGameOver* over = gameOver();
  switch (button) {
    case B::COIN_HELMET: return coin ? coin->btHelmet.get() : nullptr;
    case B::COIN_FOOTBALL: return coin ? coin->btFootball.get() : nullptr;
    case B::COIN_KICK: return coin ? coin->btKick.get() : nullptr;
    case B::COIN_RECEIVE: return coin ? coin->btReceive.get() : nullptr;
    case B::COIN_NEXT: return coin ? coin->btNext.get() : nullptr;
    case B::PREPARE_PLAY:
      if (const UIPrepare* p = prepare()) return p->btPlay.get();
      return nullptr;
    case B::FORMATION_RUN: return uiSetFormation ? uiSetFormation->btRun.get() : nullptr;
    case B::FORMATION_PASS: return uiSetFormation ? uiSetFormation->btPass.get() : nullptr;
    case B::FORMATION_KICK: return uiSetFormation ? uiSetFormation->btKick.get() : nullptr;
    case B::SNAP_CHANGE_LEFT: return uiSnap ? uiSnap->btChangeLeft.get() : nullptr;
    case B::SNAP_CHANGE_RIGHT: return uiSnap ? uiSnap->btChangeRight.get() : nullptr;
    case B::PLAYING_PAUSE: return uiPlaying ? uiPlaying->btPause.get() : nullptr;
    case B::PLAYING_SLOW_MOTION: return uiPlaying ? uiPlaying->btSlowMotion.get() : nullptr;
    case B::PAUSE_RESUME: return uiPause ? uiPause->btResume.get() : nullptr;
    case B::PAUSE_RESTART: return uiPause ? uiPause->btRestart.get() : nullptr;
    case B::PAUSE_MENU: return uiPause ? uiPause->btMenu.get() : nullptr;
    case B::HALFTIME_RESUME: return uiHalftime ? uiHalftime->btResume.get() : nullptr;
    case B::GAME_OVER_RESTART: return over ? over->btRestart.get() : nullptr;
    case B::GAME_OVER_MENU: return over ? over->btMenu.get() : nullptr;
    case B::GAME_OVER_NEXT: return over ? over->btNext.get() : nullptr;
    case B::GAME_OVER_OK: return over ? over->btOk.get() : nullptr;
  }
  return nullptr;
}

void MatchScreens::initUI(MatchScreen screen) {
  // Without a UIController the request is dropped.
  if (UIController* ui = UIController::instance) ui->initUI(screenOf(screen), UIChangeType::FADE);
}

void MatchScreens::changeUI(MatchScreen screen, ScreenChange change) {
  if (UIController* ui = UIController::instance) ui->changeUI(screenOf(screen), changeTypeOf(change));
}

void MatchScreens::backToPreUI() {
  if (UIController* ui = UIController::instance) ui->backToPreUI();
}

MatchScreen MatchScreens::currentScreen() const {
  const UIController* ui = UIController::instance;
  const UIBase* current = ui ? ui->currentUI.get() : nullptr;
  if (!current) return MatchScreen::NONE;
  // Finds the enum value by comparing pointers. The current pointer is known not to be null here,
  // so a screen reference left unset cannot match by accident. The store has no case in screenOf,
  // so it reads as NONE while it is up.
  for (int i = 0; i < MATCH_SCREEN_COUNT; ++i)
    if (screenOf(static_cast<MatchScreen>(i)) == current) return static_cast<MatchScreen>(i);
  return MatchScreen::NONE;
}

bool MatchScreens::isShowing(MatchScreen screen) const {
  const UIBase* s = screenOf(screen);
  return s && s->isShowing();
}

bool MatchScreens::takeClick(MatchButton button) {
  // The coin toss, the prepare screen and half time answer through the match controller's
  // fields; the dialog's OK is the game-over screen's own.
  return take(buttonOf(button));
}

std::optional<eng::Rect> MatchScreens::buttonRect(MatchButton button) const {
  const MyButton* b = buttonOf(button);
  // A rectangle is given just for a button that could answer a tap now; hidden, disabled and
  // input-ignoring ones give nothing, so the autopilot does not aim at them.
  if (!b || !b->object().activeInHierarchy() || b->state == ButtonState::Disable || b->isIgnoreInput) return std::nullopt;
  const eng::ScreenPicture* p = b->picture();
  if (!p) return std::nullopt;
  return p->screenRect().normalized();
}

bool MatchScreens::takeTouchContinue() {
  UIPrepare* p = prepare();
  if (!p || !p->isTouchContinue) return false;
  p->isTouchContinue = false;
  return true;
}

// With no snap screen set, every point counts as input.
bool MatchScreens::isInputRect(const eng::Vec2& fraction) const { return !uiSnap || uiSnap->isInputRect(fraction); }

void MatchScreens::resetCoinToss() { UIGuessCoin::reset(); }

void MatchScreens::setPlayingOperation(OperationType type) {
  if (UIPlaying* p = uiPlaying.get()) p->changeOperation(type);
}

void MatchScreens::enablePlayingButtons() {
  if (UIPlaying* p = uiPlaying.get()) p->enableButtons();
}

void MatchScreens::hideSlowMotionButton() {
  if (MyButton* b = uiPlaying ? uiPlaying->btSlowMotion.get() : nullptr) b->object().setActive(false);
}

// No index means no dialog: nullopt becomes setDialog(false, 0), while an index of 2 becomes
// setDialog(true, 2).
void MatchScreens::setGameOverDialog(std::optional<int> describeIndex) { UIGameOver::setDialog(describeIndex.has_value(), describeIndex.value_or(0)); }

bool MatchScreens::isGameOverDialogShowing() const {
  const UIGameOver* over = gameOver();
  // The dialog flag is static, so a dialog already decided on counts as showing even before the
  // screen is made. The rating panel counts too, but needs the made screen.
  return UIGameOver::isShowDialog || (over && over->isRatingShowing());
}

void MatchScreens::startRewardCount() { UIGameOver::startRewardCount(); }

MyButton* MatchScreens::playingButtonOf(PlayingButton button) const {
  const UIPlaying* p = uiPlaying.get();
  if (!p) return nullptr;
  switch (button) {
    case PlayingButton::JUKE_LEFT: return p->btJukeLeft.get();
    case PlayingButton::JUKE_RIGHT: return p->btJukeRight.get();
    case PlayingButton::SPIN_LEFT: return p->btSpinLeft.get();
    case PlayingButton::SPIN_RIGHT: return p->btSpinRight.get();
    case PlayingButton::TACKLE: return p->btTackle.get();
    case PlayingButton::SPEED_UP: return p->btSpeedUp.get();
  }
  return nullptr;
}

// This takes isPress, a different flag from the isClick that takeClick reads, so using up a press
// leaves a click on the same button untouched.
bool MatchScreens::takePress(PlayingButton button) {
  MyButton* b = playingButtonOf(button);
  if (!b || !b->isPress) return false;
  b->isPress = false;
  return true;
}

// Reads the button's state and clears nothing, so it can be asked repeatedly while the button
// stays down.
bool MatchScreens::isHeld(PlayingButton button) const {
  const MyButton* b = playingButtonOf(button);
  return b && b->state == ButtonState::Actived;
}

void MatchScreens::refreshButtonsState() {
  if (UIPlaying* p = uiPlaying.get()) p->refreshButtonsState();
}

void MatchScreens::refreshOperation() {
  if (UIPlaying* p = uiPlaying.get()) p->refreshOperation();
}

}  // namespace game
