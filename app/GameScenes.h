#pragma once
// The scenes the windowed programs (the desktop's and the browser's) can open, and the one
// their options ask for.
#include "app/Options.h"

namespace eng {
class SceneManager;
}

namespace app {

// Registers the game's three scenes (menus, match, loading), the showcase, the clip viewer
// and the widget galleries; returns the scene to load: the menus unless the options ask
// for another.
int registerGameScenes(eng::SceneManager& scenes, const Options& options);

}  // namespace app
