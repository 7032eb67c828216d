#pragma once
// Pieces every menu and career screen is put together with: the screen's root, the round
// back button in the bottom-left corner, labels and the badge prefab the carousels copy.
#include <string>

#include "content/ui/UiWidgets.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"

namespace eng {
class Camera;
class Object;
class Resources;
class Scene;
}  // namespace eng

namespace game {
class MyButton;
}

namespace content::ui {

// The badge the team carousels copy, by name.
inline constexpr const char* kTeamBadgePrefab = "TeamBadge";
// The row of the match history the statistics screen copies, by name.
inline constexpr const char* kMatchRowPrefab = "UIMatchStatItem";
// The badge's size, layout pixels.
inline constexpr float kTeamBadgeSize = 120.0f;

// A screen's root object, in the screens' depth band.
eng::Object* addScreenRoot(eng::Scene& scene, eng::Object* parent, const std::string& name);
// The back button every screen that leaves somewhere has, bottom left.
game::MyButton* addBackButton(eng::Object& root);
// A text of `size` layout pixels in the house colours.
game::MyText* addLabel(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 at, float depth, int size,
                       eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter, eng::Vec4 colour = {1.0f, 1.0f, 1.0f, 1.0f});
inline constexpr eng::Vec4 kGoldText{1.0f, 0.86f, 0.35f, 1.0f};
inline constexpr eng::Vec4 kPaleText{0.8f, 0.88f, 1.0f, 1.0f};

void registerTeamBadge(eng::Resources& resources);
// A camera that draws nothing and only gives a list its window (viewport in screen fractions).
eng::Camera* addWindowCamera(eng::Object& root, const std::string& name, eng::Rect viewport);

}  // namespace content::ui
