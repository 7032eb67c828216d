#pragma once
// A flat picture on the screen. Its anchor is the object's position in fractions of the
// screen (x, y; z orders pictures and texts, higher on top); its size is the pixel
// rectangle plus the object's scale times the screen size. Tint: 0.5 in a channel draws
// the texture unchanged, 1.0 doubles it.
#include <memory>

#include "engine/render/ScreenLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {

class Camera;

class ScreenPicture : public Component {
 public:
  std::shared_ptr<Texture> texture;
  Vec4 colour{0.5f, 0.5f, 0.5f, 0.5f};
  Rect pixelInset;
  // When set, the picture is placed inside this camera's viewport instead of the screen.
  Ref<Camera> renderCamera;

  // The drawn rectangle in screen pixels (may have a negative width or height: mirrored).
  Rect screenRect() const;
  float depth() const;
  // The tint as a plain colour multiplier (twice the stored value).
  Vec4 effectiveTint() const { return colour * 2.0f; }

  void onEnable() override;
  void onDisable() override;
};

// The viewport a picture or text is laid out in: the render camera's pixel rectangle, or
// the whole screen.
Rect layoutViewport(const Ref<Camera>& camera);

}  // namespace eng
