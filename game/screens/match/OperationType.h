#pragma once
// Which action buttons the playing screen offers for the play under way.
#include <cstdint>

namespace game {

enum class OperationType : std::int32_t { NULL_TYPE = 0, RUN_OFFENSIVE = 1, RUN_DEFENSIVE = 2, PASS = 3 };
inline constexpr int OPERATION_TYPE_COUNT = 4;
static_assert(static_cast<int>(OperationType::PASS) == OPERATION_TYPE_COUNT - 1);

}  // namespace game
