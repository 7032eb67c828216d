#pragma once
// Builds the stand-in match screens into a match scene: the screens with their controller,
// the tips display and the labels. Build it before the match controller, which asks for its
// first screen when it is created.
namespace eng {
class Scene;
}

namespace game {

class StandInMatchScreens;

StandInMatchScreens* buildStandInMatchScreens(eng::Scene& scene);

}  // namespace game
