#pragma once
// The match screens' own pictures, drawn in code in the house style: the round action
// buttons, the arrows that change the formation, the coin's two faces, the plates behind
// the tips, the tip box, the banner, the finger of the flick hint and the badge that counts
// affordable upgrades. Sizes are layout pixels (800 x 480); each picture is made once.
#include <memory>

#include "content/ui/UiArt.h"
#include "engine/render/Texture.h"

namespace content::ui {

enum class MatchIcon { JukeLeft, JukeRight, SpinLeft, SpinRight, Sprint, Tackle, SlowMotion, ArrowLeft, ArrowRight, Helmet, Football };
inline constexpr int MATCH_ICON_COUNT = 11;
static_assert(static_cast<int>(MatchIcon::Football) == MATCH_ICON_COUNT - 1);

// A round button `diameter` across with an icon over a short word (none for the arrows).
std::shared_ptr<eng::Texture> actionButtonTexture(MatchIcon icon, ButtonStyle style, bool pressed, int diameter);
// An icon alone, white, `size` pixels square (on a call button, in a row of the tables).
std::shared_ptr<eng::Texture> matchIconTexture(MatchIcon icon, int size);
// One face of the coin: gold, with the helmet or the ball struck in it.
std::shared_ptr<eng::Texture> coinFaceTexture(bool helmet);
std::shared_ptr<eng::Texture> coinRimTexture();
// The slanted ribbon behind a picture tip: gold for good news, red for bad, blue otherwise.
enum class TipMood { Good, Bad, Neutral };
inline constexpr int TIP_MOOD_COUNT = 3;
static_assert(static_cast<int>(TipMood::Neutral) == TIP_MOOD_COUNT - 1);
std::shared_ptr<eng::Texture> tipRibbonTexture(TipMood mood);
std::shared_ptr<eng::Texture> tipBoxTexture();
std::shared_ptr<eng::Texture> bannerTexture();
std::shared_ptr<eng::Texture> fingerTexture();
// The steering hint's phone screen: the runner on the turf between a left and a right arrow.
std::shared_ptr<eng::Texture> phoneScreenTexture();
std::shared_ptr<eng::Texture> badgeTexture();
// A thin gold rule under a table's heading.
std::shared_ptr<eng::Texture> ruleTexture();

}  // namespace content::ui
