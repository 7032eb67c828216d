/*
 * Assembles a match player as one object tree: the root with its player component, then the
 * dressed figure and its animation, the held ball, and last the physics body. The order matters,
 * because later steps search the tree for bones that earlier ones bring in. Registration wraps the
 * same builder as a prefab.
 */
#include "content/match/PlayerTemplate.h"

#include <string>

#include "content/animation/CharacterRig.h"
#include "content/animation/ClipCatalogue.h"
#include "content/look/BallLook.h"
#include "content/look/PlayerFigure.h"
#include "content/match/KitFitter.h"
#include "engine/physics/CapsuleBoneFollower.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/core/LayerGetter.h"
#include "game/players/Player.h"
#include "game/presentation/AnimationController.h"
#include "game/presentation/ObjectVisible.h"

namespace content {

namespace {

// Maps the flick speed to a correction of the pass depth: 6 throws to the receiver.
eng::FloatCurve flickCurve() {
  // Linear between the three points: a flick of 3.5 lies halfway from 1 to 6 and gives -0.5, one
  // of 9 gives +0.5.
  eng::FloatCurve c;
  c.interpolation = eng::Interpolation::Linear;
  c.add(1.0f, -1.0f).add(6.0f, 0.0f).add(12.0f, 1.0f);
  return c;
}

void addBody(eng::Object& o, game::Player& player) {
  auto* body = o.addComponent<eng::Rigidbody>();
  body->kind = eng::BodyKind::Driven;
  body->useGravity = false;

  auto* capsule = o.addComponent<eng::CapsuleCollider>();
  capsule->radius = playerbody::kCapsuleRadius;
  capsule->center = {0.0f, rigsize::kHeight * 0.5f, 0.0f};
  capsule->height = rigsize::kHeight;
  auto* follower = o.addComponent<eng::CapsuleBoneFollower>();
  follower->capsule = capsule;
  // The bones are looked up by name below this object, so the figure must already be in place when
  // addBody runs.
  follower->low = {o.findDeep(rig::kLCalf), o.findDeep(rig::kRCalf)};
  follower->high = {o.findDeep(rig::kHead), nullptr};
  // Fits the capsule to the pose once now, so it does not wait with its upright starting shape for
  // the first update.
  follower->follow();
  player.colliderHolder = capsule;
  // The head's segment runs up its bone from the joint to the crown.
  player.headBone = o.findDeep(rig::kHead);
  // Half the head's length up from the joint, the middle of the segment.
  player.headCentre = {0.0f, rigsize::kHeadLength * 0.5f, 0.0f};
  player.headRadius = rigsize::kHeadRadius;

  eng::Object* trigger = o.scene().createObject("Trigger", &o);
  auto* sphere = trigger->addComponent<eng::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = playerbody::kTriggerRadius;
  sphere->center = {0.0f, 1.0f, 0.0f};
  // A new player's trigger is off and detects nothing until it is enabled through triggerHolder.
  sphere->setEnabled(false);
  trigger->setLayer(game::LayerGetter::getLayer(game::MyLayer::PLAYER));
  player.triggerHolder = sphere;
}

}  // namespace

eng::Object* buildPlayer(eng::Scene& scene, eng::Object* parent) {
  eng::Object* o = scene.createObject(std::string(kPlayerTemplate), parent);
  o->setLayer(game::LayerGetter::getLayer(game::MyLayer::PLAYER));
  auto* player = o->addComponent<game::Player>();

  // Dressed as the first team until the team that takes him on dresses him again.
  PlayerKit kit;
  eng::SkinnedRenderer* figure = buildPlayerFigure(scene, *o, kit);
  attachCharacterAnimation(*o);
  o->addComponent<game::AnimationController>();
  player->skinRender = figure;
  player->skinTextures = skinTextures();
  player->clothNumTextures = {numberSheet(kit.team, true), numberSheet(kit.team, false)};
  o->addComponent<KitFitter>()->renderer = figure;

  player->ballRender = addHeldBall(*o);
  // Without that bone the player keeps its default ballTransform, so the rest of the build still
  // goes through.
  if (eng::Object* point = o->findDeep(rig::kBallPoint)) player->ballTransform = &point->transform();
  player->flickCurve = flickCurve();
  addBody(*o, *player);
  o->addComponent<game::ObjectVisible>()->player = player;
  return o;
}

void registerPlayerTemplate(eng::Resources& resources) {
  resources.registerPrefab(std::string(kPlayerTemplate),
                           [](eng::Scene& scene, eng::Object* parent) { return buildPlayer(scene, parent); });
}

}  // namespace content
