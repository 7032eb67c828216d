/*
 * Turns the plain free ball into the match ball by adding its layer, rigid body, collider,
 * anti-tunnelling component and ball state, and returns the body.
 */
#include "content/match/MatchBall.h"

#include <cstdint>

#include "content/look/BallLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Layers.h"
#include "game/core/LayerGetter.h"
#include "game/match/ball/BallState.h"
#include "game/match/ball/DontGoThroughThings.h"

namespace content {

eng::Rigidbody* buildMatchBall(eng::Scene& scene) {
  eng::Object* ball = buildFreeBall(scene);
  ball->setLayer(game::LayerGetter::getLayer(game::MyLayer::BALL));
  auto* body = ball->addComponent<eng::Rigidbody>();
  body->kind = eng::BodyKind::Dynamic;
  body->mass = matchball::kMass;
  body->drag = matchball::kDrag;
  auto* collider = ball->addComponent<eng::BoxCollider>();
  // The look's radius and half length are doubled because the box takes full sizes. Its long side
  // runs along z, as the ball's does.
  collider->size = {2.0f * balllook::kRadius, 2.0f * balllook::kRadius, 2.0f * balllook::kHalfLength};
  collider->material.restitution = matchball::kBounce;
  collider->material.friction = matchball::kFriction;
  // Each layer adds its own bit to the mask. GOAL is listed beside the solid layers although its
  // box is a trigger.
  auto* antiTunnel = ball->addComponent<game::DontGoThroughThings>();
  for (game::MyLayer stop : {game::MyLayer::GROUND, game::MyLayer::POSTS, game::MyLayer::BOUNDRY, game::MyLayer::GOAL})
    antiTunnel->layerMask |= static_cast<std::uint32_t>(eng::Layers::mask(game::LayerGetter::getLayer(stop)));
  // Both trails are made on this ball and handed to its state.
  auto* state = ball->addComponent<game::BallState>();
  state->tail1 = ballTrail(*ball, 0);
  state->tail2 = ballTrail(*ball, 1);
  // The ball state hides the ball once it has remembered its spot.
  return body;
}

}  // namespace content
