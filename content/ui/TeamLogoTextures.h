#pragma once
// The team pictures as textures for screens, in the folders the scene's TeamLogo reads:
// "TeamLogos/Large/TeamLogoLarge01" and so on, made on first use from the team images.
namespace eng {
class Resources;
}
namespace game {
class TeamLogo;
}

namespace content::ui {

inline constexpr const char* kLargeLogoFolder = "TeamLogos/Large";
inline constexpr const char* kSmallLogoFolder = "TeamLogos/Small";
inline constexpr const char* kNameFolder = "TeamLogos/Names";

void registerTeamLogoTextures(eng::Resources& resources);
// Points a TeamLogo at those folders and names, with the placeholder for undecided places.
void configureTeamLogo(game::TeamLogo& logos);

}  // namespace content::ui
