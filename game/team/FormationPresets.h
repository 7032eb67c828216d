#pragma once
// The authored presets, in yards relative to the line of scrimmage.
#include <array>

#include "game/team/PresetFormation.h"

namespace game::FormationPresets {

std::array<PresetFormation, 5> passOffence();
std::array<PresetFormation, 5> passDefence();
std::array<PresetFormation, 5> runOffence();
std::array<PresetFormation, 5> runDefence();
PresetFormation kickOffReceiving();
PresetFormation kickOffKicking();
PresetFormation fieldGoalOffence();
PresetFormation fieldGoalDefence();

}  // namespace game::FormationPresets
