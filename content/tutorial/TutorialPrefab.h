#pragma once
// The lesson's prefab: the tutorial with its text panel, its six action buttons and the
// lights that pulse behind them, the skip button and its dialog, and the nine clips they
// play (the finger's flick and the phone's tilt on the match's own hint finger and phone).
#include <string_view>

namespace eng {
class Resources;
}

namespace content {

// The resource the match controller makes the lesson from.
inline constexpr std::string_view kTutorialResource = "Tutorial";

void registerTutorialPrefab(eng::Resources& resources);

}  // namespace content
