#pragma once
// How a collider bounces and slides. Two touching colliders use the mean of their values.
namespace eng {

struct PhysicsMaterial {
  float restitution = 0.0f;  // share of the approach speed given back: 0 stops, 1 is elastic
  float friction = 0.4f;     // tangential impulse allowed per unit of normal impulse

  static float combine(float a, float b) { return 0.5f * (a + b); }
};

}  // namespace eng
