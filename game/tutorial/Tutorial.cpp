/*
 * Runs the guided lesson as a screen and as the owner of the state machine that steps through it.
 * Each frame onUpdate looks at the back key, then at a running screen change, then at the skip
 * dialog, and updates the current step only if none of them holds it up. Screen-change callbacks
 * and match telegrams both arrive at the machine through handleMessage. The steps work the panel,
 * buttons and players through the helpers here, and handOver ends the lesson by starting the match
 * or going back to the menu.
 */
#include "game/tutorial/Tutorial.h"

#include <optional>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/base/Screen.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Layers.h"
#include "game/control/PointerInput.h"
#include "game/core/LayerGetter.h"
#include "game/core/Telegram.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/match/ball/BallState.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/AnimationController.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"
#include "game/tutorial/TutorialStates.h"
#include "game/ui/BackKey.h"
#include "game/ui/Loading.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/Pointer.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

// Screens under these heights (pixels) take the panel's small-screen scales.
constexpr int kSmallScreen = 300;
constexpr int kMediumScreen = 400;

// Decides whether the desktop hints appear and whether keys may stand in for the action buttons.
bool offTouchScreens() { return !eng::Input::touchSupported(); }

}  // namespace

// The global state is in place before onCreate sets the first step.
Tutorial::Tutorial() : stateMachine(*this) { stateMachine.setGlobalState(GlobalTutorialState::getInstance()); }

Tutorial::~Tutorial() = default;

Stadium* Tutorial::stadium() { return Stadium::instance; }

// ---------------------------------------------------------------- the screen

void Tutorial::show() {
  object().setActive(true);
  if (eng::Object* dialog = ojSkipDialog.get()) dialog->setActive(false);
  if (MyButton* skip = btSkip.get()) {
    // A lesson opened from the main menu has no skip button; there the back key leaves it.
    if (GameController::gameMode == GameMode::TUTORIAL)
      skip->hide();
    else
      skip->show();
  }
  // Operations and texts may have been set while the screen was down, so the stored values are
  // applied here.
  if (eng::Object* operations = ojOperations.get()) operations->setActive(isShowOperation);
  if (MyText* text = txtInfo.get()) text->setText(strInfo);
  if (MyText* hint = txtDesktopHint.get()) hint->setText(offTouchScreens() ? strDesktopHint : std::string());
  // Each showing starts without finger and phone, so a step that needs them must turn them on
  // after this.
  showFinger(false);
  showPhone(false);
}

void Tutorial::hide() { object().setActive(false); }

// OK and Cancel are not in this set, so they still answer while the skip dialog blocks the rest.
void Tutorial::setIgnoreInput(bool ignore) {
  if (MyButton* skip = btSkip.get()) skip->isIgnoreInput = ignore;
  for (MyButton* b : operationButtons())
    if (b) b->isIgnoreInput = ignore;
}

void Tutorial::enableButtons() { setIgnoreInput(false); }
void Tutorial::disableButtons() { setIgnoreInput(true); }
bool Tutorial::isShowing() const { return object().activeSelf(); }
BackgroundType Tutorial::getBackgroundType() const { return BackgroundType::NULL_TYPE; }
UIHeadType Tutorial::getHeadType() const { return UIHeadType::VS_SCORE; }

HeadTitleType Tutorial::getHeadTitleType() const {
  return GameController::gameMode == GameMode::QUICK_GAME ? HeadTitleType::QUICK_FIRE : HeadTitleType::CHAMPIONSHIPS;
}

// The three curtain callbacks become telegrams, so a step handles them in the same place as match
// events.
void Tutorial::onChangeEnter() { handleMessage(Telegram(nullptr, nullptr, MessageType::MSG_UI_CHANGE_ENTER, eng::Time::time())); }
void Tutorial::onChangeHalf() { handleMessage(Telegram(nullptr, nullptr, MessageType::MSG_UI_CHANGE_HALF, eng::Time::time())); }
void Tutorial::onChangeExit() { handleMessage(Telegram(nullptr, nullptr, MessageType::MSG_UI_CHANGE_EXIT, eng::Time::time())); }

// Entries are null where no button is assigned; callers must check.
std::array<MyButton*, 6> Tutorial::operationButtons() const {
  return {btJukeLeft.get(), btJukeRight.get(), btSpinLeft.get(), btSpinRight.get(), btSpeedUp.get(), btTackle.get()};
}

// ---------------------------------------------------------------- what the match sees

void Tutorial::handleMessage(const Telegram& telegram) { stateMachine.handleMessage(telegram); }

Player* Tutorial::designatedReceiver() const { return playerReciver.get(); }

bool Tutorial::isInInputRect() const { return isInInputRect(primaryPointer().position); }

bool Tutorial::isInInputRect(const eng::Vec2& pixels) const {
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  // With no screen size the division below has no meaning, so no press counts.
  if (w <= 0.0f || h <= 0.0f) return false;
  const eng::Vec2 fraction{pixels.x / w, pixels.y / h};
  // The skip button only guards its corner while it is there to be pressed.
  const MyButton* skip = btSkip.get();
  // On a 1000 by 500 screen a press at (900, 450) becomes (0.9, 0.9), inside the default
  // rectangle, and is refused while the button shows. Once it is hidden the same press counts.
  const bool skipShown = skip && skip->object().activeInHierarchy();
  return !(skipShown && skipButtonRect.contains(fraction));
}

// Presses during a slide are dropped, not kept, so a tap cannot carry a step past a panel still
// moving.
bool Tutorial::isTap() const {
  if (isPanelAnimating()) return false;
  const std::optional<eng::Vec2> press = pointerPressed();
  return press && isInInputRect(*press);
}

// A click is used up by the call that reports it, so one press acts once. A disabled button
// reports nothing, not even through its key.
bool Tutorial::takeClick(MyButton* button, eng::Key key) const {
  if (!button || button->state == ButtonState::Disable) return false;
  if (button->isClick) {
    button->isClick = false;
    return true;
  }
  // The key does not pass through the button, so the button's ignore flag has to be tested here.
  return offTouchScreens() && !button->isIgnoreInput && eng::Input::getKeyDown(key);
}

// ---------------------------------------------------------------- what the steps do

void Tutorial::setInfo(std::string_view text, std::string_view desktopHint) {
  // Both texts are copied into strings, so the caller's views need not outlive the call.
  strInfo = text;
  strDesktopHint = desktopHint;
}

void Tutorial::setInfoNow(std::string_view text, std::string_view desktopHint) {
  setInfo(text, desktopHint);
  if (MyText* t = txtInfo.get()) t->setText(strInfo);
  if (MyText* hint = txtDesktopHint.get()) hint->setText(offTouchScreens() ? strDesktopHint : std::string());
}

void Tutorial::panelIn() {
  if (eng::Animation* a = animInfo.get()) {
    // The opposite slide is stopped first so that two clips do not move the panel at once.
    a->stop(strInfoAnimOut);
    a->play(strInfoAnimIn);
  }
}

void Tutorial::panelOut() {
  if (eng::Animation* a = animInfo.get()) {
    a->stop(strInfoAnimIn);
    a->play(strInfoAnimOut);
  }
}

// Without an animation this is false, so a missing panel clip does not block taps for good.
bool Tutorial::isPanelAnimating() const {
  const eng::Animation* a = animInfo.get();
  return a && (a->isPlaying(strInfoAnimIn) || a->isPlaying(strInfoAnimOut));
}

void Tutorial::changeToItself() {
  if (UIController* ui = UIController::getInstance()) ui->changeUI(this, UIChangeType::FADE);
}

void Tutorial::changeToItselfAtOnce() {
  if (UIController* ui = UIController::getInstance()) ui->changeUI(this, UIChangeType::NULL_TYPE);
}

void Tutorial::setShowOperation(bool showIt) {
  // Remembered as well as applied, because show() sets the object from this flag.
  isShowOperation = showIt;
  if (eng::Object* operations = ojOperations.get()) operations->setActive(showIt);
}

void Tutorial::setButtonOn(MyButton* button, bool on) {
  if (!button) return;
  button->setAlpha(on ? BUTTON_ON_ALPHA : BUTTON_OFF_ALPHA);
  button->setState(on ? ButtonState::Normal : ButtonState::Disable);
  // A click left from an earlier step would otherwise be taken by the next takeClick as a fresh
  // one.
  button->isClick = false;
}

void Tutorial::setAllButtonsOff() {
  for (MyButton* b : operationButtons()) setButtonOn(b, false);
}

void Tutorial::playHighlight(std::string_view clip) {
  if (eng::Animation* a = animInfo.get()) a->play(clip);
}

void Tutorial::stopHighlight(std::string_view clip) {
  eng::Animation* a = animInfo.get();
  if (!a || !a->isPlaying(clip)) return;
  // Back to the clip's first pose (the buttons' own look) before it stops.
  a->sample(clip, 0.0f);
  a->stop(clip);
}

void Tutorial::showFinger(bool showIt) {
  if (eng::Object* finger = ojFinger.get()) finger->setActive(showIt);
}

void Tutorial::showPhone(bool showIt) {
  if (eng::Object* phone = ojPhone.get()) phone->setActive(showIt);
}

// This only changes the screen. The lesson still counts as running, and the stadium still points
// to it, until handOver.
void Tutorial::fadeToMatchStart() {
  MatchScreensHook& screens = MatchHooks::matchScreens();
  if (isChampionshipMode(GameController::gameMode)) {
    // The toss is reset before its screen is asked for, so it does not open on an earlier result.
    screens.resetCoinToss();
    screens.changeUI(MatchScreen::GUESS_COIN, ScreenChange::FADE);
  } else if (GameController::gameMode == GameMode::QUICK_GAME) {
    screens.changeUI(MatchScreen::PREPARE, ScreenChange::FADE);
  } else if (UIController* ui = UIController::getInstance()) {
    // From the main menu no match follows: the curtain comes down on no screen.
    ui->changeUI(nullptr, UIChangeType::FADE);
  }
}

// ---------------------------------------------------------------- the players

void Tutorial::freezePlayer(Player& player) {
  if (player.animationCtrl) player.animationCtrl->pauseAnim();
  player.setEnabled(false);
  // The old speed is not kept; whoever unfreezes the player must pass the speed he should go on
  // with.
  player.speed = 0.0f;
}

void Tutorial::unfreezePlayer(Player& player, float speed) {
  if (player.animationCtrl) player.animationCtrl->resumeAnim();
  player.setEnabled(true);
  player.speed = speed;
}

void Tutorial::freezeAllInIdle() {
  Stadium* s = stadium();
  if (!s) return;
  for (Team* team : {s->redTeam, s->blueTeam})
    if (team) team->disablePlayersUpdate();
}

// ---------------------------------------------------------------- life

void Tutorial::onCreate() {
  // A duplicate stops after the base call and touches neither the stadium nor the first screen.
  // The UI controller may not exist yet; in that case the lesson leaves itself in startUI instead
  // of calling initUI.
  MonoInstance<Tutorial, UIBase>::onCreate();
  if (!isRegisteredInstance()) return;
  if (Stadium* s = stadium()) s->tutorial = this;
  stateMachine.initState(TutorialWelcomeState::getInstance());
  if (eng::Animation* a = animInfo.get()) {
    a->setLayer(strInfoAnimIn, INFO_ANIM_LAYER);
    a->setLayer(strInfoAnimOut, INFO_ANIM_LAYER);
  }
  // The first screen of the match scene is the lesson's.
  if (UIController* ui = UIController::getInstance())
    ui->initUI(this, UIChangeType::FADE);
  else
    UIController::startUI = this;
}

// From here the screen-change callbacks reach the lesson; onDestroy ends the registration.
void Tutorial::onStart() {
  MatchHooks::screens().registerEventListener(this);
  MatchHooks::camera().setCameraAtFormationView();
  if (MyText* t = txtSureSkip.get()) t->setText(strSureSkip);
  scalePanelForScreen();
}

// Must run once, since it multiplies the inset in place: a width of 400 at factor 0.75 becomes
// 300, and a second call would make it 225. A height of exactly 300 takes the medium factors.
void Tutorial::scalePanelForScreen() {
  eng::ScreenPicture* back = imgInfoBack.get();
  if (!back) return;
  const int h = eng::Screen::height();
  eng::Vec2 scale{1.0f, 1.0f};
  if (h < kSmallScreen)
    scale = scale_240_imgInfoBack;
  else if (h < kMediumScreen)
    scale = scale_320_imgInfoBack;
  eng::Rect& r = back->pixelInset;
  r = {r.x * scale.x, r.y * scale.y, r.width * scale.x, r.height * scale.y};
}

void Tutorial::onDestroy() {
  MatchHooks::screens().unregisterEventListener(this);
  // The pause is global, so a lesson destroyed with its dialog open would otherwise leave the game
  // stopped.
  if (isShowDialog) TimeScale::setPaused(false);
  // The pointer is cleared only if it is still this lesson's, as handOver may have cleared it
  // already.
  if (Stadium* s = stadium(); s && s->tutorial == this) s->tutorial = nullptr;
  // The phone rides on the match camera, outside the lesson's own object.
  if (eng::Object* phone = ojPhone.get()) phone->destroy();
  isRunning_ = false;
  MonoInstance<Tutorial, UIBase>::onDestroy();
}

void Tutorial::onUpdate(float deltaTime) {
  // The key is read before the curtain checks, so it works during a screen change too. When it has
  // been used, nothing else runs this frame.
  if (readBackKey()) return;
  if (UIController* ui = UIController::getInstance(); ui && ui->isChangingUI) return;
  if (MatchHooks::screens().isChanging()) return;
  readSkipDialog();
  // Tested after readSkipDialog because that call may have just opened the dialog. After OK the
  // flag is clear again, and the new state gets its update in the same frame.
  if (!isShowDialog) stateMachine.update(deltaTime);
}

bool Tutorial::readBackKey() {
  if (!BackKey::pressed()) return false;
  if (GameController::gameMode == GameMode::TUTORIAL) {
    returnToMainMenu();
    return true;
  }
  // Before the first match the key asks whether to skip, and a second press keeps going.
  if (stateMachine.isInState(TutorialDestoryState::getInstance())) return false;
  if (isShowDialog)
    closeSkipDialog();
  else
    openSkipDialog();
  return true;
}

void Tutorial::readSkipDialog() {
  if (!isShowDialog) {
    if (MyButton* skip = btSkip.get(); skip && skip->isClick) {
      // The click is cleared even when the ending state ignores it, so it cannot open the dialog
      // later.
      skip->isClick = false;
      if (!stateMachine.isInState(TutorialDestoryState::getInstance())) openSkipDialog();
    }
    return;
  }
  if (MyButton* ok = btOK.get(); ok && ok->isClick) {
    ok->isClick = false;
    // Closing comes first: it lifts the pause and clears isShowDialog, without which onUpdate
    // would not run the state changed to below.
    closeSkipDialog();
    fadeToMatchStart();
    stateMachine.changeState(TutorialDestoryState::getInstance());
    return;
  }
  if (MyButton* cancel = btCancel.get(); cancel && cancel->isClick) {
    cancel->isClick = false;
    closeSkipDialog();
  }
}

void Tutorial::openSkipDialog() {
  isShowDialog = true;
  TimeScale::setPaused(true);
  if (eng::Object* dialog = ojSkipDialog.get()) dialog->setActive(true);
  setDialogLayer();
  disableButtons();
  // Clicks left on either button would answer the question on the next frame, before the player
  // has seen it.
  if (MyButton* ok = btOK.get()) ok->isClick = false;
  if (MyButton* cancel = btCancel.get()) cancel->isClick = false;
}

void Tutorial::closeSkipDialog() {
  isShowDialog = false;
  TimeScale::setPaused(false);
  if (eng::Object* dialog = ojSkipDialog.get()) dialog->setActive(false);
  enableButtons();
}

// The layer is chosen at each opening, after the dialog is made active, and covers its children as
// well. A phone that is assigned but hidden leaves the dialog on the default layer.
void Tutorial::setDialogLayer() {
  eng::Object* dialog = ojSkipDialog.get();
  if (!dialog) return;
  const eng::Object* phone = ojPhone.get();
  const bool abovePhone = phone && phone->activeInHierarchy();
  dialog->setLayerRecursively(abovePhone ? LayerGetter::getLayer(MyLayer::PHONE) : eng::Layers::kDefault);
}

void Tutorial::returnToMainMenu() {
  // If no match was ever begun the flag and its saved value stay as they are.
  if (GameData::hasStartPlay) {
    GameData::isInTutorial = false;
    GameData::saveInTutorial();
  }
  // Closing lifts the pause before the scene changes.
  if (isShowDialog) closeSkipDialog();
  isRunning_ = false;
  MatchHooks::screens().startWithMainMenu();
  Loading::goTo(MENU_SCENE);
}

void Tutorial::handOver() {
  // Cleared first, so match code called below already finds no lesson running.
  isRunning_ = false;
  Stadium* s = stadium();
  if (GameController::gameMode == GameMode::TUTORIAL) {
    returnToMainMenu();
    return;
  }
  // The progress is saved before the stadium is checked, so the lesson counts as done even when
  // there is no match to start.
  GameData::hasStartPlay = true;
  GameData::saveHasStartPlay();
  GameData::isInTutorial = false;
  GameData::saveInTutorial();
  GameData::saveData();
  if (!s) {
    eng::Log::warning("the lesson ends with no match to hand over to");
    object().destroy();
    return;
  }
  MatchHooks::screens().registerEventListener(s);
  MatchHooks::camera().closeEndCamera();
  if (CameraController* camera = CameraController::instance) camera->isUpdate = true;
  // The match's own states begin here, followed by resets of what the lesson moved: the ball, the
  // field markers and the players, who are hidden.
  s->initState();
  if (BallState* ball = BallState::get()) ball->reset();
  MatchHooks::fieldMarkers().reset();
  for (Team* team : {s->redTeam, s->blueTeam})
    if (team) team->hidePlayers();
  // The stadium lets go before the object is destroyed, so telegrams no longer go to a lesson on
  // its way out.
  s->tutorial = nullptr;
  object().destroy();
}

}  // namespace game
