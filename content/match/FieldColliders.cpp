#include "content/match/FieldColliders.h"

#include <string>

#include "content/look/StadiumLook.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/LayerGetter.h"
#include "game/match/MatchField.h"
#include "game/match/ball/Goalposts.h"

namespace content {

namespace {

namespace MF = game::MatchField;
using game::MyLayer;

eng::Object* box(eng::Scene& scene, eng::Object& root, const std::string& name, MyLayer layer, const eng::Vec3& centre,
                 const eng::Vec3& size, bool trigger = false) {
  eng::Object* o = scene.createObject(name, &root);
  o->setLayer(game::LayerGetter::getLayer(layer));
  o->transform().setPosition(centre);
  auto* c = o->addComponent<eng::BoxCollider>();
  c->size = size;
  c->isTrigger = trigger;
  return o;
}

}  // namespace

eng::Object* buildFieldColliders(eng::Scene& scene) {
  eng::Object* root = scene.createObject("FieldColliders");
  eng::Object* ground = scene.createObject("Ground", root);
  ground->setLayer(game::LayerGetter::getLayer(MyLayer::GROUND));
  ground->addComponent<eng::PlaneCollider>();

  const float half = MF::GOALPOST_SPREAD * 0.5f;
  const float bar = MF::CROSSBAR_HEIGHT;
  const float t = fieldcolliders::kPostThickness;
  for (int side = -1; side <= 1; side += 2) {
    const std::string end = side < 0 ? "Back" : "Forward";
    const float z = static_cast<float>(side) * MF::GOALPOST_Z;
    const float upright = stadium::kUprightHeight;
    box(scene, *root, end + "Crossbar", MyLayer::POSTS, {0.0f, bar, z}, {MF::GOALPOST_SPREAD + t, t, t});
    box(scene, *root, end + "LeftUpright", MyLayer::POSTS, {-half, bar + upright * 0.5f, z}, {t, upright, t});
    box(scene, *root, end + "RightUpright", MyLayer::POSTS, {half, bar + upright * 0.5f, z}, {t, upright, t});
    box(scene, *root, end + "Support", MyLayer::POSTS, {0.0f, bar * 0.5f, z + static_cast<float>(side) * 1.5f},
        {0.3f, bar, 0.3f});
    // Over the bar and between the uprights, as high as they reach.
    eng::Object* goal = box(scene, *root, end + "Goal", MyLayer::GOAL, {0.0f, bar + upright * 0.5f, z},
                            {MF::GOALPOST_SPREAD - t, upright, fieldcolliders::kGoalDepth}, true);
    goal->addComponent<game::Goalposts>()->postion = {0.0f, 0.0f, z};
  }

  // The walls round the field keep a loose ball in the stadium. They reach down into the
  // ground: a ball driven into the foot of a wall standing on the ground would be pushed
  // out of it downwards, under the field, and slip away beneath it.
  const float wallX = stadium::kWallX, wallZ = stadium::kWallZ, top = stadium::kWallHeight * 4.0f;
  const float foot = -fieldcolliders::kWallFootDepth, h = top - foot, y = (top + foot) * 0.5f;
  box(scene, *root, "WallLeft", MyLayer::BOUNDRY, {-wallX - 0.5f, y, 0.0f}, {1.0f, h, 2.0f * wallZ + 2.0f});
  box(scene, *root, "WallRight", MyLayer::BOUNDRY, {wallX + 0.5f, y, 0.0f}, {1.0f, h, 2.0f * wallZ + 2.0f});
  box(scene, *root, "WallBack", MyLayer::BOUNDRY, {0.0f, y, -wallZ - 0.5f}, {2.0f * wallX + 2.0f, h, 1.0f});
  box(scene, *root, "WallForward", MyLayer::BOUNDRY, {0.0f, y, wallZ + 0.5f}, {2.0f * wallX + 2.0f, h, 1.0f});
  return root;
}

}  // namespace content
