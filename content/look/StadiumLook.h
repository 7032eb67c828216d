#pragma once
// The stadium around the match field, built from the field's constants: painted turf,
// goalposts on both end lines, a wall with boards, four stands with a seated crowd, roofs,
// light towers, and the sky and lighting that go with them.
#include "content/look/FieldPainter.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

struct StadiumLook {
  int homeTeam = 0;  // end zones, seats and most of the crowd wear this team's colours
  int awayTeam = 8;
};

namespace stadium {
inline constexpr float kWallX = 30.5f;       // inner face of the side walls
inline constexpr float kWallZ = 60.5f;       // inner face of the end walls
inline constexpr float kWallHeight = 1.2f;
inline constexpr int kStandRows = 18;
inline constexpr float kRowDepth = 0.85f;
inline constexpr float kRowRise = 0.5f;
inline constexpr float kUprightHeight = 6.1f;  // above the crossbar
}  // namespace stadium

// Builds everything under a new root object "Stadium" and returns it.
eng::Object* buildStadium(eng::Scene& scene, const StadiumLook& look = {});
// Sun, ambient light, fog and sky colours of an afternoon match.
void applyStadiumLighting();

}  // namespace content
