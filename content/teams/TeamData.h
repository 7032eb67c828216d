#pragma once
// The sixteen teams of the league: names, abbreviations and kits. Indexed by the game's
// team number (0..15). Kits differ in lightness and pattern as well as hue so that
// colour-blind players can tell them apart.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "game/core/GameTypes.h"

namespace content {

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
};

// How the secondary colour sits on the jersey.
enum class KitPattern : std::uint8_t {
  Plain,     // secondary on collar, cuffs and numbers only
  Hoops,     // horizontal bands across the chest
  Stripes,   // vertical stripes
  Sash,      // one diagonal band
  Shoulders  // secondary yoke over the shoulders
};

struct TeamInfo {
  std::string_view name;          // "Brimvale Comets"
  std::string_view town;          // "Brimvale"
  std::string_view nickname;      // "Comets"
  std::string_view abbreviation;  // three capitals, "BVC"
  Rgb8 primary;                   // jersey body
  Rgb8 secondary;                 // trim, pattern, shirt numbers
  KitPattern pattern;
};

inline constexpr int kTeamCount = game::TEAM_NAME_COUNT;

const std::array<TeamInfo, kTeamCount>& allTeams();
// An index outside 0..15 logs a warning and gives team 0, so a bad saved value never
// reads past the table.
const TeamInfo& teamInfo(int index);

// Colour in 0..1 per channel (sRGB, as authored), alpha 1.
eng::Vec4 toColour(Rgb8 c);

}  // namespace content
