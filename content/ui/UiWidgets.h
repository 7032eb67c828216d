#pragma once
// Builders for the house widgets, so every screen puts its pictures, texts and buttons
// together the same way. Positions are fractions of the screen (of the parent's place);
// sizes are pixels of the 800 x 480 layout, scaled to the real screen when the widget is
// created. Call them inside a scene or prefab builder (a build scope), so every field is
// set before the widget wakes.
#include <string>
#include <vector>

#include "content/ui/UiArt.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/render/TextLayout.h"
#include "game/ui/MyText.h"

namespace eng {
class Object;
class ScreenPicture;
}  // namespace eng

namespace game {
class MyButton;
class PropertyTextures;
}  // namespace game

namespace content::ui {

// The five sizes of a text that reads `designSize` pixels high on a 480-pixel screen, for
// the five screen-height classes of MyText.
std::vector<game::MyFont> fontSet(int designSize);

struct TextLook {
  int size = 20;
  eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter;
  eng::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
  bool shadow = true;
};

eng::Object* addNode(eng::Object& parent, const std::string& name, eng::Vec2 at, float depth);
// A picture whose layout rectangle `inset` is scaled to the screen.
eng::ScreenPicture* addPicture(eng::Object& parent, const std::string& name, std::shared_ptr<eng::Texture> texture, eng::Vec2 at,
                               eng::Rect inset, float depth);
// A picture the size of the screen.
eng::ScreenPicture* addFullScreenPicture(eng::Object& parent, const std::string& name, std::shared_ptr<eng::Texture> texture, float depth);
game::MyText* addText(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 at, float depth, TextLook look = {});
// A plate button with a label, centred at `at`; at least 48 pixels high to be easy to hit.
game::MyButton* addButton(eng::Object& parent, const std::string& name, ButtonStyle style, const std::string& label, eng::Vec2 at,
                          eng::Vec2 size, float depth);
game::MyButton* addIconButton(eng::Object& parent, const std::string& name, Icon icon, eng::Vec2 at, int diameter, float depth);
// A row of `count` pips, 22 pixels apart, the first centred at `at`.
game::PropertyTextures* addPips(eng::Object& parent, const std::string& name, int count, eng::Vec2 at, float depth);

}  // namespace content::ui
