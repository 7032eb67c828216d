/*
 * Converts between world space, the viewport and target pixels. The target size and viewport give
 * a pixel rectangle, its aspect shapes the projection, and projection times view feeds the point
 * and ray conversions. Nothing is cached here, so changes to the fields or transform show in the
 * next call. Enabling and disabling the component adds it to and removes it from the render
 * registry.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/base/Screen.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace eng {

int Camera::targetWidth() const { return targetTexture ? targetTexture->targetWidth() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->targetHeight() : Screen::height(); }

Rect Camera::pixelRect() const { return ScreenLayout::viewportPixels(viewport, targetWidth(), targetHeight()); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  // The camera looks along +z; GL's view space looks along -z, so z is mirrored.
  const Mat4 world = glm::translate(Mat4(1.0f), transform().position()) * glm::toMat4(transform().rotation());
  // The world matrix leaves out the object's scale, so scaling the object doesn't distort the
  // view.
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  return glm::perspective(fieldOfView * kDeg2Rad, a > 0.0f ? a : 1.0f, nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Vec4 clip = viewProjection() * Vec4(world, 1.0f);
  float w = clip.w;
  // Keeps the divide finite for points level with the camera, and keeps the sign of w so the
  // mirroring is unchanged.
  if (std::fabs(w) < 1e-6f) w = w < 0.0f ? -1e-6f : 1e-6f;
  const Vec3 ndc = Vec3(clip) / w;
  const float distance = glm::dot(world - transform().position(), transform().forward());
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, distance};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  const Vec3 v = worldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::screenPointToRay(const Vec2& pixel) const {
  const Rect r = pixelRect();
  // Undoes the viewport mapping: with x = 0 and width 800, pixel 600 becomes 0.75 * 2 - 1 = 0.5.
  const float nx = r.width > 0.0f ? (pixel.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
  const float ny = r.height > 0.0f ? (pixel.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
  const Mat4 inv = glm::inverse(viewProjection());
  Vec4 nearP = inv * Vec4(nx, ny, -1.0f, 1.0f);
  Vec4 farP = inv * Vec4(nx, ny, 1.0f, 1.0f);
  // The inverse projection leaves a w other than 1, so both points must be divided before they are
  // subtracted. The ray starts on the near plane, not at the camera's position.
  nearP /= nearP.w;
  farP /= farP.w;
  return Ray{Vec3(nearP), safeNormalize(Vec3(farP - nearP))};
}

bool Camera::drawsLayer(int layer) const {
  return (cullingMask & static_cast<std::uint32_t>(Layers::mask(layer))) != 0;
}

void Camera::onEnable() { RenderRegistry::add(this); }
void Camera::onDisable() { RenderRegistry::remove(this); }

}  // namespace eng
