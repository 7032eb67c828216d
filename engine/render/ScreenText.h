#pragma once
// A text on the screen: anchored at the object's position in fractions of the screen plus
// a pixel offset (z orders it among pictures), in a font and pixel size, with an anchor,
// an alignment for its lines, a line spacing and a plain 0..1 colour.
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {

class Camera;

class ScreenText : public Component {
 public:
  std::string text;
  std::shared_ptr<FontFace> font;  // none: the default face
  int fontSize = 16;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1.0f;
  Vec4 colour{1.0f};
  Vec2 pixelOffset{0.0f};
  Ref<Camera> renderCamera;

  // The glyphs as they are drawn this frame (empty without a font).
  TextBlock layout() const;
  // The glyphs placed around the anchor point at (0, 0), laid out again only when the text,
  // the face, the size, the anchor, the alignment or the line spacing changed; draw them
  // moved by anchorPoint(). Empty without a font.
  const TextBlock& anchoredLayout() const;
  // Where the anchor point is on the screen this frame, pixels.
  Vec2 anchorPoint() const;
  float depth() const;
  std::shared_ptr<FontFace> face() const { return font ? font : FontFace::defaultFace(); }

  void onEnable() override;
  void onDisable() override;

 private:
  struct LaidOut {
    std::string text;
    std::shared_ptr<FontFace> face;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 0.0f;
    TextBlock block;
    bool valid = false;
  };
  mutable LaidOut laidOut_;
};

}  // namespace eng
