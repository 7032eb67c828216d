// The control hints' props: a phone that tilts in front of the match camera (steering) and
// a finger that flicks up the screen (passing and kicking).
#include <memory>

#include "content/look/LookTools.h"
#include "content/screens/MatchScreenParts.h"
#include "content/screens/MatchScreens.h"
#include "content/ui/UiPalette.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/core/LayerGetter.h"
#include "game/tutorial/OperationHint.h"
#include "game/ui/UIAlphaGroup.h"

namespace content::ui {

namespace {

constexpr const char* kPhoneClip = "phone_tilt";
constexpr const char* kFingerClip = "finger_flick";
// In front of the camera, low in the middle of the view, metres.
constexpr eng::Vec3 kPhonePlace{0.0f, -0.3f, 1.3f};
constexpr float kTilt = 25.0f;

// Takes size before centre, the reverse of MeshBuilder::box; both are Vec3, so a swapped pair
// would still compile.
std::shared_ptr<eng::Mesh> box(eng::Vec3 size, eng::Vec3 centre) {
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  b.box(centre, size);
  b.finish();
  return mesh;
}

// The screen facing the camera (-z), its picture upright.
std::shared_ptr<eng::Mesh> screenQuad(eng::Vec2 size, float z) {
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  const float x = 0.5f * size.x, y = 0.5f * size.y;
  // The corners run the same way round as the coin's helmet face, which also looks towards -z. v
  // is 0 at the top edge because image rows count downwards.
  b.quad({x, -y, z}, {-x, -y, z}, {-x, y, z}, {x, y, z}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f});
  b.finish();
  return mesh;
}

// Tilted left, level, right and level again, twice over: how the phone steers.
std::shared_ptr<eng::AnimationClip> phoneClip() {
  auto clip = std::make_shared<eng::AnimationClip>(kPhoneClip, 4.0f);
  eng::NodeTrack& t = clip->track("");
  // Nine keys half a second apart: 0, 25, 0, -25 degrees and so on, with key 8 at 4.0 seconds back
  // on kRoll[0]. The inclusive bound is what ends the clip level, in the pose it began with.
  for (int i = 0; i <= 8; ++i) {
    static constexpr float kRoll[4] = {0.0f, kTilt, 0.0f, -kTilt};
    t.rotation.add(static_cast<float>(i) * 0.5f, eng::fromEuler(0.0f, 0.0f, kRoll[i % 4]));
  }
  return clip;
}

eng::Object* buildPhone(eng::Scene& scene, eng::Object* parent) {
  game::LayerGetter::init();
  const int layer = game::LayerGetter::getLayer(game::MyLayer::PHONE);
  eng::Object* phone = scene.createObject(game::OperationHint::PHONE_RESOURCE, parent);
  phone->transform().setLocalPosition(kPhonePlace);
  eng::Object* body = scene.createObject("Body", phone);
  addMesh(*body, box({0.46f, 0.24f, 0.03f}, {0.0f, 0.0f, 0.0f}), eng::Material::make({0.1f, 0.11f, 0.14f, 1.0f}, eng::ShaderKind::Unlit, "phone_body"));
  eng::Object* glass = scene.createObject("Screen", phone);
  auto screen = eng::Material::make({1.0f, 1.0f, 1.0f, 1.0f}, eng::ShaderKind::Unlit, "phone_screen");
  screen->texture = phoneScreenTexture();
  // The body's front lies at z = -0.015, so the glass at -0.017 sits just clear of it and the two
  // surfaces do not flicker. Its 0.4 by 0.2 shape has the proportions of the 160 by 80 texture.
  addMesh(*glass, screenQuad({0.4f, 0.2f}, -0.017f), std::move(screen));
  // Comes after both children are attached, so that the recursive call reaches them.
  phone->setLayerRecursively(layer);
  phone->addComponent<eng::Animation>()->addClip(phoneClip());
  return phone;
}

eng::Object* buildFinger(eng::Scene& scene, eng::Object* parent) {
  eng::Object* finger = scene.createObject(game::OperationHint::FINGER_RESOURCE, parent);
  // The inset puts the node's own point on the fingertip rather than the picture's middle: 30 of
  // 72 pixels across, where the finger is drawn, and 18 below the top edge.
  addPicture(*finger, "Finger", fingerTexture(), {0.0f, 0.0f}, {-30, -92, 72, 110}, 0.0f);
  finger->addComponent<game::UIAlphaGroup>();
  auto clip = std::make_shared<eng::AnimationClip>(kFingerClip, 1.4f, eng::WrapMode::Loop);
  eng::NodeTrack& t = clip->track("");
  t.position.interpolation = eng::Interpolation::Linear;
  // The finger rests until 0.3, moves up from 0.2 to 0.5 by 0.75, then holds; at 0.525 seconds it
  // is halfway, at 0.35.
  t.position.add(0.0f, {0.5f, 0.2f, 0.0f}).add(0.3f, {0.5f, 0.2f, 0.0f}).add(0.75f, {0.5f, 0.5f, 0.0f}).add(1.4f, {0.5f, 0.5f, 0.0f});
  eng::PropertyTrack& alpha = clip->property("", game::UIAlphaGroup::ALPHA);
  alpha.curve.interpolation = eng::Interpolation::Linear;
  // Alpha is 0 from 1.0 to the end and starts again from 0, so the jump back down when the clip
  // loops is not seen. A change to the clip's length or to either track has to keep that hidden
  // stretch.
  alpha.curve.add(0.0f, 0.0f).add(0.2f, 1.0f).add(0.75f, 1.0f).add(1.0f, 0.0f).add(1.4f, 0.0f);
  finger->addComponent<eng::Animation>()->addClip(clip);
  return finger;
}

}  // namespace

void registerHintPrefabs(eng::Resources& resources) {
  resources.registerPrefab(game::OperationHint::PHONE_RESOURCE, buildPhone);
  resources.registerPrefab(game::OperationHint::FINGER_RESOURCE, buildFinger);
}

// Makes just the object that carries the component; the phone and the finger are separate prefabs,
// registered above under names that OperationHint declares.
game::OperationHint* buildOperationHint(eng::Scene& scene) {
  eng::Object* root = scene.createObject("OperationHint");
  root->transform().setLocalPosition({0.0f, 0.0f, depth::POPUP + 5.0f});
  return root->addComponent<game::OperationHint>();
}

}  // namespace content::ui
