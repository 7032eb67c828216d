#pragma once
// Adapts a picture laid out for 800 x 480 to the screen: its pixel rectangle is scaled by
// (width / 800, height / 480) once, when the component is created.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class GUITextureScaler : public eng::Component {
 public:
  // Where the picture's centre is, in fractions of the screen.
  eng::Vec2 getCenterPos() const;
  void scaleImg(float sx, float sy);

  void onCreate() override;

 private:
  eng::ScreenPicture* picture() const;
};

// Multiplies a picture's pixel x and width by sx, y and height by sy.
void scalePixelInset(eng::ScreenPicture& picture, float sx, float sy);

}  // namespace game
