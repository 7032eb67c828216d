#pragma once
// The tips the rules ask for, the control hints, and the tips display they go to. The
// default display does nothing and never locks the input.
#include <cstdint>

namespace game {

enum class TipType : std::int32_t {
  NULL_TYPE = -1,
  IMG_RECEIVE_THE_KICK = 0,
  IMG_COUNT_DOWN,
  IMG_TOUCH_DOWN,
  IMG_PERFECT_JUKE,
  IMG_PERFECT_SPIN,
  IMG_PERFECT_TACKLE,
  IMG_PERFECT_PASS,
  IMG_GREAT_PASS,
  IMG_MISS,
  IMG_GOOD_KICK,
  IMG_FAILED_KICK,
  IMG_TURNOVER,
  IMG_ITS_GOOD,
  IMG_INTERCEPTION,
  TOP_NEED_YARD,
  TOP_END_DOWN_YARD,
  TOP_PAT_ATTEMPT,
  TOP_KICK_EXTRA_POINT,
  TOP_EXTRA_BONUS,
  OP_TAP_TO_START,
  OP_FLICK_TO_THROW,
  OP_FLICK_TO_KICK,
  OP_TAP_TO_KICKOFF,
};
inline constexpr int TIP_TYPE_COUNT = 23;
static_assert(static_cast<int>(TipType::OP_TAP_TO_KICKOFF) + 1 == TIP_TYPE_COUNT);

// The controls the hints animate.
enum class OperationHintType : std::int32_t { JUKE = 0, SPIN, TACKLE, STEER, FLICK, CHANGE_FORMATION };
inline constexpr int OPERATION_HINT_COUNT = 6;
static_assert(static_cast<int>(OperationHintType::CHANGE_FORMATION) + 1 == OPERATION_HINT_COUNT);

class TipsHook {
 public:
  virtual ~TipsHook() = default;
  // Queued behind the tips already showing.
  virtual void showTip(TipType /*type*/) {}
  // Replaces the picture tip showing now.
  virtual void forceShowTip(TipType /*type*/) {}
  // Every tip showing ends early with its fade-out.
  virtual void hideTips() {}
  virtual bool isLockInput() const { return false; }
  virtual void playerHint(OperationHintType /*type*/) {}
  virtual void stopHint(OperationHintType /*type*/) {}
};

}  // namespace game
