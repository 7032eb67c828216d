/*
 * Plays the part of the match screens with a table of buttons and a few state machines. A curtain
 * rises, swaps the screen while shut and falls, telling one listener at each stage; input is read
 * only while it is idle. A button press either changes the match directly or leaves a mark that
 * the match takes later. The coin toss runs through its own stages, and its result can be stored
 * on leaving and restored on return. Leaving for another scene has a separate fade.
 */
#include "game/screens/standin/StandInMatchScreens.h"

#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "game/control/PointerInput.h"
#include "game/host/GameController.h"
#include "game/host/SceneNumbers.h"
#include "game/core/MathHelper.h"
#include "game/match/MatchProgressStore.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameItem.h"
#include "game/team/Team.h"
#include "game/ui/BackKey.h"
#include "game/ui/Loading.h"
#include "game/ui/StartUIConfig.h"
#include "game/ui/UIChangeEvenBase.h"

namespace game {

namespace {

using B = MatchButton;
using S = MatchScreen;
using K = eng::Key;

// The button rectangles are given on an 800 by 480 canvas and scaled to the real screen when used.
constexpr float kDesignWidth = 800.0f;
constexpr float kDesignHeight = 480.0f;

// In MatchButton order.
const std::array<StandInButton, MATCH_BUTTON_COUNT> kLayout{{
    {B::COIN_HELMET, S::GUESS_COIN, {200, 80, 160, 60}, K::H, "Helmet"},
    {B::COIN_FOOTBALL, S::GUESS_COIN, {440, 80, 160, 60}, K::F, "Football"},
    {B::COIN_KICK, S::GUESS_COIN, {200, 80, 160, 60}, K::K, "Kick off"},
    {B::COIN_RECEIVE, S::GUESS_COIN, {440, 80, 160, 60}, K::R, "Receive"},
    {B::COIN_NEXT, S::GUESS_COIN, {320, 80, 160, 60}, K::Return, "Next"},
    {B::PREPARE_PLAY, S::PREPARE, {320, 60, 160, 60}, K::Return, "Play"},
    {B::FORMATION_RUN, S::SET_FORMATION, {100, 60, 180, 70}, K::R, "Run Attack"},
    {B::FORMATION_PASS, S::SET_FORMATION, {310, 60, 180, 70}, K::P, "Pass Attack"},
    {B::FORMATION_KICK, S::SET_FORMATION, {520, 60, 180, 70}, K::K, "Field Goal"},
    {B::SNAP_CHANGE_LEFT, S::SNAP, {20, 20, 90, 70}, K::Left, "<"},
    {B::SNAP_CHANGE_RIGHT, S::SNAP, {690, 20, 90, 70}, K::Right, ">"},
    {B::PLAYING_PAUSE, S::PLAYING, {680, 400, 110, 50}, K::P, "Pause"},
    {B::PLAYING_SLOW_MOTION, S::PLAYING, {680, 330, 110, 50}, K::S, "Slow"},
    {B::PAUSE_RESUME, S::PAUSE, {320, 260, 160, 60}, K::Return, "Resume"},
    {B::PAUSE_RESTART, S::PAUSE, {320, 180, 160, 60}, K::R, "Restart"},
    {B::PAUSE_MENU, S::PAUSE, {320, 100, 160, 60}, K::M, "Menu"},
    {B::HALFTIME_RESUME, S::HALFTIME, {320, 180, 160, 60}, K::Return, "Second half"},
    {B::GAME_OVER_RESTART, S::GAME_OVER, {140, 60, 160, 60}, K::R, "Restart"},
    {B::GAME_OVER_MENU, S::GAME_OVER, {320, 60, 160, 60}, K::M, "Menu"},
    {B::GAME_OVER_NEXT, S::GAME_OVER, {500, 60, 160, 60}, K::N, "Next"},
    {B::GAME_OVER_OK, S::GAME_OVER, {320, 200, 160, 60}, K::Return, "OK"},
}};

constexpr std::array<std::string_view, MATCH_SCREEN_COUNT> kScreenNames{
    "coin toss", "prepare", "set formation", "snap", "playing", "end of down", "pause", "half time", "game over"};

// Width and height scale apart, so the layout fills any aspect ratio. At 1600 by 960, the
// rectangle {320, 60, 160, 60} becomes {640, 120, 320, 120}.
eng::Rect toPixels(const eng::Rect& design) {
  const float sx = static_cast<float>(eng::Screen::width()) / kDesignWidth;
  const float sy = static_cast<float>(eng::Screen::height()) / kDesignHeight;
  return {design.x * sx, design.y * sy, design.width * sx, design.height * sy};
}

eng::Rect toFraction(const eng::Rect& design) {
  return {design.x / kDesignWidth, design.y / kDesignHeight, design.width / kDesignWidth, design.height / kDesignHeight};
}

// Looks up by position, so the table's rows must stay in the order of the enum. A row out of place
// would give one button the rectangle, key and screen of another.
const StandInButton& entry(MatchButton b) { return kLayout[static_cast<std::size_t>(b)]; }

bool isChampionship() { return isChampionshipMode(GameController::gameMode); }

// False without a stadium or a team in control, and also for kick-offs and field goals.
bool userAttacksOpenPlay() {
  const Stadium* s = Stadium::instance;
  return s && s->currentCtrlTeam && s->currentCtrlTeam->isUserTeam && s->gameStep != GameStep::KICK_OFF &&
         s->offensiveType != OffensiveType::FIELD_GOAL;
}

}  // namespace

const std::array<StandInButton, MATCH_BUTTON_COUNT>& StandInMatchScreens::layout() { return kLayout; }

// Values outside the table, such as no screen at all, give "none" instead of reading past the
// names.
std::string_view StandInMatchScreens::screenName(MatchScreen screen) {
  const int i = static_cast<int>(screen);
  return i >= 0 && i < MATCH_SCREEN_COUNT ? kScreenNames[static_cast<std::size_t>(i)] : "none";
}

void StandInMatchScreens::onCreate() {
  screensHook_.emplace(static_cast<ScreensHook&>(*this));
  matchScreensHook_.emplace(static_cast<MatchScreensHook&>(*this));
}

void StandInMatchScreens::onDestroy() {
  screensHook_.reset();
  matchScreensHook_.reset();
}

// Another listener may have taken the place since, so only the one still registered is dropped.
void StandInMatchScreens::unregisterEventListener(const UIChangeEvenBase* listener) {
  if (listener_ == listener) listener_ = nullptr;
}

// ---------------------------------------------------------------- changes and the curtain

void StandInMatchScreens::initUI(MatchScreen screen) {
  // Both are cleared so that changeUI records no previous screen, and backToPreUI has nowhere to
  // go from the first one.
  last_ = MatchScreen::NONE;
  current_ = MatchScreen::NONE;
  changeUI(screen, ScreenChange::FADE);
  // Starts with the curtain already past shut: the next update closes it and the one after shows
  // the screen, without a visible rise.
  opacity_ = CURTAIN_CLOSED + 0.01f;
}

void StandInMatchScreens::changeUI(MatchScreen screen, ScreenChange change) {
  last_ = current_;
  current_ = screen;
  lastChange_ = change;
  // Ends a running curtain too: the screen appears now, and the listener hears only the exit.
  if (change == ScreenChange::AT_ONCE) {
    phase_ = Phase::IDLE;
    opacity_ = 0.0f;
    show(screen);
    if (listener_) listener_->onChangeExit();
    return;
  }
  // The opacity isn't reset, so a change asked for while the curtain falls rises again from where
  // it is.
  phase_ = Phase::RISING;
  if (listener_) listener_->onChangeEnter();
}

// Goes through changeUI, which swaps the two: back from pause to playing makes pause the previous
// screen. The change is of the same kind as the last one.
void StandInMatchScreens::backToPreUI() {
  if (last_ != MatchScreen::NONE && current_ != MatchScreen::NONE) changeUI(last_, lastChange_);
}

// Puts the screen up and does the work tied to entering it. Called with the curtain shut, or
// directly for a change at once.
void StandInMatchScreens::show(MatchScreen screen) {
  // The end-of-down screen closes the end-of-play shot as it goes.
  if (shown_ == MatchScreen::END_DOWN && screen != MatchScreen::END_DOWN) MatchHooks::camera().closeEndCamera();
  if (screen == MatchScreen::PLAYING && !GameItem::hasItem(GameItem::Type::SLOW_MOTION)) slowMotionHidden_ = true;
  // A press on play from an earlier visit must not start this one.
  if (screen == MatchScreen::PREPARE) touchContinue_ = false;
  if (screen == MatchScreen::GUESS_COIN) recoverLeftToss();
  shown_ = screen;
  // Presses nobody took are dropped, so they can't act on a later screen.
  clicked_.fill(false);
}

// One step per frame. Opacity changes by the elapsed time, so rising from clear and falling back
// each take CURTAIN_CLOSED in the units of deltaTime.
void StandInMatchScreens::runCurtain(float deltaTime) {
  switch (phase_) {
    case Phase::IDLE: return;
    case Phase::RISING:
      opacity_ += deltaTime;
      if (opacity_ < CURTAIN_CLOSED) return;
      opacity_ = CURTAIN_CLOSED;
      // With no screen shown, every button counts as invisible while the curtain is shut.
      shown_ = MatchScreen::NONE;
      phase_ = Phase::CLOSED_FRAME;
      return;
    // The swap waits for the frame after closing, so the old screen goes and the new one comes
    // behind a shut curtain.
    case Phase::CLOSED_FRAME:
      show(current_);
      // Set before the listener is called: if it asks for another change, that change's phase is
      // not overwritten.
      phase_ = Phase::FALLING;
      if (listener_) listener_->onChangeHalf();
      return;
    case Phase::FALLING:
      opacity_ -= deltaTime;
      if (opacity_ > 0.0f) return;
      opacity_ = 0.0f;
      phase_ = Phase::IDLE;
      if (listener_) listener_->onChangeExit();
      return;
  }
}

void StandInMatchScreens::startWithTeamVersus() { StartUIConfig::startType = StartUIType::TEAM_VS; }
void StandInMatchScreens::startWithMainMenu() { StartUIConfig::startType = StartUIType::MAIN_MENU; }
void StandInMatchScreens::startWithChampionships() { StartUIConfig::startType = StartUIType::CHAMPINSHIPS; }

// Only records the request. Calling again replaces the target and starts the fade over.
void StandInMatchScreens::fadeToNextScene(int nextLevel) {
  GameController::nextLevel = nextLevel;
  requestedScene_ = nextLevel;
  sceneFade_ = 0.0f;
  sceneLoadAsked_ = false;
}

void StandInMatchScreens::runSceneFade(float deltaTime) {
  if (!requestedScene_ || sceneLoadAsked_) return;
  if ((sceneFade_ += deltaTime) < CURTAIN_CLOSED) return;
  // Marks the load as asked for, so the frames that follow don't ask again.
  sceneLoadAsked_ = true;
  // Nowhere to go: the match stays on its last screen.
  if (!Loading::goTo(*requestedScene_)) requestedScene_.reset();
}

// Input comes before the curtain step, so a press is judged against the screen as it stood at the
// start of the frame.
void StandInMatchScreens::onUpdate(float deltaTime) {
  if (phase_ == Phase::IDLE) readInput();
  runCurtain(deltaTime);
  runSceneFade(deltaTime);
  // The time left runs down only while the coin spins, because the first test stops the second.
  if (coinStage_ == CoinStage::SPINNING && (spinLeft_ -= deltaTime) <= 0.0f) finishGuess();
}

// ---------------------------------------------------------------- buttons

bool StandInMatchScreens::isButtonVisible(MatchButton button) const {
  const StandInButton& b = entry(button);
  // Everything below assumes the button's own screen is up.
  if (b.screen != shown_) return false;
  switch (button) {
    case B::COIN_HELMET:
    // The toss buttons overlap in the layout: helmet and kick off share one rectangle, football
    // and receive another. The stage decides which pair is live.
    case B::COIN_FOOTBALL: return coinStage_ == CoinStage::CALL;
    case B::COIN_KICK:
    case B::COIN_RECEIVE: return coinStage_ == CoinStage::WON;
    case B::COIN_NEXT: return coinStage_ == CoinStage::LOST;
    case B::SNAP_CHANGE_LEFT:
    case B::SNAP_CHANGE_RIGHT: return userAttacksOpenPlay();
    case B::PLAYING_SLOW_MOTION:
      return !slowMotionHidden_ && GameItem::isItemEquiped(GameItem::Type::SLOW_MOTION) &&
             GameItem::hasItem(GameItem::Type::SLOW_MOTION);
    // A championship match can't be restarted, neither here nor after the end, where next takes
    // restart's place.
    case B::PAUSE_RESTART: return !isChampionship();
    case B::GAME_OVER_OK: return dialogShowing_;
    case B::GAME_OVER_RESTART: return !dialogShowing_ && !isChampionship();
    case B::GAME_OVER_MENU: return !dialogShowing_;
    case B::GAME_OVER_NEXT: return !dialogShowing_ && isChampionship();
    default: return true;
  }
}

// Empty for a hidden button, so a caller can't place or hit one that isn't there.
std::optional<eng::Rect> StandInMatchScreens::buttonRect(MatchButton button) const {
  if (!isButtonVisible(button)) return std::nullopt;
  return toPixels(entry(button).rect);
}

// Reading a press also clears it, so each press is reported once.
bool StandInMatchScreens::takeClick(MatchButton button) {
  bool& clicked = clicked_[static_cast<std::size_t>(button)];
  const bool was = clicked;
  clicked = false;
  return was;
}

bool StandInMatchScreens::takeTouchContinue() {
  const bool was = touchContinue_;
  touchContinue_ = false;
  return was;
}

// Keeps the two change-player buttons out of the playing input. The left one, for example, covers
// x from 0.025 to 0.1375 of the screen. Their areas are excluded even while they are hidden.
bool StandInMatchScreens::isInputRect(const eng::Vec2& fraction) const {
  for (MatchButton b : {B::SNAP_CHANGE_LEFT, B::SNAP_CHANGE_RIGHT})
    if (toFraction(entry(b).rect).contains(fraction)) return false;
  return true;
}

void StandInMatchScreens::readInput() {
  if (shown_ == MatchScreen::GUESS_COIN && BackKey::pressed()) return leaveCoinToss();
  const std::optional<eng::Vec2> at = pointerPressed();
  // At most one button is pressed per frame, the first match in table order. Several screens use
  // the same key, R for instance, and the visibility test keeps them apart.
  for (const StandInButton& b : kLayout) {
    if (!isButtonVisible(b.button)) continue;
    if ((at && toPixels(b.rect).contains(*at)) || eng::Input::getKeyDown(b.key)) return press(b.button);
  }
}

// The toss, half-time and dialog buttons take effect here. Those that reach the default are only
// marked, for takeClick to hand over.
void StandInMatchScreens::press(MatchButton button) {
  Stadium* stadium = Stadium::instance;
  switch (button) {
    case B::COIN_HELMET:
    case B::COIN_FOOTBALL:
      calledHelmet_ = button == B::COIN_HELMET;
      return startGuess();
    case B::COIN_KICK:
    case B::COIN_RECEIVE:
      if (!stadium) return;
      // True means the user receives the ball, false that the user kicks off.
      stadium->guessResult = button == B::COIN_RECEIVE;
      stadium->isGuessOver = true;
      return;
    case B::COIN_NEXT:
      if (stadium) stadium->isGuessOver = true;
      return;
    case B::PREPARE_PLAY: touchContinue_ = true; return;
    case B::HALFTIME_RESUME:
      if (stadium) stadium->isButtonSecondHalf = true;
      return;
    case B::GAME_OVER_OK: dialogShowing_ = false; return;
    default: clicked_[static_cast<std::size_t>(button)] = true; return;
  }
}

// ---------------------------------------------------------------- the coin toss

void StandInMatchScreens::startGuess() {
  coinStage_ = CoinStage::SPINNING;
  spinLeft_ = eng::Random::range(0.5f, 1.25f) + COIN_SLOW_DOWN;
}

void StandInMatchScreens::finishGuess() {
  const bool helmetUp = eng::Random::range(0, 2) == 0;
  // Right when coin and call agree: helmet up with helmet called, or football up with football
  // called.
  callRight_ = helmetUp == calledHelmet_;
  coinStage_ = callRight_ ? CoinStage::WON : CoinStage::LOST;
  // After a right call the user decides with the kick and receive buttons, so the result is left
  // open.
  if (callRight_ || !Stadium::instance) return;
  // The winner of the toss mostly takes the ball; the user then kicks off.
  Stadium::instance->guessResult = !MathHelper::isProbabilityTrue(OPPONENT_ATTACKS);
}

void StandInMatchScreens::leaveCoinToss() {
  Stadium* stadium = Stadium::instance;
  const bool stopped = coinStage_ == CoinStage::WON || coinStage_ == CoinStage::LOST;
  // Stored only for a championship, and only once the coin has stopped, since before that there is
  // no result to keep.
  if (isChampionship() && stopped && stadium && stadium->progressStore) {
    MatchProgress p = stadium->progressStore->load();
    p.hasSavedProgress = true;
    p.isGuessCoinQuit = true;
    p.guessCoinResult = callRight_;
    // The store holds the opponent's side of the choice, the opposite of guessResult;
    // recoverLeftToss turns it back.
    p.isOpponentSelectOffensive = !stadium->guessResult;
    stadium->progressStore->store(p);
  }
  startWithTeamVersus();
  fadeToNextScene(MENU_SCENE);
}

// Brings back a toss left after the coin had stopped, with the same outcome and no new spin.
// Progress of any other kind is left untouched.
void StandInMatchScreens::recoverLeftToss() {
  Stadium* stadium = Stadium::instance;
  if (!stadium || !stadium->progressStore) return;
  MatchProgress p = stadium->progressStore->load();
  if (!p.hasSavedProgress || !p.isGuessCoinQuit) return;
  callRight_ = p.guessCoinResult;
  coinStage_ = callRight_ ? CoinStage::WON : CoinStage::LOST;
  // After a lost toss the opponent's choice is restored; after a won one the user still has to
  // choose.
  if (!callRight_) stadium->guessResult = !p.isOpponentSelectOffensive;
  // The toss is back on screen: no longer a match to resume.
  p.hasSavedProgress = false;
  stadium->progressStore->store(p);
}

// An index opens the dialog, and an empty value closes it. The OK button hides the dialog but
// leaves the index in place.
void StandInMatchScreens::setGameOverDialog(std::optional<int> describeIndex) {
  dialog_ = describeIndex;
  dialogShowing_ = describeIndex.has_value();
}

}  // namespace game
