#include "content/match/MatchInvariantLimits.h"

#include "content/look/StadiumLook.h"

namespace content {

game::MatchInvariantLimits matchInvariantLimits() {
  game::MatchInvariantLimits l;
  // A metre of room past the walls: a body pressed against one is still inside.
  const float x = stadium::kWallX + 1.0f, z = stadium::kWallZ + 1.0f;
  l.stadium = {-x, -z, 2.0f * x, 2.0f * z};
  return l;
}

}  // namespace content
