#pragma once
// A screen text with an optional shadow copy and a font chosen by the screen's height, so
// the same layout reads well from small phones to tablets. Its colour can be animated
// through "fontColor.r" … "fontColor.a" while an animation runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/base/Math.h"
#include "engine/render/Font.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class ScreenText;
}

namespace game {

// One of a text's sizes: a face and its pixel size.
struct MyFont {
  std::shared_ptr<eng::FontFace> face;  // null: the default face
  int pixelSize = 16;
};

class MyText : public eng::Component, public eng::AnimatedProperty {
 public:
  static constexpr int MAX_FONTS_COUNT = 5;
  static constexpr int FONT_MINI = 0;
  static constexpr int FONT_SMALL = 1;
  static constexpr int FONT_MIDDLE = 2;
  static constexpr int FONT_LARGE = 3;
  static constexpr int FONT_VERY_LARGE = 4;
  static_assert(FONT_VERY_LARGE == MAX_FONTS_COUNT - 1);

  std::vector<MyFont> fonts;  // one per size, smallest first
  eng::Ref<eng::ScreenText> txtShadow;
  std::vector<eng::Vec4> shadowMats;  // the shadow's colour at each size
  bool isSetColor = false;
  eng::Vec4 fontColor{1.0f, 1.0f, 1.0f, 1.0f};
  int textSize = 0;
  bool isInAnimation = false;
  bool isExtend = false;
  std::vector<int> heightList;  // screen heights for the extended size choice

  // The size for a screen of this height: 0 below 300 pixels, 1 below 400, 2 below 500,
  // 3 up to 1100 and 4 above.
  static int fontIndexForHeight(int screenHeight);
  // The first entry of `heights` above the screen height, or the list's length.
  static int extendedFontIndex(const std::vector<int>& heights, int screenHeight);

  void setText(std::string_view text);
  const std::string& getText() const;
  void setColor(float r, float g, float b, float a);
  void setEnable(bool enable);
  void setActive(bool active);
  void startAnimation() { isInAnimation = true; }
  void endAnimation();
  eng::ScreenText* text() const;
  // Picks the size for the current screen and puts its font on the text and its shadow.
  void applyFont();

  void onCreate() override;
  void onUpdate(float deltaTime) override;

  int animatedPropertyId(std::string_view name) const override;
  float animatedValue(int id) const override;
  void setAnimatedValue(int id, float value) override;

 private:
  void applyColor();
};

}  // namespace game
