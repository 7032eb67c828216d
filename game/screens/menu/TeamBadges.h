#pragma once
// Fills a carousel with team badges: one copy of the badge prefab per team, in the order
// given, each at the template's place with the team's large logo, laid out in the
// carousel's camera window with its off-screen switcher bound to that camera; then the
// carousel lays them out.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

class UIAlignList;

void fillTeamBadges(UIAlignList& list, const std::string& badgePrefab, const eng::Vec3& itemStandardPos, const std::vector<int>& teams);

}  // namespace game
