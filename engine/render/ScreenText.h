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
  float depth() const;
  std::shared_ptr<FontFace> face() const { return font ? font : FontFace::defaultFace(); }

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
