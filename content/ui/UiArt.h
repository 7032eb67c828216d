#pragma once
// The screens' pictures, drawn in code: button plates, round icon buttons, panels, the
// header bars' parts, the stadium backdrop, pips, the possession ball and the points-just-
// scored numbers. Pictures are drawn at twice the 800 x 480 layout size so they stay sharp
// on larger screens; each is made once and shared.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "game/ui/UITypes.h"

namespace content::ui {

enum class ButtonStyle { Primary, Secondary, Go, Danger };
enum class Icon { Back, Pause, Play, Video, Gear, Next, Up, Down, Plus, Minus, Music, Sound, Check, Trophy, Star, Bars, Question, Bag, Shirt, Ball, Grid };

// A plate `width` x `height` layout pixels, pressed or not.
std::shared_ptr<eng::Texture> buttonTexture(ButtonStyle style, bool pressed, int width, int height);
// A round button `diameter` layout pixels across with an icon.
std::shared_ptr<eng::Texture> iconButtonTexture(Icon icon, bool pressed, int diameter);
// A dialog or card plate with a gold rim.
std::shared_ptr<eng::Texture> panelTexture(int width, int height);
std::shared_ptr<eng::Texture> stadiumBackdrop();
std::shared_ptr<eng::Texture> halfBlack();
std::shared_ptr<eng::Texture> curtainTexture();
// The coins header's bar and the match header's board.
std::shared_ptr<eng::Texture> headerBarTexture();
std::shared_ptr<eng::Texture> scoreBoardTexture();
std::shared_ptr<eng::Texture> titleTexture(game::HeadTitleType title);
std::shared_ptr<eng::Texture> coinTexture();
std::shared_ptr<eng::Texture> levelFrameTexture();
std::shared_ptr<eng::Texture> levelFillTexture();
std::shared_ptr<eng::Texture> movieTexture(bool ready);
std::shared_ptr<eng::Texture> possessionBallTexture();
// "+1", "+2", "+3", "+6" for the add-score index 0 … 3.
std::shared_ptr<eng::Texture> addScoreTexture(int index);
std::shared_ptr<eng::Texture> pipTexture(bool on);
std::shared_ptr<eng::Texture> nullLogoTexture();
std::shared_ptr<eng::Texture> scrollBarTexture();

// The text on a title picture.
const char* titleText(game::HeadTitleType title);

}  // namespace content::ui
