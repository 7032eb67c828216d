#pragma once
// The screens of the running scene by their id, and switching to one: the creator of a
// large screen, or the main menu and team-versus screen the menu scene keeps in itself.
#include "game/ui/UIScreenTable.h"
#include "game/ui/UITypes.h"

namespace game {

class UIBase;

// Null when the scene has no such screen.
UIBase* sceneScreen(ScreenId id);
// Switches the scene's screen controller to the screen; false (with a warning) when the
// scene has no controller or no such screen.
bool switchToScreen(ScreenId id, UIChangeType changeType = UIChangeType::FADE);

}  // namespace game
