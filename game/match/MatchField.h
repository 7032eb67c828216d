#pragma once
// The geometry of the field the match scene plays on, in metres (x across, z along, y up).
// The rules, the stadium builder and the renderer all read these numbers, so the painted
// lines and the lines the rules enforce cannot drift apart.
//
// The goal lines are 100 yards apart, so the extra-point spot (47 yards from the centre)
// and the kick-off line-ups (x up to 22 yards) both stand inside the field of play.
namespace game::MatchField {

// Goal lines: the front edge of each end zone.
inline constexpr float GOAL_LINE = 45.72f;
// End lines: the back edge of each end zone.
inline constexpr float END_LINE = 54.86f;
// Sidelines.
inline constexpr float SIDELINE = 24.38f;

inline constexpr float WIDTH = 2.0f * SIDELINE;
inline constexpr float LENGTH = 2.0f * END_LINE;
inline constexpr float END_ZONE_DEPTH = END_LINE - GOAL_LINE;

// Goalposts stand on the end lines.
inline constexpr float GOALPOST_Z = 54.8f;
inline constexpr float CROSSBAR_HEIGHT = 3.048f;
inline constexpr float GOALPOST_SPREAD = 5.64f;

}  // namespace game::MatchField
