#pragma once
// The clip catalogue is written in families, one file each; ClipCatalogue gathers them.
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace content::clips {

void addLocomotion(std::vector<eng::ClipPtr>& out);  // idles, walks, runs, leans, stops, blocking
void addEvasion(std::vector<eng::ClipPtr>& out);     // jukes, spins, stumble, shedding blockers
void addTackling(std::vector<eng::ClipPtr>& out);    // dives, trips, stand-ups
void addBallWork(std::vector<eng::ClipPtr>& out);    // throws, catches, kicks, snaps, hand-offs
void addEmotions(std::vector<eng::ClipPtr>& out);    // celebrations and despair

}  // namespace content::clips
