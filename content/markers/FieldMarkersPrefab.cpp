/*
 * Builds the object tree for the markers on the field and hands its pieces to the game components
 * that use them. buildFieldMarkers registers the route line's prefab, makes the root, hangs the
 * SceneFlag set, the blocker marks and the route-line factory under it, and then adds the
 * FieldMarkers component. Meshes, materials and pictures come from the look helpers; the code here
 * settles names, heights, counts and which pointer goes into which field. Slot numbers in the
 * object names match the indices in the component's arrays.
 */
#include "content/markers/FieldMarkersPrefab.h"

#include <memory>
#include <string>

#include "content/look/LookTools.h"
#include "content/look/ShadowBlob.h"
#include "content/markers/MarkerLooks.h"
#include "content/markers/PathLinePrefab.h"
#include "engine/animation/Animation.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenLayout.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/presentation/BlockerMask.h"
#include "game/presentation/FieldMarkers.h"
#include "game/presentation/SceneFlag.h"

namespace content {

namespace {

using namespace markerlook;

// The marker meshes are flat at y = 0, so `height` alone decides what lies over what. It is a
// local height: it equals the height above the turf because the parents made here are not moved.
// Mesh and material are shared pointers, so a caller can pass the same one for several markers.
eng::Object* groundMarker(eng::Scene& scene, eng::Object* parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                          std::shared_ptr<eng::Material> material, float height) {
  eng::Object* o = scene.createObject(name, parent);
  o->transform().setLocalPosition({0.0f, height, 0.0f});
  addMesh(*o, std::move(mesh), std::move(material));
  return o;
}

// A head flag picture, its bottom middle at the object's place; sized for the screen's height.
eng::ScreenPicture* headFlag(eng::Scene& scene, eng::Object* parent, const std::string& name, std::shared_ptr<eng::Texture> texture) {
  eng::Object* o = scene.createObject(name, parent);
  o->transform().setLocalPosition({0.0f, 0.0f, fieldmarkers::kHeadFlagDepth});
  // A picture's scale adds that part of the screen to its size: none here.
  o->transform().setLocalScale(eng::Vec3{0.0f});
  auto* picture = o->addComponent<eng::ScreenPicture>();
  picture->texture = std::move(texture);
  // The flag's size is given in pixels of the design height, and k carries it over to the real
  // screen. On a screen twice the design height k is 2, so the 32 by 42 picture covers 64 by 84
  // pixels. The height is read once, as the flag is built.
  const float k = static_cast<float>(eng::Screen::height()) / eng::ScreenLayout::kDesignHeight;
  const float w = static_cast<float>(kHeadFlagWidth) * k, h = static_cast<float>(kHeadFlagHeight) * k;
  // Starting half a width to the left centres the picture on its object: 32 pixels wide, it runs
  // from -16 to 16.
  picture->pixelInset = eng::Rect{-0.5f * w, 0.0f, w, h};
  return picture;
}

// One up-and-down cycle for the child called `node`: 0 at the start, 0.025 at 0.3 s and 0 again at
// 0.6 s. The first and last keys are equal, so the loop closes without a jump. The keys hold z at
// 0, which is why the flag's depth has to sit on the parent and not on the animated child.
eng::ClipPtr ballHolderBob(const std::string& node) {
  auto clip = std::make_shared<eng::AnimationClip>(std::string(game::SceneFlag::BALL_HOLDER_FLAG_CLIP),
                                                   fieldmarkers::kBallHolderBobTime, eng::WrapMode::Loop);
  eng::Vec3Curve& bob = clip->track(node).position;
  bob.cyclic = true;
  const float t = fieldmarkers::kBallHolderBobTime;
  bob.add(0.0f, eng::Vec3{0.0f}).add(0.5f * t, eng::Vec3{0.0f, fieldmarkers::kBallHolderBob, 0.0f}).add(t, eng::Vec3{0.0f});
  return clip;
}

void buildSceneFlag(eng::Scene& scene, eng::Object* root, eng::Camera* camera) {
  eng::Object* holder = scene.createObject("SceneFlag", root);
  auto* flags = holder->addComponent<game::SceneFlag>();
  flags->mainCamera = camera;

  eng::Object* shadows = scene.createObject("Shadows", holder);
  flags->ojShadows = shadows;
  for (int i = 0; i < game::SceneFlag::PLAYER_COUNT; ++i) {
    // At 0.01 the shadows lie below the field lines (0.015), the route lines (0.02) and the rings
    // (0.025).
    eng::Object* blob = groundMarker(scene, shadows, "Shadow" + std::to_string(i), shadowBlobMesh(), shadowBlobMaterial(), 0.01f);
    blob->transform().setLocalScale({fieldmarkers::kShadowRadius, 1.0f, fieldmarkers::kShadowRadius});
    flags->shadows[static_cast<std::size_t>(i)] = blob;
  }

  flags->scrimmageLine = groundMarker(scene, holder, "ScrimmageLine", fieldLineMesh(kLineWidth),
                                      markerMaterial(kScrimmageBlue, "scrimmageLine"), kLineHeight);
  flags->targetLine =
      groundMarker(scene, holder, "TargetLine", fieldLineMesh(kLineWidth), markerMaterial(kTargetYellow, "targetLine"), kLineHeight);

  // Both colours are made up front and kept on the component, so a flag can change between them by
  // swapping a pointer. The receiver flags all start out red and share one material and one
  // texture; editing either of those in place would change every flag that uses it.
  flags->matRedPosFlag = markerMaterial(kCoveredRed, "runPosFlagRed");
  flags->matGreenPosFlag = markerMaterial(kOpenGreen, "runPosFlagGreen");
  flags->textureRedFlag = headFlagTexture(Rgba{235, 50, 40, 255}, "headFlagRed");
  flags->textureGreenFlag = headFlagTexture(Rgba{50, 225, 80, 255}, "headFlagGreen");
  // One mesh serves the rings of all receiver slots.
  const auto ring = ringMesh(kRunnerRingInner, kRunnerRingOuter);
  for (int i = 0; i < game::SceneFlag::MAX_RECEIVER_COUNT; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    flags->runPosFlagList[slot] = groundMarker(scene, holder, "RunPosFlag" + std::to_string(i), ring, flags->matRedPosFlag, kFlagHeight);
    flags->runPosHeadFlagList[slot] = headFlag(scene, holder, "RunPosHeadFlag" + std::to_string(i), flags->textureRedFlag);
  }

  flags->userFlag = groundMarker(scene, holder, "UserFlag", userMarkerMesh(), markerMaterial(kUserWhite, "userFlag"), kUserFlagHeight);

  eng::Object* ballFlag = scene.createObject("BallHolderFlag", holder);
  // headFlag puts its object at the head flag depth, but here the parent carries that depth.
  // Without the reset the two would add up to 2 instead of 1, and the picture would not start
  // where the bob's first key puts it.
  headFlag(scene, ballFlag, "BallHolderFlagPicture", ballHolderFlagTexture())->transform().setLocalPosition(eng::Vec3{0.0f});
  ballFlag->transform().setLocalPosition({0.0f, 0.0f, fieldmarkers::kHeadFlagDepth});
  auto* bob = ballFlag->addComponent<eng::Animation>();
  // The name must be that of the picture's object made above, since the clip's track is addressed
  // by it. The clip is only added here, not played.
  bob->addClip(ballHolderBob("BallHolderFlagPicture"));
  flags->ballHolderFlag = ballFlag;
  flags->ballHolderFlagAnimation = bob;
}

// Makes a fixed pool of marks, all sharing one mesh and one material, and lists them in index
// order. A mark's place in the list says nothing about which player it stands for.
void buildBlockerMask(eng::Scene& scene, eng::Object* root) {
  eng::Object* holder = scene.createObject("BlockerMask", root);
  auto* masks = holder->addComponent<game::BlockerMask>();
  const auto mesh = blockerMarkMesh();
  const auto material = markerMaterial(kBlockedOrange, "blockerMark");
  for (int i = 0; i < fieldmarkers::kBlockerMarkCount; ++i)
    masks->blockerMaskList.push_back(groundMarker(scene, holder, "BlockerMark" + std::to_string(i), mesh, material, kBlockerMarkHeight));
}

}  // namespace

eng::Object* buildFieldMarkers(eng::Scene& scene, eng::Camera* camera) {
  // Registered first because the factory added below refers to the prefab only by its name.
  registerPathLine(eng::Engine::current().resources());
  eng::Object* root = scene.createObject("FieldMarkers");
  buildSceneFlag(scene, root, camera);
  buildBlockerMask(scene, root);
  addPathLineFactory(scene, root);
  // Added last, when the markers and the factory already hang under the root.
  root->addComponent<game::FieldMarkers>();
  return root;
}

}  // namespace content
