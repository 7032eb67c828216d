#pragma once
// What the physics module tells components about contacts.
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Object;
class Collider;

struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // points from the other collider towards this one
  float separation = 0.0f;  // negative while penetrating
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  Object* object = nullptr;      // the other collider's object
  int layer = 0;                 // the other object's layer
  Vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace eng
