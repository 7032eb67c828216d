/*
 * Keeps the league's teams in one constant table and hands out references into it, so callers copy
 * nothing and the references stay valid for the whole run. Because both accessors refer to the
 * same array, an entry's address also tells its index, which the badge drawing relies on.
 */
#include "content/teams/TeamData.h"

#include <string>

#include "engine/base/Log.h"

namespace content {

namespace {

// A row's position is its team number, so reordering rows changes what existing numbers mean. The
// row count must equal kTeamCount, or the initialisation does not compile.
constexpr std::array<TeamInfo, kTeamCount> kTeams = std::to_array<TeamInfo>({
    {"Brimvale Comets", "Brimvale", "Comets", "BVC", {30, 80, 200}, {245, 245, 245}, KitPattern::Plain},
    {"Ashford Foxes", "Ashford", "Foxes", "ASF", {240, 120, 20}, {30, 30, 30}, KitPattern::Plain},
    {"Corran Wolves", "Corran", "Wolves", "COW", {90, 95, 105}, {235, 200, 60}, KitPattern::Stripes},
    {"Dunmoor Stags", "Dunmoor", "Stags", "DUN", {15, 85, 45}, {240, 225, 170}, KitPattern::Shoulders},
    {"Eastmere Herons", "Eastmere", "Herons", "EAH", {130, 200, 245}, {20, 30, 80}, KitPattern::Stripes},
    {"Fallowby Hornets", "Fallowby", "Hornets", "FAH", {250, 215, 30}, {20, 20, 20}, KitPattern::Hoops},
    {"Glenhollow Owls", "Glenhollow", "Owls", "GLO", {125, 45, 150}, {240, 190, 50}, KitPattern::Shoulders},
    {"Harrowgate Rams", "Harrowgate", "Rams", "HAR", {110, 15, 35}, {200, 200, 205}, KitPattern::Plain},
    {"Ironbridge Bulls", "Ironbridge", "Bulls", "IRB", {215, 30, 30}, {250, 250, 250}, KitPattern::Hoops},
    {"Juniper Bay Pelicans", "Juniper Bay", "Pelicans", "JBP", {0, 150, 150}, {250, 250, 250}, KitPattern::Hoops},
    {"Kestrel Point Hawks", "Kestrel Point", "Hawks", "KPH", {150, 95, 45}, {30, 30, 30}, KitPattern::Stripes},
    {"Larkspur Lynx", "Larkspur", "Lynx", "LAL", {235, 120, 190}, {60, 60, 60}, KitPattern::Sash},
    {"Marrowdale Mariners", "Marrowdale", "Mariners", "MAM", {15, 25, 75}, {250, 140, 30}, KitPattern::Sash},
    {"Northwick Bears", "Northwick", "Bears", "NWB", {20, 20, 20}, {220, 40, 40}, KitPattern::Hoops},
    {"Oakhaven Otters", "Oakhaven", "Otters", "OAO", {160, 215, 70}, {20, 70, 30}, KitPattern::Shoulders},
    {"Pembury Pilots", "Pembury", "Pilots", "PEP", {240, 240, 240}, {30, 60, 170}, KitPattern::Plain},
});

}  // namespace

const std::array<TeamInfo, kTeamCount>& allTeams() { return kTeams; }

const TeamInfo& teamInfo(int index) {
  // Tested before the cast below, which would turn -1 into a huge unsigned index.
  if (index < 0 || index >= kTeamCount) {
    eng::Log::warning("team index " + std::to_string(index) + " out of range; using team 0");
    return kTeams[0];
  }
  return kTeams[static_cast<std::size_t>(index)];
}

eng::Vec4 toColour(Rgb8 c) {
  // The float divisor matters: 30 / 255 in integers would be 0 instead of about 0.118. The values
  // are scaled without conversion to linear light.
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
}

}  // namespace content
