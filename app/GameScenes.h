#pragma once
// The scenes the windowed programs (the desktop's and the browser's) can open, and the one
// their options ask for.
#include "app/Options.h"

namespace eng {
class SceneManager;
}

namespace app {

// Registers the showcase, the clip viewer, the match scene and the widget galleries;
// returns the scene to load.
int registerGameScenes(eng::SceneManager& scenes, const Options& options);

}  // namespace app
