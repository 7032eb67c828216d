#pragma once
// The menu and career screens' own pictures, drawn in code in the house style: the main
// menu's cards, arrows and page dots, the switches of the settings, the strength gauge, the
// championship's places, results and flags, the history rows, the scrolling lists' frames
// and the achievement mark. Sizes are layout pixels (800 x 480); each is made once.
#include <memory>
#include <string>

#include "content/teams/Canvas.h"
#include "content/ui/UiArt.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

namespace content::ui {

// A card of the main menu's carousel, a big icon over its label.
std::shared_ptr<eng::Texture> menuCardTexture(Icon icon, const std::string& label);
inline constexpr int kMenuCardWidth = 200;
inline constexpr int kMenuCardHeight = 220;
// A plain chevron or symbol in a colour, `size` pixels square (arrows, marks).
std::shared_ptr<eng::Texture> symbolTexture(Icon icon, int size, Rgba colour);
std::shared_ptr<eng::Texture> pageDotTexture();
// The red bar drawn across a switched-off setting.
std::shared_ptr<eng::Texture> offSlashTexture();
// A word in gold with a dark outline, `width` x `height` pixels.
std::shared_ptr<eng::Texture> wordTexture(const std::string& word, int width, int height);
// The strength gauge: a bar from red at the top to green at the bottom.
std::shared_ptr<eng::Texture> gaugeTexture();
// A championship place's background and the frames that flag the user's and the next
// opponent's places.
std::shared_ptr<eng::Texture> placeBackTexture(int width, int height);
std::shared_ptr<eng::Texture> placeFlagTexture(bool user);
// The result of a match: 0 not played, 1 win, 2 loss, 3 draw.
std::shared_ptr<eng::Texture> resultTexture(int index);
// A row of the match history: a match or a season's header.
std::shared_ptr<eng::Texture> historyRowTexture(bool seasonHeader, int width, int height);
// A stripe behind one counter of the statistics.
std::shared_ptr<eng::Texture> counterRowTexture(int width, int height, bool even);
// A scrolling list's panel: `window` (layout pixels inside the panel, from its bottom left)
// is left clear for the rows, and the panel around it covers rows that stick out.
std::shared_ptr<eng::Texture> listFrameTexture(int width, int height, eng::Rect window);
std::shared_ptr<eng::Texture> listWindowTexture(int width, int height);
// The mark on an obtained achievement.
std::shared_ptr<eng::Texture> obtainedTexture();
// The store's equip switch, off and on.
std::shared_ptr<eng::Texture> equipTexture(bool equipped);
// The round badge of a store item: a word on a gold disc.
std::shared_ptr<eng::Texture> itemBadgeTexture(const std::string& word);
// A soft spotlight on the floor under the turning player.
std::shared_ptr<eng::Texture> plinthTexture();

}  // namespace content::ui
