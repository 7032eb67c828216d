#pragma once
// Scene-wide lighting and sky: one sun, a sky/ground ambient, distance fog, and the sky
// gradient drawn by cameras that clear to the sky.
#include "engine/base/Math.h"

namespace eng {

struct RenderSettings {
  Vec3 sunDirection = glm::normalize(Vec3(-0.4f, -0.8f, 0.45f));  // towards where light goes
  Vec3 sunColour{1.0f, 0.96f, 0.88f};
  Vec3 ambientSky{0.45f, 0.5f, 0.6f};
  Vec3 ambientGround{0.25f, 0.26f, 0.22f};
  Vec3 skyTop{0.22f, 0.42f, 0.78f};
  Vec3 skyHorizon{0.72f, 0.82f, 0.92f};
  Vec3 skyGround{0.35f, 0.38f, 0.35f};
  bool fog = true;
  Vec3 fogColour{0.72f, 0.8f, 0.88f};
  float fogStart = 80.0f;
  float fogEnd = 400.0f;

  static RenderSettings& current();
  static void reset();
};

}  // namespace eng
