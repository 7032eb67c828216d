#include "content/match/MatchBall.h"

#include "content/look/BallLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/LayerGetter.h"

namespace content {

eng::Rigidbody* buildMatchBall(eng::Scene& scene) {
  eng::Object* ball = buildFreeBall(scene);
  ball->setLayer(game::LayerGetter::getLayer(game::MyLayer::BALL));
  auto* body = ball->addComponent<eng::Rigidbody>();
  body->kind = eng::BodyKind::Dynamic;
  body->mass = matchball::kMass;
  body->drag = matchball::kDrag;
  auto* collider = ball->addComponent<eng::BoxCollider>();
  collider->size = {2.0f * balllook::kRadius, 2.0f * balllook::kRadius, 2.0f * balllook::kHalfLength};
  collider->material.restitution = matchball::kBounce;
  collider->material.friction = matchball::kFriction;
  ball->setActive(false);
  return body;
}

}  // namespace content
