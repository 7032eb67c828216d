// The coin toss screen and its coin: a gold disc with the helmet on one face and the ball
// on the other, turned by the screen and filmed by its own camera into a render texture
// that a picture in the middle of the screen shows.
#include <memory>

#include "content/look/LookTools.h"
#include "content/screens/MatchScreenParts.h"
#include "content/screens/MatchScreens.h"
#include "content/ui/UiPalette.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/core/LayerGetter.h"
#include "game/screens/match/UIGuessCoin.h"
#include "game/ui/MyButton.h"

namespace content::ui {

namespace {

using K = eng::Key;
constexpr float kOn = 2.0f;
constexpr float kRadius = 1.0f;
constexpr float kThickness = 0.14f;
constexpr int kRenderSize = 512;
// The coin is filmed far below the field, out of the match camera's sight.
constexpr eng::Vec3 kCoinPlace{0.0f, -300.0f, 0.0f};
// With the 38 degree view and the square target, the coin stays inside the picture at any angle:
// its farthest points lie about 1.0025 from the centre, while the edge of the view passes 3.1 *
// sin(19 degrees), about 1.009, from it. A camera nearer than about 3.08, or a larger kRadius
// alone, would crop the turning coin.
constexpr float kCameraDistance = 3.1f;

std::shared_ptr<eng::Mesh> faceMesh(bool front) {
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  const float r = kRadius, z = front ? -kThickness * 0.5f : kThickness * 0.5f;
  // Each face turned out from the coin (the helmet towards -z, where the camera looks from
  // at angle 0), its picture upright and unmirrored as seen from there.
  const float s = front ? 1.0f : -1.0f;
  // Flipping s mirrors x, which reverses the winding and the picture's direction together. On the
  // ball face the corner with u = 0 sits at x = +1, the left side for a viewer standing at +z.
  b.quad({-s * r, -r, z}, {-s * r, r, z}, {s * r, r, z}, {s * r, -r, z}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f});
  b.finish();
  return mesh;
}

// The rim is slightly narrower than the faces. coinFaceTexture draws its disc to 127 of 128
// pixels, about 0.992 of the face's half width, so a rim at 0.985 stays tucked under the picture's
// edge.
std::shared_ptr<eng::Mesh> rimMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  eng::MeshBuilder b(*mesh);
  // A short cylinder along z: stood on its base along y, then turned onto its side.
  b.setTransform(glm::rotate(eng::Mat4(1.0f), glm::radians(90.0f), eng::Vec3(1.0f, 0.0f, 0.0f)));
  // The base at y = -0.07 lands at z = -0.07 after the turn, so the cylinder spans exactly the gap
  // between the two faces.
  b.cylinder({0.0f, -kThickness * 0.5f, 0.0f}, kRadius * 0.985f, kRadius * 0.985f, kThickness, 40, false);
  b.finish();
  return mesh;
}

eng::Object* buildCoin(eng::Scene& scene, eng::Object& parent, int layer) {
  eng::Object* coin = scene.createObject("Coin", &parent);
  coin->transform().setLocalPosition(kCoinPlace);
  for (bool front : {true, false}) {
    eng::Object* face = scene.createObject(front ? "FaceHelmet" : "FaceFootball", coin);
    auto material = eng::Material::make({1.0f, 1.0f, 1.0f, 1.0f}, eng::ShaderKind::Lit, front ? "coin_helmet" : "coin_football");
    material->texture = coinFaceTexture(front);
    // The face is a square quad with a round picture; the cutoff drops the transparent corners so
    // that a disc remains.
    material->alphaCutoff = 0.5f;
    addMesh(*face, faceMesh(front), material);
    face->setLayer(layer);
  }
  eng::Object* rim = scene.createObject("Rim", coin);
  addMesh(*rim, rimMesh(), eng::Material::make({0.86f, 0.62f, 0.14f, 1.0f}, eng::ShaderKind::Lit, "coin_rim"));
  // Faces, rim and coin each get the layer by hand, because the coin camera draws that one layer;
  // a part added without it would be missing from the picture.
  rim->setLayer(layer);
  coin->setLayer(layer);
  return coin;
}

eng::Camera* buildCoinCamera(eng::Scene& scene, eng::Object& parent, int layer) {
  auto& resources = eng::Engine::current().resources();
  // The render texture is shared by name through the resources: a second build of the screen finds
  // the existing one and films into it instead of making another.
  auto target = resources.get<eng::RenderTexture>(game::UIGuessCoin::RENDER_TEXTURE);
  if (!target) {
    target = std::make_shared<eng::RenderTexture>(kRenderSize, kRenderSize, game::UIGuessCoin::RENDER_TEXTURE);
    resources.add<eng::RenderTexture>(game::UIGuessCoin::RENDER_TEXTURE, target);
  }
  eng::Object* o = scene.createObject(game::UIGuessCoin::COIN_CAMERA, &parent);
  o->transform().setLocalPosition(kCoinPlace - eng::Vec3(0.0f, 0.0f, kCameraDistance));
  auto* camera = o->addComponent<eng::Camera>();
  camera->fieldOfView = 38.0f;
  camera->nearClip = 0.5f;
  camera->farClip = 10.0f;
  camera->clearMode = eng::ClearMode::SolidColour;
  camera->backgroundColour = {0.0f, 0.0f, 0.0f, 0.0f};
  // One bit for one layer: layer 3, for example, gives 8. The layer must lie between 0 and 31 for
  // the shift to be valid.
  camera->cullingMask = 1u << static_cast<unsigned>(layer);
  camera->targetTexture = target;
  return camera;
}

eng::Object* buildGuessCoin(eng::Scene& scene, eng::Object* parent) {
  // Runs before the lookup below, whose result goes to both the coin and its camera; the two must
  // agree or the camera films nothing.
  game::LayerGetter::init();
  const int layer = game::LayerGetter::getLayer(game::MyLayer::COIN);
  eng::Object* root = addScreenRoot(scene, parent, "UIGuessCoin");
  auto* screen = root->addComponent<game::UIGuessCoin>();
  screen->coin = buildCoin(scene, *root, layer);
  eng::Camera* camera = buildCoinCamera(scene, *root, layer);
  screen->coinCamera = camera;
  // Needs the camera built first, since the picture shows that camera's target. The inset centres
  // a 250 pixel square on the point, matching the square render texture.
  addPicture(*root, game::UIGuessCoin::COIN_PICTURE, camera->targetTexture, {0.5f, 0.56f}, {-125, -125, 250, 250}, kOn);
  addLabel(*root, "Caption", "CALL THE TOSS", {0.5f, 0.84f}, kOn, 26, eng::TextAnchor::MiddleCenter, kGoldText);

  game::MyButton* helmet = addButton(*root, "btHelmet", ButtonStyle::Secondary, "HELMET", {0.3f, 0.13f}, {220, 64}, kOn);
  game::MyButton* football = addButton(*root, "btFootball", ButtonStyle::Secondary, "FOOTBALL", {0.7f, 0.13f}, {220, 64}, kOn);
  setHotKeys(*helmet, {K::Left, K::H});
  setHotKeys(*football, {K::Right, K::F});
  screen->btHelmet = helmet;
  screen->btFootball = football;

  eng::Object* dialog = addNode(*root, "ojDialog", {0.0f, 0.0f}, kOn);
  screen->ojDialog = dialog;
  addPicture(*dialog, "Panel", panelTexture(520, 150), {0.5f, 0.17f}, {-260, -75, 520, 150}, 0.0f);
  screen->txtGuessResult = addLabel(*dialog, "txtGuessResult", "", {0.5f, 0.27f}, 1.0f, 28, eng::TextAnchor::MiddleCenter, kGoldText);
  screen->txtGuessDescribe = addLabel(*dialog, "txtGuessDescribe", "", {0.5f, 0.195f}, 1.0f, 20);
  game::MyButton* kick = addButton(*dialog, "btKick", ButtonStyle::Primary, "KICK OFF", {0.36f, 0.115f}, {180, 56}, 1.0f);
  game::MyButton* receive = addButton(*dialog, "btReceive", ButtonStyle::Go, "RECEIVE", {0.64f, 0.115f}, {180, 56}, 1.0f);
  game::MyButton* next = addButton(*dialog, "btNext", ButtonStyle::Go, "NEXT", {0.5f, 0.1f}, {180, 56}, 1.0f);
  // Left and Right are bound to the helmet and football buttons too, so what an arrow key does
  // depends on which pair is taking input.
  setHotKeys(*kick, {K::Left, K::K});
  setHotKeys(*receive, {K::Right, K::R});
  setHotKeys(*next, {K::Return, K::Space});
  screen->btKick = kick;
  screen->btReceive = receive;
  screen->btNext = next;
  screen->buttons = {helmet, football, kick, receive, next};
  return root;
}

}  // namespace

void registerGuessCoinPrefab(eng::Resources& resources) {
  resources.registerPrefab(std::string(game::screenLook(game::ScreenId::UIGuessCoin).resource), buildGuessCoin);
}

}  // namespace content::ui
