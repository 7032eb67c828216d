#pragma once
// A camera: a perspective view along its object's forward (+z) axis, drawn into a part of
// the screen or into a render texture. Cameras draw in depth order, lowest first.
#include <cstdint>
#include <memory>

#include "engine/render/Frustum.h"
#include "engine/render/ScreenLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ClearMode { Sky, SolidColour, DepthOnly, Nothing };

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // fractions of the target
  float depth = 0.0f;
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is drawn
  ClearMode clearMode = ClearMode::Sky;
  Vec4 backgroundColour{0.19f, 0.3f, 0.47f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture;

  // Size of what the camera draws into (the screen or its target texture).
  int targetWidth() const;
  int targetHeight() const;
  // The viewport in pixels of the target.
  Rect pixelRect() const;
  float aspect() const;

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
  Frustum frustum() const { return Frustum::fromMatrix(viewProjection()); }

  // Pixels of the target (origin bottom left) and, in z, the distance in front of the
  // camera along its forward axis. A point behind the camera comes out mirrored.
  Vec3 worldToScreenPoint(const Vec3& world) const;
  // Like worldToScreenPoint, in fractions of the viewport.
  Vec3 worldToViewportPoint(const Vec3& world) const;
  // The ray from the camera through a pixel of the target.
  Ray screenPointToRay(const Vec2& pixel) const;
  bool drawsLayer(int layer) const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
