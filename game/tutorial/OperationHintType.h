#pragma once
// The controls the operation hints animate to teach them.
#include <cstdint>

namespace game {

enum class OperationHintType : std::int32_t { JUKE = 0, SPIN, TACKLE, STEER, FLICK, CHANGE_FORMATION };
inline constexpr int OPERATION_HINT_COUNT = 6;
static_assert(static_cast<int>(OperationHintType::CHANGE_FORMATION) == OPERATION_HINT_COUNT - 1);

}  // namespace game
