#pragma once
// Pieces the match screens are put together with, beside those every screen shares
// (ScreenParts.h): round action buttons, keys on buttons, the table of both teams' figures
// that the pause and game-over screens share, and the fade clips of tips and props.
#include <initializer_list>
#include <memory>
#include <string>

#include "content/screens/MatchArt.h"
#include "content/screens/ScreenParts.h"
#include "content/ui/UiWidgets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"
#include "engine/input/InputTypes.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace game {
class MyButton;
struct TeamStatsTexts;
}  // namespace game

namespace content::ui {

// A round button with an icon and its word, `diameter` layout pixels across.
game::MyButton* addActionButton(eng::Object& parent, const std::string& name, MatchIcon icon, ButtonStyle style, eng::Vec2 at, int diameter,
                                float depth);
// Keys that press the button too (at most two).
void setHotKeys(game::MyButton& button, std::initializer_list<eng::Key> keys);
// The text on a plate button (its label).
game::MyText* buttonLabel(game::MyButton& button);

// Both teams' passing, rushing and total yards and first downs in rows between their large
// logos, centred at height `centreY`.
void addStatsTable(eng::Object& root, game::TeamStatsTexts& user, game::TeamStatsTexts& opponent, float centreY, float depth);

// A clip of `length` seconds that fades the "alpha" of a UIAlphaGroup on `node` in over
// `fade` seconds and out over the last `fade`, and lifts the node by `rise` (fractions of the
// screen) from `at` while it fades in.
std::shared_ptr<eng::AnimationClip> fadeInOutClip(const std::string& name, const std::string& node, float length, float fade,
                                                  eng::Vec2 at, float depth, float rise);

}  // namespace content::ui
