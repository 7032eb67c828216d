// The end of a match: the result, the career events and rewards, the championship's record
// of the match, and one save of everything; then the game-over screen's buttons.
#include <optional>

#include "game/championship/ChampionshipsController.h"
#include "game/control/PointerInput.h"
#include "game/host/GameController.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/GameData.h"
#include "game/team/Team.h"
#include "game/ui/BackKey.h"

namespace game {

namespace {

// The championship dialog texts, by the stage the user went out in.
constexpr int kChampionDialog = 0;
constexpr int kOutOfGroupDialog = 1;
constexpr int kOutOfQuarterFinalDialog = 2;
constexpr int kOutOfSemiFinalDialog = 3;
constexpr int kLostFinalDialog = 4;

// Blue is the user's side and red the opponent. A missing team scores 0, and a missing opponent is
// named from GameController instead. matchResult is copied as it stands, so it must be calculated
// before this is called.
MatchEndReport reportOf(const Stadium& s) {
  MatchEndReport r;
  const Team* user = s.blueTeam;
  const Team* other = s.redTeam;
  r.opponent = other ? other->teamName : GameController::userOpponetTeam;
  r.ourScore = user ? user->score : 0;
  r.opponentScore = other ? other->score : 0;
  r.result = s.matchResult;
  if (user) {
    r.runMeters = user->runMeters;
    r.passMeters = user->passMeters;
    r.goalCount = user->goalCount;
    r.firstDownCount = user->firstDownCount;
    r.perfectCount = user->perfectCount;
  }
  return r;
}

// The final does not come through here: recordChampionshipMatch picks its dialog itself, which
// leaves the default case for the stage between the quarter-final and the final.
int outDialogFor(ScheduleType stage) {
  switch (stage) {
    case ScheduleType::Group: return kOutOfGroupDialog;
    case ScheduleType::Knockout_8_in_4: return kOutOfQuarterFinalDialog;
    default: return kOutOfSemiFinalDialog;
  }
}

}  // namespace

void StadiumGameOverState::enter(Stadium& s) {
  s.currentStateText = "State: Game Over";
  hasSetGameOver = false;
  // Must come before reportOf, which copies matchResult into the report the rewards are based on.
  s.calculateMatchResult();
  MatchHooks::sound().stopSound(AudioName::MATCH_BACK);
  MatchHooks::sound().playSound(AudioName::GAMEOVER);
  // Statistics, rewards and achievements first: the championship then records the match.
  const MatchRewards rewards = MatchHooks::career().onMatchEnd(reportOf(s));
  s.addCoins = rewards.coins;
  s.addFans = rewards.fans;
  if (isChampionshipMode(GameController::gameMode)) {
    recordChampionshipMatch(s);
    // The match is recorded and finished, so its saved progress must not be left to resume from.
    s.deleteProgress();
  } else {
    MatchHooks::matchScreens().setGameOverDialog(std::nullopt);
  }
  // Comes after both branches so that the save includes what the rewards and the championship
  // record changed.
  GameData::saveAllData();
}

void StadiumGameOverState::recordChampionshipMatch(Stadium& s) {
  const auto user = static_cast<float>(s.blueTeam ? s.blueTeam->score : 0);
  const auto other = static_cast<float>(s.redTeam ? s.redTeam->score : 0);
  std::optional<int> dialog;
  // Asked before the match is recorded, since recording it can move the championship on. In the
  // final a dialog is set whatever the result, and anything but a win counts as lost.
  if (ChampionshipsController::isInSuperbow()) {
    dialog = s.matchResult == MatchReulstType::Win ? kChampionDialog : kLostFinalDialog;
    ChampionshipsController::userCompelteCurrentMatch(user, other, s.matchResult);
  } else {
    // The stage is taken from completedMatchCount before the match is recorded; afterwards the
    // count may already stand for the next slot, and the dialog would name the wrong stage.
    const ScheduleType stage = scheduleOfSlot(GameData::completedMatchCount);
    ChampionshipsController::userCompelteCurrentMatch(user, other, s.matchResult);
    // A user who is still in the championship gets no dialog, so the optional stays empty.
    if (ChampionshipsController::isUserOut()) dialog = outDialogFor(stage);
  }
  MatchHooks::matchScreens().setGameOverDialog(dialog);
}

void StadiumGameOverState::exit(Stadium& /*s*/) { MatchHooks::sound().stopSound(AudioName::GAMEOVER); }

void StadiumGameOverState::update(Stadium& s, float /*deltaTime*/) {
  MatchScreensHook& screens = MatchHooks::matchScreens();
  // Buttons and the back key wait until the screen is up and the championship dialog has been
  // closed.
  if (!screens.isShowing(MatchScreen::GAME_OVER) || screens.isGameOverDialogShowing()) return;
  ScreensHook& controller = MatchHooks::screens();
  if (BackKey::pressed()) {
    if (GameController::isFullScreenSmallShowing()) return GameController::hideFullScreenSmall();
    controller.startWithMainMenu();
  } else if (screens.takeClick(MatchButton::GAME_OVER_RESTART)) {
    // Returns at once, because a restart must not fall through to the change to the menu state
    // below.
    return s.restart();
  } else if (screens.takeClick(MatchButton::GAME_OVER_MENU)) {
    controller.startWithMainMenu();
  } else if (screens.takeClick(MatchButton::GAME_OVER_NEXT)) {
    controller.startWithChampionships();
  } else {
    // Without a choice the match stays here; falling through would leave for the menu on the first
    // update.
    return;
  }
  s.stateMachine.changeState(StadiumToMainMenuState::getInstance());
}

// The players are hidden on each such message, but the coin count starts only on the first one
// that finds the game-over screen up. A second message hides them again and leaves the running
// count alone, until enter clears hasSetGameOver for the next match.
void StadiumGameOverState::onMessage(Stadium& s, const Telegram& telegram) {
  if (telegram.message != MessageType::MSG_UI_CHANGE_HALF) return;
  if (s.redTeam) s.redTeam->hidePlayers();
  if (s.blueTeam) s.blueTeam->hidePlayers();
  if (hasSetGameOver || !MatchHooks::matchScreens().isShowing(MatchScreen::GAME_OVER)) return;
  hasSetGameOver = true;
  MatchHooks::matchScreens().startRewardCount();
}

}  // namespace game
