/*
 * Sweeps a ray along the ball's path after each physics step, from previousPosition to where the
 * body is now. onCreate takes the size limits from the box collider, and onPhysicsStep checks only
 * movements longer than the smallest half-size that wasPlaced does not rule out. previousPosition
 * links one step to the next, so it is refreshed on enabling and at the end of each step. The
 * collision callbacks stand apart from this and only switch the angular drag.
 */
#include "game/match/ball/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/core/LayerGetter.h"
#include "game/match/ball/BallState.h"

namespace game {

namespace {
// A step's movement longer than this many times the flight the velocity explains is a
// placement by code.
constexpr float kPlacedFactor = 3.0f;
constexpr float kPlacedSlack = 0.05f;  // metres
}  // namespace

void DontGoThroughThings::onCreate() {
  myRigidbody = object().getComponent<eng::Rigidbody>();
  originPos = myRigidbody ? myRigidbody->position() : transform().position();
  previousPosition = originPos;
  if (const auto* box = object().getComponent<eng::BoxCollider>()) {
    const eng::Vec3 half = box->size * 0.5f;
    minimumExtent = std::min({half.x, half.y, half.z});
  }
  // A half-size of 0.1 with the default skinWidth of 0.1 gives 0.09. Without a box collider
  // minimumExtent keeps its value, 0 by default.
  partialExtent = minimumExtent * (1.0f - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

// Each flight starts where the ball is now, not where it last flew.
void DontGoThroughThings::onEnable() {
  if (myRigidbody) previousPosition = myRigidbody->position();
}

// At 20 m/s and a 0.02 s step the flight is 0.4 m, so movements over 0.4 * 3 + 0.05 = 1.25 m count
// as placed. The slack keeps tiny shifts of a resting ball from counting. The caller must have
// checked myRigidbody.
bool DontGoThroughThings::wasPlaced(const eng::Vec3& movement, float fixedDeltaTime) const {
  const float flight = glm::length(myRigidbody->velocity()) * fixedDeltaTime;
  return glm::length(movement) > flight * kPlacedFactor + kPlacedSlack;
}

void DontGoThroughThings::onPhysicsStep(float fixedDeltaTime) {
  if (!myRigidbody) return;
  const eng::Vec3 position = myRigidbody->position();
  const eng::Vec3 movement = position - previousPosition;
  const float sqrLength = glm::dot(movement, movement);
  if (sqrLength > sqrMinimumExtent && !wasPlaced(movement, fixedDeltaTime)) {
    eng::PhysicsWorld* world = eng::PhysicsWorld::find();
    eng::RaycastHit hit;
    const float length = std::sqrt(sqrLength);
    // The goal is a trigger, so triggers count.
    if (world && world->raycast(previousPosition, movement, length, layerMask, true, hit) && hit.collider) {
      // Tested before isTrigger, because the goal is itself a trigger; other triggers leave the
      // ball's flight alone.
      if (hit.collider->object().layer() == LayerGetter::getLayer(MyLayer::GOAL)) {
        if (BallState* ball = BallState::get()) ball->onGoal();
      } else if (!hit.collider->isTrigger) {
        // Backing off by a little less than the half-size leaves a slight overlap for the physics
        // to find. length cannot be 0 here, since its square exceeded sqrMinimumExtent.
        myRigidbody->setPosition(hit.point - (movement / length) * partialExtent);
      }
    }
  }
  // Read again rather than reusing position, because the ball may just have been moved back.
  previousPosition = myRigidbody->position();
}

void DontGoThroughThings::onCollisionEnter(const eng::Collision& /*collision*/) {
  if (myRigidbody) myRigidbody->angularDrag = TOUCHING_ANGULAR_DRAG;
}

void DontGoThroughThings::onCollisionExit(const eng::Collision& /*collision*/) {
  if (myRigidbody) myRigidbody->angularDrag = FREE_ANGULAR_DRAG;
}

}  // namespace game
