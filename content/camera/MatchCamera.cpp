/*
 * Assembles the match camera as a tree of scene objects and returns the controller that drives it.
 * The rig carries the ball chaser, the shake node under it plays the shake clips, and the lens
 * hangs under that, so the movements of all three add up through parenting. A second lens, a
 * formation viewpoint and an end camera stand beside or below them. The controller is added last,
 * when the nodes it is wired to exist.
 */
#include "content/camera/MatchCamera.h"

#include "content/camera/CameraClips.h"
#include "content/camera/LensFit.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/LayerGetter.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/CameraFlyFollow.h"

namespace content {

namespace {

eng::Camera* addLens(eng::Object& o) {
  auto* camera = o.addComponent<eng::Camera>();
  camera->fieldOfView = matchcamera::kFieldOfView;
  camera->nearClip = matchcamera::kNearClip;
  camera->farClip = matchcamera::kFarClip;
  auto* fit = o.addComponent<LensFit>();
  // The camera and its LensFit get the same authored angle, so both must change together.
  fit->fieldOfView = matchcamera::kFieldOfView;
  fit->maxHorizontalFieldOfView = matchcamera::kMaxHorizontalFieldOfView;
  return camera;
}

eng::Animation* addClips(eng::Object& o, const std::vector<eng::ClipPtr>& clips) {
  auto* animation = o.addComponent<eng::Animation>();
  for (const eng::ClipPtr& clip : clips) animation->addClip(clip);
  return animation;
}

}  // namespace

eng::FloatCurve steeringLookAheadCurve() {
  eng::FloatCurve c;
  // Each key has its mirror on the other side of zero, so left and right steer alike. A steering
  // of 0.2 gives 0.2 of the slide, but 0.6 already gives 0.85.
  c.interpolation = eng::Interpolation::Smooth;
  c.add(-1.0f, -1.0f).add(-0.6f, -0.85f).add(-0.2f, -0.2f).add(0.0f, 0.0f).add(0.2f, 0.2f).add(0.6f, 0.85f).add(1.0f, 1.0f);
  return c;
}

game::CameraController* buildMatchCamera(eng::Scene& scene, eng::Rigidbody* ball) {
  using namespace matchcamera;
  eng::Object* root = scene.createObject("CameraController");

  eng::Object* rig = scene.createObject("CameraRig", root);
  rig->transform().setPose({0.0f, game::CameraController::normalHeight, -game::CameraController::normalDistance},
                           eng::fromEuler(kPitch, 0.0f, 0.0f));
  auto* fly = rig->addComponent<game::CameraFlyFollow>();
  fly->objectToFollow = ball;
  fly->isLookAt = true;
  fly->setEnabled(false);
  eng::Object* shake = scene.createObject("CameraShake", rig);
  eng::Animation* shakeClips = addClips(*shake, content::shakeClips());
  eng::Object* lens = scene.createObject("MainCamera", shake);
  eng::Camera* view = addLens(*lens);
  // The control hints' phone hangs in front of the lens; a camera of its own draws it over
  // the picture, so it never stands among the players or hides behind them.
  const std::uint32_t phoneLayer = 1u << static_cast<unsigned>(game::LayerGetter::getLayer(game::MyLayer::PHONE));
  // The two masks split on a single bit: with layer 5 the mask would be 32, which the main view
  // drops and the hint lens keeps as its whole mask.
  view->cullingMask &= ~phoneLayer;
  eng::Camera* hints = addLens(*scene.createObject(std::string(kHintCamera), lens));
  hints->cullingMask = phoneLayer;
  // Clearing depth alone keeps the match picture that is already there.
  hints->clearMode = eng::ClearMode::DepthOnly;
  hints->depth = view->depth + 1.0f;

  eng::Object* end = scene.createObject("EndCamera", root);
  addLens(*scene.createObject(std::string(cameraclips::kEndCameraView), end));
  eng::Animation* flights = addClips(*end, endCameraClips());
  // Switched off only after its camera and flights are in place; the controller gets it inactive.
  end->setActive(false);

  eng::Object* formation = scene.createObject("FormationView", root);
  formation->transform().setPosition({0.0f, kFormationViewHeight, kFormationViewZ});
  // The aim is worked out from the position, so the position is set first: from 16 up and 52 back,
  // the view drops about 17 degrees.
  formation->transform().lookAt({0.0f, 0.0f, 0.0f});

  auto* controller = root->addComponent<game::CameraController>();
  controller->rig = rig;
  controller->childCamera = lens;
  controller->animCamera = shakeClips;
  controller->camearFlyFollow = fly;
  controller->ojEndCamera = end;
  controller->animEndCamera = flights;
  controller->setFromationTransform = formation;
  controller->inputCurve = steeringLookAheadCurve();
  return controller;
}

}  // namespace content
