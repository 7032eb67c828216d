/*
 * Turns the stream of play messages into a list of finished plays, running totals and a hash. It
 * registers as the dispatcher's observer: onSend() hashes every send and counts passes and
 * tackles, while onStadiumMessage() decides when a play starts and ends. startPlay() records the
 * situation in current_, later messages add to it, and endPlay() classifies the result, updates
 * the totals and appends the record. onUpdate() only times the running play and reports one that
 * goes on too long.
 */
#include "game/match/MatchLog.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "game/core/MathHelper.h"
#include "game/core/Telegram.h"
#include "game/match/Stadium.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

namespace {

// Indexed by the value of PlayOutcome, so the order must follow the enumeration.
constexpr std::array<const char*, PLAY_OUTCOME_COUNT> kOutcomeNames{
    "touchdown",         "tackled",          "safety",             "out of bounds", "incomplete",
    "ball down",         "ball out",         "field goal good",    "field goal missed",
    "extra point good",  "extra point missed", "two-point good",   "try stopped"};

// 0 red, 1 blue, 2 nobody; the slot in the team.
std::uint64_t who(const Player* p) {
  // The result stays below 0x300, which onSend() depends on when packing. The user's slot 3 gives
  // 0x103; a player without a team counts as nobody, 0x200.
  if (!p || !p->team) return 2 << 8;
  return (static_cast<std::uint64_t>(p->team->isUserTeam ? 1 : 0) << 8) | static_cast<std::uint64_t>(p->indexInTeam & 0xFF);
}

bool isPlayEnd(MessageType m) {
  switch (m) {
    case MessageType::MSG_TOUCH_DOWN:
    case MessageType::MSG_TACKLED:
    case MessageType::MSG_BALL_OFF_GROUND:
    case MessageType::MSG_GOAL:
    case MessageType::MSG_NO_GOAL:
    case MessageType::MSG_BALL_OUT_BOUNDRY:
    case MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The range test keeps a value cast from a bad number from reading past the table.
const char* playOutcomeName(PlayOutcome outcome) {
  const int i = static_cast<int>(outcome);
  return i >= 0 && i < PLAY_OUTCOME_COUNT ? kOutcomeNames[static_cast<std::size_t>(i)] : "?";
}

void MatchLog::onCreate() {
  MonoInstance<MatchLog>::onCreate();
  plays_.reserve(256);
  MessageDispatcher::setObserver(this);
}

void MatchLog::onDestroy() {
  MonoInstance<MatchLog>::onDestroy();
  // Lets go only if this log is still the registered observer, so that a successor's registration
  // isn't wiped out.
  if (MessageDispatcher::observer() == this) MessageDispatcher::setObserver(nullptr);
}

void MatchLog::mix(std::uint64_t value) {
  // FNV-1a over the value's eight bytes.
  for (int i = 0; i < 8; ++i) {
    // Takes the low byte first by shifting, so the hash doesn't depend on the machine's byte
    // order.
    hash_ ^= (value >> (8 * i)) & 0xFF;
    hash_ *= 0x100000001b3ull;
  }
}

void MatchLog::onSend(const Player* sender, const Player* receiver, MessageSendTarget target, MessageType type) {
  // The frame number goes into the hash too, so the same events one frame apart give different
  // hashes.
  mix(eng::Time::frameCount());
  // The type sits from bit 32 up, the sender from bit 12 and the receiver below that. Adding 0x800
  // to a target keeps it apart from any receiver code.
  mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(type)) << 32) | (who(sender) << 12) |
      (receiver ? who(receiver) : static_cast<std::uint64_t>(target) + 0x800));
  if (type == MessageType::MSG_PASS_BALL && playRunning_) {
    ++totals_.passesThrown;
    passThrown_ = true;
  }
  // Counts only sends addressed to the stadium, so the same tackle told to players or teams isn't
  // counted again.
  if (type == MessageType::MSG_TACKLED && target == MessageSendTarget::STADIUM) ++totals_.tackles;
}

void MatchLog::onStadiumMessage(const Telegram& t) {
  const Stadium* s = Stadium::instance;
  if (!s) return;
  // The dispatcher calls this before the controller handles the telegram, so the state tested is
  // still the one the message arrives in: the snap, not yet game on.
  if (t.message == MessageType::MSG_START_GAME && s->stateMachine.isInState(StadiumSnapState::getInstance()))
    return startPlay();
  // End messages that arrive outside game on, or after the play has already ended, are dropped
  // here.
  if (!playRunning_ || !s->stateMachine.isInState(StadiumGameOnState::getInstance())) return;
  if (t.message == MessageType::MSG_RECEIVED_BALL) {
    const bool byOffence = t.sender && t.sender->team == s->currentCtrlTeam;
    // A catch by the defence during a try ends it; the teams have not turned it over yet.
    if (!byOffence && current_.step == GameStep::EXTRA_POINT) return endPlay(t);
    if (passThrown_ && byOffence) ++totals_.passesCompleted;
    if (passThrown_ && !byOffence) {
      ++totals_.passesIntercepted;
      // The play runs on after an interception; the flag waits in current_ until endPlay() reads
      // it.
      current_.intercepted = true;
    }
    return;
  }
  if (isPlayEnd(t.message)) endPlay(t);
}

// Expects a Stadium, which onStadiumMessage() has checked. The scores stored here are the "before"
// values that endPlay() subtracts from.
void MatchLog::startPlay() {
  const Stadium& s = *Stadium::instance;
  current_ = PlayRecord{};
  current_.number = static_cast<int>(plays_.size()) + 1;
  current_.quarter = s.clock->currenQuarter;
  // Rounds up, so 89.2 seconds left is recorded as 90 and 0 appears only once the time is used up.
  current_.secondsLeft = static_cast<int>(std::ceil(s.clock->timeStep));
  current_.down = s.downCount;
  // The absolute value makes the distance independent of the direction of play: lines at 3 and 12
  // give 9 metres either way, before the conversion to yards.
  current_.yardsToGo = MathHelper::meter2yard(std::fabs(s.targetLine - s.scrimmageLine));
  current_.line = s.scrimmageLine;
  current_.step = s.gameStep;
  current_.type = s.offensiveType;
  current_.userHasBall = s.currentCtrlTeam && s.currentCtrlTeam->isUserTeam;
  current_.userScore = s.blueTeam ? s.blueTeam->score : 0;
  current_.opponentScore = s.redTeam ? s.redTeam->score : 0;
  playRunning_ = true;
  passThrown_ = false;
  stuckReported_ = false;
  playTime_ = 0.0f;
}

void MatchLog::endPlay(const Telegram& t) {
  const Stadium& s = *Stadium::instance;
  PlayRecord& p = current_;
  const bool tryPlay = p.step == GameStep::EXTRA_POINT;
  // Keep the scores from the snap before they are overwritten below; defenceGain needs both.
  const int userBefore = p.userScore;
  const int opponentBefore = p.opponentScore;
  p.userScore = s.blueTeam ? s.blueTeam->score : 0;
  p.opponentScore = s.redTeam ? s.redTeam->score : 0;
  const int defenceGain = p.userHasBall ? p.opponentScore - opponentBefore : p.userScore - userBefore;
  switch (t.message) {
    case MessageType::MSG_TOUCH_DOWN: p.outcome = tryPlay ? PlayOutcome::TWO_POINT_GOOD : PlayOutcome::TOUCHDOWN; break;
    case MessageType::MSG_TACKLED:
      // A tackle counts as a safety when the defence's score has risen by exactly 2 since the
      // snap: the user attacks and the opponent goes from 7 to 9. The points must be on the board
      // before this telegram arrives.
      p.outcome = !tryPlay && p.step == GameStep::NORMAL && defenceGain == 2 ? PlayOutcome::SAFETY : PlayOutcome::TACKLED;
      break;
    case MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY: p.outcome = PlayOutcome::OUT_OF_BOUNDS; break;
    case MessageType::MSG_BALL_OFF_GROUND:
      p.outcome = p.type == OffensiveType::PASS && p.step != GameStep::KICK_OFF ? PlayOutcome::INCOMPLETE
                                                                                 : PlayOutcome::BALL_DOWN;
      break;
    case MessageType::MSG_BALL_OUT_BOUNDRY: p.outcome = PlayOutcome::BALL_OUT; break;
    case MessageType::MSG_GOAL: p.outcome = tryPlay ? PlayOutcome::EXTRA_POINT_GOOD : PlayOutcome::FIELD_GOAL_GOOD; break;
    case MessageType::MSG_NO_GOAL:
      p.outcome = tryPlay ? PlayOutcome::EXTRA_POINT_MISSED : PlayOutcome::FIELD_GOAL_MISSED;
      break;
    // Reached when the defence catches the ball during a try, the one call made with a message
    // that isn't a play end.
    default: p.outcome = PlayOutcome::TRY_STOPPED; break;
  }
  // A try has only four results, so a tackle, a step out of bounds or a dead ball during one all
  // become TRY_STOPPED.
  if (tryPlay && p.outcome != PlayOutcome::TWO_POINT_GOOD && p.outcome != PlayOutcome::EXTRA_POINT_GOOD &&
      p.outcome != PlayOutcome::EXTRA_POINT_MISSED)
    p.outcome = PlayOutcome::TRY_STOPPED;
  const bool carried = t.message == MessageType::MSG_TACKLED || t.message == MessageType::MSG_BALL_HOLDER_OUT_BOUNDRY ||
                       t.message == MessageType::MSG_TOUCH_DOWN || t.message == MessageType::MSG_BALL_OFF_GROUND ||
                       t.message == MessageType::MSG_BALL_OUT_BOUNDRY;
  // Kicks at goal, tries and intercepted plays are given 0 yards.
  p.yards = carried && (p.step == GameStep::NORMAL || p.step == GameStep::KICK_OFF) && !p.intercepted
                ? MathHelper::meter2yard(s.currentOffenseMeter)
                : 0.0f;
  const bool offenceNow = s.currentCtrlTeam && s.currentCtrlTeam->isUserTeam;
  // Compares who has control now with who had it at the snap. The exclusions leave out changes of
  // possession that have another cause, such as an interception or a score.
  p.turnoverOnDowns = p.step == GameStep::NORMAL && !p.intercepted && p.type != OffensiveType::FIELD_GOAL &&
                      offenceNow != p.userHasBall && p.outcome != PlayOutcome::SAFETY &&
                      p.outcome != PlayOutcome::TOUCHDOWN;

  MatchTotals& m = totals_;
  ++m.playsByOutcome[static_cast<std::size_t>(p.outcome)];
  if (p.outcome == PlayOutcome::TOUCHDOWN) ++m.touchdowns;
  if (p.outcome == PlayOutcome::FIELD_GOAL_GOOD) ++m.fieldGoalsMade;
  if (p.outcome == PlayOutcome::FIELD_GOAL_MISSED) ++m.fieldGoalsMissed;
  // Attempts are told apart by the play type, not the outcome, so a stopped try is still counted
  // as a kick or a two-point try.
  if (tryPlay && p.type == OffensiveType::FIELD_GOAL) ++m.extraPointKicks;
  if (p.outcome == PlayOutcome::EXTRA_POINT_GOOD) ++m.extraPointsMade;
  if (tryPlay && p.type != OffensiveType::FIELD_GOAL) ++m.twoPointTries;
  if (p.outcome == PlayOutcome::TWO_POINT_GOOD) ++m.twoPointMade;
  if (p.outcome == PlayOutcome::SAFETY) ++m.safeties;
  if (p.intercepted || p.turnoverOnDowns) ++m.turnovers;

  mix(eng::Time::frameCount());
  // Outcome from bit 48, user score from bit 16, opponent score in the low 16 bits. Tackled at
  // 14-7 packs 1, 14 and 7.
  mix((static_cast<std::uint64_t>(p.outcome) << 48) | (static_cast<std::uint64_t>(p.userScore & 0xFFFF) << 16) |
      static_cast<std::uint64_t>(p.opponentScore & 0xFFFF));
  plays_.push_back(p);
  // From here on further end messages are ignored until the next start, so one play gives one
  // record.
  playRunning_ = false;
}

void MatchLog::onUpdate(float deltaTime) {
  const Stadium* s = Stadium::instance;
  if (!playRunning_ || !s || !s->stateMachine.isInState(StadiumGameOnState::getInstance())) return;
  playTime_ += deltaTime;
  // Exactly 60 seconds is still fine. The flag limits the error and the count to once per play,
  // and startPlay() clears it.
  if (stuckReported_ || playTime_ <= STUCK_PLAY_TIME) return;
  stuckReported_ = true;
  ++totals_.stuckPlays;
  eng::Log::error("play " + std::to_string(current_.number) + " has not ended after " +
                  std::to_string(static_cast<int>(STUCK_PLAY_TIME)) + " s of game time: it is stuck");
}

}  // namespace game
