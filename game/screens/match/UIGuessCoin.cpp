/*
 * Runs the coin toss: the coin idles until the user calls a side, speeds up, holds a high speed
 * for a random time, then brakes and stops exactly on a face. The toss state is static, so it
 * outlives a screen that is hidden or made again. Once stopped, the dialog lets a right caller
 * choose kick or receive, or draws the opponent's choice; the answer goes to Stadium through
 * guessResult and isGuessOver. A championship toss left after the coin stopped is saved and
 * rebuilt on the next showing.
 */
#include "game/screens/match/UIGuessCoin.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/core/GlobalDefine.h"
#include "game/core/MathHelper.h"
#include "game/match/MatchProgressStore.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameData.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

constexpr int kMenuScene = 0;

void setShown(const eng::Ref<MyButton>& button, bool shown) {
  if (MyButton* b = button.get()) b->object().setActive(shown);
}

// fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: -30 becomes
// 330, and 750 becomes 30.
float normalised(float angle) {
  const float a = std::fmod(angle, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void UIGuessCoin::reset() {
  coinState = CoinState::ROTATING_NORMAL;
  currentSpeed = rotateNormalSpeed;
  isSetRemainAngel = false;
  // A random starting angle keeps the face the coin stops on from depending on the spin time
  // alone.
  coinRotateAngle = static_cast<float>(eng::Random::range(0, 360));
}

void UIGuessCoin::resetToLaunch() {
  coinState = CoinState::ROTATING_NORMAL;
  currentSpeed = rotateNormalSpeed;
  highSpeedTime = totalRemainAngle = remainAngleFlag = 0.0f;
  isSetRemainAngel = false;
  selectResult = rotateResult = TwoSide::HELMET;
  coinRotateAngle = 0.0f;
}

bool UIGuessCoin::isSpinning() {
  return coinState == CoinState::ROTATING_SPEED_UP || coinState == CoinState::ROTATING_HIGH_SPEED ||
         coinState == CoinState::ROTATING_SLOW_DOWN;
}

// The coin turns towards smaller angles, so the angle modulo 180 is the distance to the next face.
// Less than 45 degrees would stop too abruptly and gets another half turn: from 300 the run is 120
// and ends at 180, while from 200 the 20 becomes 200 and ends at 0.
float UIGuessCoin::stoppingRun(float angle) {
  // An angle far below zero must not give a negative remainder.
  float r = std::fmod(normalised(angle) + 360.0f, 180.0f);
  if (r < 45.0f) r += 180.0f;
  return r;
}

UIGuessCoin::TwoSide UIGuessCoin::faceFor(float angle) {
  const float a = normalised(angle);
  // Exactly 90 and 270 count as HELMET; a stopped coin rests near 0 or 180, far from either edge.
  return a > 90.0f && a < 270.0f ? TwoSide::FOOTBALL : TwoSide::HELMET;
}

bool UIGuessCoin::spin(float deltaTime) {
  // Ruling out a zero step also protects the division by deltaTime in the stopping frame.
  if (coinState == CoinState::STOP || deltaTime <= 0.0f) return false;
  bool stopped = false;
  switch (coinState) {
    case CoinState::ROTATING_SPEED_UP:
      currentSpeed += acceleration * deltaTime;
      if (currentSpeed > rotateHighSpeed) {
        currentSpeed = rotateHighSpeed;
        coinState = CoinState::ROTATING_HIGH_SPEED;
      }
      break;
    case CoinState::ROTATING_HIGH_SPEED:
      highSpeedTime -= deltaTime;
      if (highSpeedTime < 0.0f) coinState = CoinState::ROTATING_SLOW_DOWN;
      break;
    case CoinState::ROTATING_SLOW_DOWN:
      // Braking has two stages: a steady deceleration down to normal speed, then a run of fixed
      // length that ends on a face.
      if (currentSpeed >= rotateNormalSpeed) {
        currentSpeed -= deceleration * deltaTime;
        break;
      }
      // Measured once, on the first frame below normal speed. Measuring again each frame would
      // keep moving the end point. The run is at least 45 degrees, so the division below is never
      // by zero.
      if (!isSetRemainAngel) {
        isSetRemainAngel = true;
        totalRemainAngle = remainAngleFlag = stoppingRun(coinRotateAngle);
      }
      // Speed falls with the share of the run still left: halfway through it is at most half the
      // normal speed. The inner minimum keeps the coin from speeding up again, and the floor keeps
      // it from creeping towards the end without arriving.
      currentSpeed = std::max(std::min(currentSpeed, remainAngleFlag / totalRemainAngle * rotateNormalSpeed), rotateMinSpeed);
      remainAngleFlag -= currentSpeed * deltaTime;
      // If 2 degrees were left and this frame would turn 5, the remainder is -3; adding the 5 back
      // gives 2, and the speed is set to cover just that.
      if (remainAngleFlag < 0.0f) {
        // This frame's turn uses up exactly what was left.
        currentSpeed = (remainAngleFlag + currentSpeed * deltaTime) / deltaTime;
        coinState = CoinState::STOP;
        stopped = true;
      }
      break;
    case CoinState::ROTATING_NORMAL:
    case CoinState::STOP:
      break;
  }
  // Kept in [0, 360) so a coin left turning for long keeps its precision.
  coinRotateAngle = normalised(coinRotateAngle - currentSpeed * deltaTime);
  if (stopped) {
    // On a face up to rounding; a whole number keeps the next showing tidy.
    coinRotateAngle = normalised(std::round(coinRotateAngle));
    // The face is read from the final angle, so the result always matches what the screen shows.
    rotateResult = faceFor(coinRotateAngle);
  }
  return stopped;
}

void UIGuessCoin::onStart() {
  const eng::Vec2 scale = GlobalDefine::screenScale;
  // The coin shrinks when the horizontal scale is the smaller one and never grows: 0.8 by 1 gives
  // 0.8, 1.2 by 1 gives 1. A vertical scale of 0 falls back to 1.
  const float s = std::min(scale.y > 0.0f ? scale.x / scale.y : 1.0f, 1.0f);
  if (eng::Object* c = coin.get()) c->transform().setLocalScale({s, s, s});
}

void UIGuessCoin::turnCoin() {
  if (eng::Object* c = coin.get()) c->transform().setLocalEulerAngles({0.0f, coinRotateAngle, 0.0f});
}

void UIGuessCoin::showCallButtons(bool shown) {
  setShown(btHelmet, shown);
  setShown(btFootball, shown);
}

void UIGuessCoin::show() {
  UIScreen::show();
  turnCoin();
  Stadium* stadium = Stadium::instance;
  MatchProgressStore* store = stadium ? stadium->progressStore : nullptr;
  if (store) {
    MatchProgress p = store->load();
    // Both flags are needed: saved progress without isGuessCoinQuit belongs to a match that got
    // past the toss.
    if (p.hasSavedProgress && p.isGuessCoinQuit) {
      coinState = CoinState::STOP;
      recoverState();
      // The toss is on screen again: no longer a match to resume.
      p.hasSavedProgress = false;
      store->store(p);
      return;
    }
  }
  switch (coinState) {
    case CoinState::ROTATING_NORMAL:
      if (eng::Object* d = ojDialog.get()) d->setActive(false);
      showCallButtons(true);
      break;
    case CoinState::STOP:
      // Passing false keeps the opponent's choice already made; drawing again could change it
      // between showings.
      showDialog(false);
      showCallButtons(false);
      break;
    default:
      if (eng::Object* d = ojDialog.get()) d->setActive(false);
      showCallButtons(false);
      break;
  }
}

void UIGuessCoin::hide() {
  // coinRotateAngle has followed the coin all along: the next showing starts from it.
  UIScreen::hide();
}

// The called side does not influence the spin; it is just kept for comparison with the face the
// coin lands on.
void UIGuessCoin::startGuess(TwoSide side) {
  selectResult = side;
  coinState = CoinState::ROTATING_SPEED_UP;
  isSetRemainAngel = false;
  highSpeedTime = eng::Random::range(0.5f, 1.25f);
  showCallButtons(false);
}

void UIGuessCoin::setDescribe(bool opponentAttacks) {
  if (MyText* t = txtGuessDescribe.get()) {
    t->setActive(true);
    t->setText(opponentAttacks ? strDescribeDefensive : strDescribeOffensive);
  }
}

void UIGuessCoin::showDialog(bool willSelectResult) {
  if (eng::Object* d = ojDialog.get()) d->setActive(true);
  Stadium* stadium = Stadium::instance;
  if (selectResult == rotateResult) {
    setShown(btNext, false);
    if (MyText* t = txtGuessDescribe.get()) t->setActive(false);
    if (MyText* t = txtGuessResult.get()) t->setText(strGuessRight);
    setShown(btKick, true);
    setShown(btReceive, true);
    return;
  }
  setShown(btKick, false);
  setShown(btReceive, false);
  if (MyText* t = txtGuessResult.get()) t->setText(strGuessWrong);
  // guessResult is true when the user receives, so it is the opposite of the opponent choosing
  // offense. Without a stadium nothing is stored, and the text falls back to the opponent
  // attacking.
  if (willSelectResult && stadium) stadium->guessResult = !MathHelper::isProbabilityTrue(probabilityOpponentSelectOffensive);
  // Shown again later, the choice already made reads the same.
  setDescribe(stadium ? !stadium->guessResult : true);
  setShown(btNext, true);
}

void UIGuessCoin::recoverState() {
  const Stadium* stadium = Stadium::instance;
  const MatchProgress p = stadium && stadium->progressStore ? stadium->progressStore->load() : MatchProgress{};
  // The saved data tells whether the call was right, not which face came up. The coin is therefore
  // laid on FOOTBALL at 180 degrees and the call is set to match it or not.
  rotateResult = TwoSide::FOOTBALL;
  selectResult = p.guessCoinResult ? TwoSide::FOOTBALL : TwoSide::HELMET;
  coinRotateAngle = 180.0f;
  turnCoin();
  // After a right call there is nothing to restore, since the user has yet to choose kick or
  // receive.
  if (!p.guessCoinResult && Stadium::instance) Stadium::instance->guessResult = !p.isOpponentSelectOffensive;
  showCallButtons(false);
  showDialog(false);
}

void UIGuessCoin::leaveToMenu() {
  Stadium* stadium = Stadium::instance;
  // A coin still turning has no outcome to keep, so leaving then saves nothing, as does leaving in
  // other modes.
  if (isChampionshipMode(GameController::gameMode) && coinState == CoinState::STOP && stadium && stadium->progressStore) {
    MatchProgress p = stadium->progressStore->load();
    p.hasSavedProgress = true;
    p.isGuessCoinQuit = true;
    p.guessCoinResult = selectResult == rotateResult;
    p.isOpponentSelectOffensive = !stadium->guessResult;
    stadium->progressStore->store(p);
    // Written now: a match left at the toss comes back to the same toss.
    GameData::saveAllData();
  }
  MatchHooks::screens().startWithTeamVersus();
  if (UIController* ui = UIController::instance) ui->fadeToNextScene(kMenuScene);
}

void UIGuessCoin::readButtons() {
  if (takeClick(btHelmet)) return startGuess(TwoSide::HELMET);
  if (takeClick(btFootball)) return startGuess(TwoSide::FOOTBALL);
  Stadium* stadium = Stadium::instance;
  // takeClick stands first so that the click is used up even when there is no stadium to receive
  // it.
  if (takeClick(btKick) && stadium) {
    stadium->guessResult = false;
    stadium->isGuessOver = true;
  }
  if (takeClick(btReceive) && stadium) {
    stadium->guessResult = true;
    stadium->isGuessOver = true;
  }
  // guessResult is left alone: showDialog or recoverState has already stored the opponent's choice
  // there.
  if (takeClick(btNext) && stadium) stadium->isGuessOver = true;
}

void UIGuessCoin::onUpdate(float deltaTime) {
  if (!canReadInput()) return;
  if (BackKey::pressed()) return leaveToMenu();
  readButtons();
  // Taken before spin, which changes the state to STOP on the last frame; testing afterwards would
  // leave the coin drawn short of its face.
  const bool moving = coinState != CoinState::STOP;
  const bool stopped = spin(deltaTime);
  if (moving) turnCoin();
  // spin returns true just on the frame the coin stops, so the opponent's choice is drawn once per
  // toss.
  if (stopped) showDialog(true);
}

}  // namespace game
