#pragma once
// The match checks' limits from the match scene as it is built: the stadium's walls.
#include "game/match/MatchInvariants.h"

namespace content {

game::MatchInvariantLimits matchInvariantLimits();

}  // namespace content
