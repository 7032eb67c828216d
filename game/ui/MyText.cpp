/*
 * Chooses a font for the screen's height when created and keeps a text and its optional shadow in
 * step. applyFont turns the height into an index, limits it to the fonts available and copies face
 * and size to both texts. Colour takes a separate path: setters and the animation write fontColor,
 * and applyColor copies it to the main text, once a frame while an animation runs.
 */
#include "game/ui/MyText.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
constexpr std::string_view kColourChannels[4] = {"fontColor.r", "fontColor.g", "fontColor.b", "fontColor.a"};
}  // namespace

int MyText::fontIndexForHeight(int h) {
  // The lower limits are exclusive and 1100 is inclusive: 480 gives FONT_MIDDLE, while 500 and
  // 1100 both give FONT_LARGE.
  if (h < 300) return FONT_MINI;
  if (h < 400) return FONT_SMALL;
  if (h < 500) return FONT_MIDDLE;
  if (h > 1100) return FONT_VERY_LARGE;
  return FONT_LARGE;
}

int MyText::extendedFontIndex(const std::vector<int>& heights, int h) {
  // The first match wins, so heights must ascend. With {400, 800}, a height of 400 gives 1 and 900
  // gives 2, which is why two heights need three fonts.
  for (std::size_t i = 0; i < heights.size(); ++i)
    if (heights[i] > h) return static_cast<int>(i);
  return static_cast<int>(heights.size());
}

eng::ScreenText* MyText::text() const { return object().getComponent<eng::ScreenText>(); }

void MyText::onCreate() { applyFont(); }

void MyText::applyFont() {
  const int h = eng::Screen::height();
  if (isExtend) {
    textSize = extendedFontIndex(heightList, h);
    if (fonts.size() < heightList.size() + 1) eng::Log::warning("!!!!!!!!!!!!! fonts size can't mathc heightList");
  } else {
    textSize = fontIndexForHeight(h);
  }
  eng::ScreenText* t = text();
  if (!t || fonts.empty()) return;
  // Too short a font list falls back to its last entry: with three fonts, index 4 becomes 2.
  textSize = std::clamp(textSize, 0, static_cast<int>(fonts.size()) - 1);
  const MyFont& f = fonts[static_cast<std::size_t>(textSize)];
  t->font = f.face;
  t->fontSize = f.pixelSize;
  if (isSetColor) t->colour = fontColor;
  if (eng::ScreenText* s = txtShadow.get()) {
    s->font = f.face;
    s->fontSize = f.pixelSize;
    if (shadowMats.size() != fonts.size()) eng::Log::debug(object().name() + "'s shadow count should be fonts.Length");
    // The shadow keeps its own colour when the list has no entry for this size.
    if (static_cast<std::size_t>(textSize) < shadowMats.size()) s->colour = shadowMats[static_cast<std::size_t>(textSize)];
    s->alignment = t->alignment;
    s->anchor = t->anchor;
    s->lineSpacing = t->lineSpacing;
  }
}

void MyText::setText(std::string_view value) {
  if (eng::ScreenText* t = text(); t && t->text != value) t->text = value;
  if (eng::ScreenText* s = txtShadow.get(); s && s->text != value) s->text = value;
}

const std::string& MyText::getText() const {
  // Static, because the function returns a reference that must stay valid after the call.
  static const std::string kEmpty;
  const eng::ScreenText* t = text();
  return t ? t->text : kEmpty;
}

void MyText::setColor(float r, float g, float b, float a) {
  // Colour changes are refused unless isSetColor is on; the text then keeps the colour it has.
  if (!isSetColor) {
    eng::Log::debug("please set " + object().name() + "'s isSetColor var to true", eng::LogLevel::Warning);
    return;
  }
  fontColor = {r, g, b, a};
  applyColor();
}

void MyText::applyColor() {
  if (eng::ScreenText* t = text()) t->colour = fontColor;
}

void MyText::setEnable(bool enable) {
  if (eng::ScreenText* t = text()) t->setEnabled(enable);
  if (eng::ScreenText* s = txtShadow.get()) s->setEnabled(enable);
}

void MyText::setActive(bool active) { object().setActive(active); }

void MyText::endAnimation() {
  isInAnimation = false;
  // Copies the final value, since onUpdate stops doing so once the flag is off.
  applyColor();
}

void MyText::onUpdate(float) {
  if (isInAnimation) applyColor();
}

int MyText::animatedPropertyId(std::string_view name) const {
  // The id is the channel's index in fontColor, 0 to 3; the two accessors below ignore the -1 of
  // an unknown name.
  for (int i = 0; i < 4; ++i)
    if (kColourChannels[i] == name) return i;
  return -1;
}

float MyText::animatedValue(int id) const { return id >= 0 && id < 4 ? fontColor[id] : 0.0f; }

void MyText::setAnimatedValue(int id, float value) {
  // Changes only the stored colour; the text shows it at the next applyColor.
  if (id >= 0 && id < 4) fontColor[id] = value;
}

}  // namespace game
