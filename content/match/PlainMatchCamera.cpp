/*
 * Follows one player from behind: the component enters itself as the rules' camera on creation,
 * remembers the player given to changeTarget, and places itself both at that moment and again in
 * each late update.
 */
#include "content/match/PlainMatchCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"

namespace content {

void PlainMatchCamera::onCreate() { cameraHook_.emplace(*this); }

void PlainMatchCamera::onDestroy() { cameraHook_.reset(); }

void PlainMatchCamera::changeTarget(game::Player& target) {
  target_ = &target;
  place();
}

void PlainMatchCamera::onLateUpdate(float /*deltaTime*/) { place(); }

void PlainMatchCamera::place() {
  const game::Player* p = target_.get();
  if (!p) return;
  const eng::Vec3 at = p->transform().position();
  eng::Vec3 facing = p->transform().forward();
  facing.y = 0.0f;
  facing = eng::safeNormalize(facing);
  // A unit vector has length 1, so a length under 0.5 means the flattened facing left no usable
  // direction; the forward axis then stands in.
  if (glm::length(facing) < 0.5f) facing = eng::kForward;
  using namespace matchcamera;
  // For a player at the origin facing +z the eye is at (0, 7, -11) and aims at (0, 0.5, 14).
  const eng::Vec3 eye = at - facing * kBehind + eng::Vec3{0.0f, kHeight, 0.0f};
  transform().setPosition(eye);
  transform().lookAt(at + facing * kLookAhead + eng::Vec3{0.0f, 0.5f, 0.0f});
}

eng::Camera* buildPlainMatchCamera(eng::Scene& scene) {
  eng::Object* o = scene.createObject("MainCamera");
  o->transform().setPosition({0.0f, matchcamera::kHeight, -matchcamera::kBehind});
  auto* camera = o->addComponent<eng::Camera>();
  camera->fieldOfView = matchcamera::kFieldOfView;
  camera->nearClip = 0.3f;
  camera->farClip = 800.0f;
  o->addComponent<PlainMatchCamera>();
  return camera;
}

}  // namespace content
