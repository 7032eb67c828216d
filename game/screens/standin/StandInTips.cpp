/*
 * Keeps the last tip and two separate timers, one for how long the tip is up and one for the
 * count-down that locks the input. Hiding a tip leaves the count-down running.
 */
#include "game/screens/standin/StandInTips.h"

#include "game/match/MessageDispatcher.h"
#include "game/match/hooks/MatchHooks.h"

namespace game {

void StandInTips::onCreate() { tipsHook_.emplace(*this); }

void StandInTips::onDestroy() { tipsHook_.reset(); }

void StandInTips::showTip(TipType type) {
  // An empty request leaves the tip that is up, and its time, as they are.
  if (type == TipType::NULL_TYPE) return;
  lastTip_ = type;
  tipLeft_ = TIP_TIME;
  // The tip goes after 3 s while the lock lasts the full 4 s.
  if (type == TipType::IMG_COUNT_DOWN) countDownLeft_ = COUNT_DOWN_TIME;
}

void StandInTips::onUpdate(float deltaTime) {
  if (tipLeft_ > 0.0f && (tipLeft_ -= deltaTime) <= 0.0f) lastTip_ = TipType::NULL_TYPE;
  if (countDownLeft_ <= 0.0f) return;
  countDownLeft_ -= deltaTime;
  if (countDownLeft_ > 0.0f) return;
  // Cleared before the broadcast, so isLockInput is already false for whoever handles the message.
  countDownLeft_ = 0.0f;
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::STADIUM, MessageType::MSG_UI_COUNT_DOWN_OVER);
}

std::string_view StandInTips::tipText(TipType type) {
  switch (type) {
    case TipType::IMG_COUNT_DOWN: return "3, 2, 1 ...";
    case TipType::TOP_PAT_ATTEMPT: return "PAT Attempt";
    case TipType::TOP_KICK_EXTRA_POINT: return "Kick Extra Point";
    case TipType::TOP_EXTRA_BONUS: return "Extra Bonus";
    case TipType::OP_TAP_TO_START: return "Tap the screen to start";
    case TipType::OP_FLICK_TO_THROW: return "Flick the ball to throw";
    case TipType::OP_FLICK_TO_KICK: return "Flick the ball to kick";
    case TipType::OP_TAP_TO_KICKOFF: return "Tap the screen to kickoff";
    default: return {};
  }
}

}  // namespace game
