#pragma once
// The pictures made for each team at start-up: a large and a small badge, a picture of
// its name, and the sheet of shirt numbers its players wear.
#include <array>
#include <string>

#include "content/teams/PixelImage.h"
#include "content/teams/TeamData.h"

namespace eng {
class Resources;
}

namespace content {

class TextRaster;

inline constexpr int kLargeLogoSize = 256;
inline constexpr int kSmallLogoSize = 64;
inline constexpr int kNamePictureWidth = 512;
inline constexpr int kNamePictureHeight = 80;
// The number sheet: 11 square cells side by side; a player's number index i is shown
// with the texture's horizontal offset i / 11.
inline constexpr int kShirtNumberCount = 11;
inline constexpr int kNumberCellSize = 64;

// The number printed in each cell of the sheet.
const std::array<int, kShirtNumberCount>& shirtNumbers();

// Each maker takes a team index 0..15 (another index draws team 0, with a warning) and
// draws its lettering with `text` (one font shared by many pictures).
PixelImage makeLargeLogo(int team, const TextRaster& text);
PixelImage makeSmallLogo(int team, const TextRaster& text);
// The team's name in white with a dark outline, centred, on a transparent ground.
PixelImage makeNamePicture(int team, const TextRaster& text);
// Numbers in the kit's secondary colour, outlined for contrast. Where there is no number
// the pixels carry the kit's primary colour at alpha 0, so a renderer that ignores alpha
// still shows the jersey.
PixelImage makeNumberSheet(int team, const TextRaster& text);

// Resource names of the pictures of team `index` (0..15): "TeamLogoLarge01" … .
std::string largeLogoName(int index);
std::string smallLogoName(int index);
std::string namePictureName(int index);

// Registers every team's logos and name picture as PixelImage assets made on first use.
void registerTeamImages(eng::Resources& resources);

}  // namespace content
