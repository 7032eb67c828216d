#pragma once
// Which action buttons the playing screen offers for the play under way.
#include <cstdint>

namespace game {

enum class OperationType : std::int32_t { NULL_TYPE = 0, RUN_OFFENSIVE = 1, RUN_DEFENSIVE = 2, PASS = 3 };

}  // namespace game
