/*
 * Puts together scene objects for the house pictures, texts, buttons and pips. Each builder starts
 * from addNode, hangs components on the new object and returns the part a caller goes on to set
 * up. A button puts its label on a child through addText and a pip row makes its children through
 * addPicture, so positions and depths add up from parent to child. GlobalDefine::screenScale is
 * read while a shadowed text is being built, so it must be set by then.
 */
#include "content/ui/UiWidgets.h"

#include <algorithm>
#include <cmath>

#include "content/ui/UiPalette.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDefine.h"
#include "game/ui/GUITextureScaler.h"
#include "game/ui/MyButton.h"
#include "game/ui/PropertyTextures.h"

namespace content::ui {

namespace {

// Typical screen heights of MyText's five classes, against the 480 the layout is made for.
constexpr float kClassScale[game::MyText::MAX_FONTS_COUNT] = {240.0f / 480.0f, 340.0f / 480.0f, 1.0f, 720.0f / 480.0f, 1440.0f / 480.0f};
// Buttons use this one colour for both their normal and their activated state, so a press shows by
// the texture swap and not by a tint.
constexpr game::Color32 kNeutral{128, 128, 128, 128};
constexpr float kLabelAbove = 0.5f;

eng::Vec4 colourOf(Rgba c) { return eng::Vec4(c.r, c.g, c.b, c.a) / 255.0f; }

}  // namespace

// Returns one font per entry of kClassScale, in that order. A designSize of 20 gives 10, 14, 20,
// 30 and 60; a designSize of 10 would give 5 for the smallest class and is raised to 6.
std::vector<game::MyFont> fontSet(int designSize) {
  const auto face = eng::FontFace::system("DejaVuSans-Bold");
  std::vector<game::MyFont> fonts;
  for (float scale : kClassScale) fonts.push_back({face, std::max(6, static_cast<int>(std::lround(designSize * scale)))});
  return fonts;
}

eng::Object* addNode(eng::Object& parent, const std::string& name, eng::Vec2 at, float depth) {
  eng::Object* o = parent.scene().createObject(name, &parent);
  o->transform().setLocalPosition({at.x, at.y, depth});
  return o;
}

eng::ScreenPicture* addPicture(eng::Object& parent, const std::string& name, std::shared_ptr<eng::Texture> texture, eng::Vec2 at,
                               eng::Rect inset, float depth) {
  eng::Object* o = addNode(parent, name, at, depth);
  // With no x and y scale the size comes from pixelInset alone; z stays 1 so that children keep
  // their depth offsets.
  o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
  auto* p = o->addComponent<eng::ScreenPicture>();
  p->texture = std::move(texture);
  p->pixelInset = inset;
  // The inset is left in layout pixels for the scaler, so callers must not multiply it by the
  // screen scale themselves.
  o->addComponent<game::GUITextureScaler>();
  return p;
}

eng::ScreenPicture* addFullScreenPicture(eng::Object& parent, const std::string& name, std::shared_ptr<eng::Texture> texture, float depth) {
  // Unlike addPicture this sets neither an inset nor a zero scale, which lets the picture span the
  // screen around its centre.
  eng::Object* o = addNode(parent, name, {0.5f, 0.5f}, depth);
  auto* p = o->addComponent<eng::ScreenPicture>();
  p->texture = std::move(texture);
  return p;
}

game::MyText* addText(eng::Object& parent, const std::string& name, const std::string& value, eng::Vec2 at, float depth, TextLook look) {
  eng::Object* o = addNode(parent, name, at, depth);
  auto* text = o->addComponent<eng::ScreenText>();
  text->text = value;
  text->anchor = look.anchor;
  text->alignment = eng::TextAlignment::Center;
  text->colour = look.colour;
  auto* my = o->addComponent<game::MyText>();
  my->fonts = fontSet(look.size);
  my->isSetColor = true;
  my->fontColor = look.colour;
  if (look.shadow) {
    // A dark copy a little down and right keeps light text readable on any picture.
    eng::Object* s = addNode(*o, name + "Shadow", {0.0f, 0.0f}, -0.01f);
    auto* shadow = s->addComponent<eng::ScreenText>();
    shadow->text = value;
    // Size 20 gives 1.6 layout pixels, sizes up to 12 get the minimum of 1. No scaler touches this
    // offset, so it is turned into screen pixels here.
    const float lift = std::max(1.0f, static_cast<float>(look.size) * 0.08f) * game::GlobalDefine::screenScale.y;
    shadow->pixelOffset = {lift, -lift};
    my->txtShadow = shadow;
    my->shadowMats.assign(my->fonts.size(), colourOf({0, 0, 0, 200}));
  }
  return my;
}

game::MyButton* addButton(eng::Object& parent, const std::string& name, ButtonStyle style, const std::string& label, eng::Vec2 at,
                          eng::Vec2 size, float depth) {
  // Rounded once, so that the texture and the inset agree on the same whole size.
  const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(std::max(size.y, 48.0f)));
  eng::Object* o = addNode(parent, name, at, depth);
  o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
  auto* p = o->addComponent<eng::ScreenPicture>();
  p->texture = buttonTexture(style, false, w, h);
  p->pixelInset = {-w * 0.5f, -h * 0.5f, static_cast<float>(w), static_cast<float>(h)};
  auto* b = o->addComponent<game::MyButton>();
  b->activatedTexture = buttonTexture(style, true, w, h);
  b->normalColor = b->activedColor = kNeutral;
  if (!label.empty()) {
    TextLook look;
    // A plate 56 high gets a 22 pixel label; one 100 high would get 40 and is held to 30.
    look.size = std::clamp(h * 2 / 5, 16, 30);
    look.colour = style == ButtonStyle::Primary ? colourOf(kInk) : colourOf(kWhite);
    look.shadow = style != ButtonStyle::Primary;
    addText(*o, name + "Label", label, {0.0f, 0.0f}, kLabelAbove, look);
  }
  return b;
}

game::MyButton* addIconButton(eng::Object& parent, const std::string& name, Icon icon, eng::Vec2 at, int diameter, float depth) {
  diameter = std::max(diameter, 48);
  eng::Object* o = addNode(parent, name, at, depth);
  o->transform().setLocalScale({0.0f, 0.0f, 1.0f});
  auto* p = o->addComponent<eng::ScreenPicture>();
  p->texture = iconButtonTexture(icon, false, diameter);
  const float d = static_cast<float>(diameter);
  p->pixelInset = {-d * 0.5f, -d * 0.5f, d, d};
  auto* b = o->addComponent<game::MyButton>();
  b->activatedTexture = iconButtonTexture(icon, true, diameter);
  b->normalColor = b->activedColor = kNeutral;
  return b;
}

game::PropertyTextures* addPips(eng::Object& parent, const std::string& name, int count, eng::Vec2 at, float depth) {
  eng::Object* row = addNode(parent, name, at, depth);
  auto* pips = row->addComponent<game::PropertyTextures>();
  pips->textureOn = pipTexture(true);
  pips->textureOff = pipTexture(false);
  // The spacing sits in the insets, which are layout pixels, since node positions are fractions of
  // the screen. Pip 0 spans -9 to 9 and pip 4 spans 79 to 97. All start unlit until setProperty is
  // called.
  for (int i = 0; i < count; ++i)
    pips->guiTextures.emplace_back(addPicture(*row, name + std::to_string(i), pips->textureOff, {0.0f, 0.0f}, {i * 22.0f - 9.0f, -9.0f, 18.0f, 18.0f}, 0.0f));
  return pips;
}

}  // namespace content::ui
