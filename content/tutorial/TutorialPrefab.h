#pragma once
// The lesson's prefab: the tutorial with its text panel, its six action buttons and the
// lights that pulse behind them, the skip button and its dialog, the finger that flicks
// and the phone that tilts before the match camera, and the nine clips they play.
#include <string_view>

namespace eng {
class Resources;
}

namespace content {

// The resource the match controller makes the lesson from.
inline constexpr std::string_view kTutorialResource = "Tutorial";

void registerTutorialPrefab(eng::Resources& resources);

}  // namespace content
