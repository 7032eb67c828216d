#pragma once
// The tips the match can put on screen: picture tips (an animated image), the top banner
// (a line of text) and operation tips (a text box that fades in and out).
#include <cstdint>

namespace game {

// (NULL is taken by the C library's macro.)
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
static_assert(static_cast<int>(TipType::OP_TAP_TO_KICKOFF) == TIP_TYPE_COUNT - 1);

// The picture tips come first, then the banner tips, then the operation tips.
inline constexpr int IMG_TIP_COUNT = 14;
static_assert(static_cast<int>(TipType::IMG_INTERCEPTION) == IMG_TIP_COUNT - 1);

enum class TipKind : std::int32_t { NONE, IMG, TOP, OP };
inline constexpr int TIP_KIND_COUNT = 4;
static_assert(static_cast<int>(TipKind::OP) == TIP_KIND_COUNT - 1);

inline constexpr int toInt(TipType t) { return static_cast<int>(t); }

// NONE for NULL_TYPE and for any value past the last tip.
inline constexpr TipKind tipKind(TipType t) {
  const int i = toInt(t);
  if (i < 0 || i >= TIP_TYPE_COUNT) return TipKind::NONE;
  if (i <= toInt(TipType::IMG_INTERCEPTION)) return TipKind::IMG;
  if (i <= toInt(TipType::TOP_EXTRA_BONUS)) return TipKind::TOP;
  return TipKind::OP;
}

}  // namespace game
