/*
 * Turns a name into one of the match screens and shows that screen once over a made-up match. The
 * name is looked up in one table, which also yields the list of valid names, and previewLineUp
 * picks the step of play to set behind the screen. The component then works in two stages: onStart
 * sets the shared game mode and the coin or dialog state that the screens read, and the first
 * onUpdate fills in the figures, swaps the screen in and adds the tips or counting that belong to
 * it.
 */
#include "content/screens/ScreenPreview.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/Rounding.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/core/MathHelper.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/screens/match/MatchScreens.h"
#include "game/screens/match/UIEndDown.h"
#include "game/screens/match/UIGameOver.h"
#include "game/screens/match/UIGuessCoin.h"
#include "game/screens/match/UIHalftime.h"
#include "game/screens/match/UIPause.h"
#include "game/screens/match/UIPlaying.h"
#include "game/screens/match/UISetFormation.h"
#include "game/screens/match/UISnap.h"
#include "game/team/Team.h"
#include "game/ui/UIController.h"

namespace content::ui {

namespace {

struct Entry {
  const char* name;
  PreviewScreen screen;
};

// The array's type fixes the number of rows, so a screen added to the enum and its count without a
// name here does not build. Rows are found by searching, so their order matters only for the list
// of names.
constexpr std::array<Entry, PREVIEW_SCREEN_COUNT> kScreens = std::to_array<Entry>({
    {"coin", PreviewScreen::GuessCoin},
    {"coinlost", PreviewScreen::GuessCoinLost},
    {"coinwon", PreviewScreen::GuessCoinWon},
    {"prepare", PreviewScreen::Prepare},
    {"formation", PreviewScreen::SetFormation},
    {"snap", PreviewScreen::Snap},
    {"playing", PreviewScreen::Playing},
    {"enddown", PreviewScreen::EndDown},
    {"pause", PreviewScreen::Pause},
    {"halftime", PreviewScreen::Halftime},
    {"gameover", PreviewScreen::GameOver},
    {"gameoverdialog", PreviewScreen::GameOverDialog},
});

bool isCoinToss(PreviewScreen s) {
  return s == PreviewScreen::GuessCoin || s == PreviewScreen::GuessCoinLost || s == PreviewScreen::GuessCoinWon;
}

// A match well under way: the user's side ahead in the second quarter.
void fillSampleMatch(game::Stadium& s) {
  // Without both sides there is nothing to fill, and the score board is left alone too.
  if (!s.blueTeam || !s.redTeam) return;
  s.blueTeam->score = 14;
  s.redTeam->score = 7;
  s.blueTeam->passMeters = game::MathHelper::yard2meter(86.0f);
  s.blueTeam->runMeters = game::MathHelper::yard2meter(54.0f);
  s.redTeam->passMeters = game::MathHelper::yard2meter(41.0f);
  s.redTeam->runMeters = game::MathHelper::yard2meter(63.0f);
  s.blueTeam->firstDownCount = 6;
  s.redTeam->firstDownCount = 3;
  s.currentOffenseMeter = game::MathHelper::yard2meter(12.0f);
  s.matchResult = game::MatchReulstType::Win;
  s.addCoins = 350;
  s.addFans = 420;
  game::ScoreBoardHook& board = game::MatchHooks::scoreBoard();
  // The board is told after the scores above are written to the teams.
  board.updateScore(true, 0);
  board.updateScore(false, 0);
  board.updateTime("2:35");
  // The header's down and distance agree with the banner the snap preview shows.
  board.updateDown(s.downCount, eng::roundToInt(game::MathHelper::meter2yard(std::fabs(s.targetLine - s.scrimmageLine))));
  board.updateAttack(true);
}

}  // namespace

// The match is exact, capitals included: "coin" is found, while "Coin" and "coi" give nothing.
std::optional<PreviewScreen> parsePreviewScreen(std::string_view text) {
  for (const Entry& e : kScreens)
    if (text == e.name) return e.screen;
  return std::nullopt;
}

std::string previewScreenNames() {
  // The separator goes before each name but the first, so the text reads "coin, coinlost, coinwon"
  // and so on, with no comma at the end.
  std::string names;
  for (const Entry& e : kScreens) names += (names.empty() ? "" : ", ") + std::string(e.name);
  return names;
}

LineUpPlay previewLineUp(PreviewScreen screen) {
  LineUpPlay play;
  // These screens come before the kick-off, so the teams are lined up for it; the others keep the
  // default step of LineUpPlay.
  if (isCoinToss(screen) || screen == PreviewScreen::Prepare)
    play.step = game::GameStep::KICK_OFF;
  return play;
}

// Sets state that belongs to the classes, not to a screen object, so it can be written before the
// screen is up. Screens other than the coin toss and the dialog need none of it.
void ScreenPreview::onStart() {
  if (screen == PreviewScreen::GameOverDialog) {
    // Knocked out in the quarter final: the longest of the dialog's texts.
    game::GameController::gameMode = game::GameMode::CHAMPIONSHIPS_KNOCK_OUT;
    game::UIGameOver::setDialog(true, 2);
    return;
  }
  if (!isCoinToss(screen)) return;
  game::GameController::gameMode = game::GameMode::CHAMPIONSHIPS_GROUP;
  // Has to come before the assignments below, which set the toss to a finished state. The plain
  // coin preview stops right after it and shows the toss not yet made.
  game::UIGuessCoin::reset();
  if (screen == PreviewScreen::GuessCoin) return;
  // The ball came up; a wrong call (helmet) lets the opponent take the ball.
  game::UIGuessCoin::coinState = game::UIGuessCoin::CoinState::STOP;
  game::UIGuessCoin::rotateResult = game::UIGuessCoin::TwoSide::FOOTBALL;
  game::UIGuessCoin::coinRotateAngle = 180.0f;
  const bool lost = screen == PreviewScreen::GuessCoinLost;
  // The coin shows the football in both cases, so the call alone decides: helmet loses, football
  // wins.
  game::UIGuessCoin::selectResult = lost ? game::UIGuessCoin::TwoSide::HELMET : game::UIGuessCoin::TwoSide::FOOTBALL;
  if (lost && stadium) stadium->guessResult = false;
}

void ScreenPreview::onUpdate(float) {
  if (shown_) return;
  // Set before the checks below, so the first update is the only try, whether or not a screen
  // could be shown.
  shown_ = true;
  game::MatchScreens* screens = game::MatchScreens::instance;
  game::UIController* ui = game::UIController::instance;
  if (!screens || !ui || !stadium) return;
  fillSampleMatch(*stadium);
  if (screen == PreviewScreen::GameOverDialog && stadium->blueTeam && stadium->redTeam) {
    // The sample has the user ahead by 14 to 7; a side that was knocked out has to be behind, so
    // the scores change places and the result follows.
    std::swap(stadium->blueTeam->score, stadium->redTeam->score);
    stadium->matchResult = game::MatchReulstType::Lose;
  }
  game::TipsHook& tips = game::MatchHooks::tips();
  game::UIBase* next = nullptr;
  switch (screen) {
    case PreviewScreen::GuessCoin:
    case PreviewScreen::GuessCoinLost:
    // The three coin previews share one screen and differ only in the state onStart has set.
    case PreviewScreen::GuessCoinWon: next = screens->uiGuessCoin.get(); break;
    case PreviewScreen::Prepare: next = screens->uiPrepare.get(); break;
    case PreviewScreen::SetFormation: next = screens->uiSetFormation.get(); break;
    case PreviewScreen::Snap:
      next = screens->uiSnap.get();
      tips.showTip(game::TipType::TOP_NEED_YARD);
      tips.showTip(game::TipType::OP_TAP_TO_START);
      break;
    case PreviewScreen::Playing: next = screens->uiPlaying.get(); break;
    case PreviewScreen::EndDown:
      next = screens->uiEndDown.get();
      tips.showTip(game::TipType::IMG_TOUCH_DOWN);
      tips.showTip(game::TipType::TOP_END_DOWN_YARD);
      break;
    case PreviewScreen::Pause: next = screens->uiPause.get(); break;
    case PreviewScreen::Halftime: next = screens->uiHalftime.get(); break;
    case PreviewScreen::GameOver:
    case PreviewScreen::GameOverDialog: next = screens->uiGameOver.get(); break;
  }
  // The steps after this work on the screen that has just been put up, so they have to stay behind
  // it.
  ui->changeUI(next, game::UIChangeType::NULL_TYPE);
  if (screen == PreviewScreen::Playing)
    if (game::UIPlaying* playing = screens->uiPlaying.get()) playing->refreshOperation();
  // Only the plain game over preview counts the reward; the dialog preview leaves it out.
  if (screen == PreviewScreen::GameOver) game::UIGameOver::startRewardCount();
}

}  // namespace content::ui
