#pragma once
// The match camera for now: a plain camera behind the player it follows, looking the way
// he faces (behind the line for a snap, behind the kicker for a kick-off). It takes the
// rules' camera calls while it lives.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/match/hooks/CameraHook.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"

namespace eng {
class Camera;
class Scene;
}  // namespace eng

namespace game {
class Player;
}

namespace content {

namespace matchcamera {
inline constexpr float kBehind = 11.0f;  // metres behind the followed player
inline constexpr float kHeight = 7.0f;
inline constexpr float kLookAhead = 14.0f;  // aims this far in front of him
inline constexpr float kFieldOfView = 60.0f;
}  // namespace matchcamera

class PlainMatchCamera : public eng::Component, public game::CameraHook {
 public:
  void changeTarget(game::Player& target) override;
  // The end shots belong to the full camera; this one keeps following.
  void openEndCamera(int /*type*/, const eng::Transform& /*at*/) override {}

  void onCreate() override;
  void onDestroy() override;
  void onLateUpdate(float deltaTime) override;
  // Puts the camera behind the target now.
  void place();

  game::Player* target() const { return target_.get(); }

 private:
  eng::Ref<game::Player> target_;
  // The rules' camera from creation until destruction.
  std::optional<game::HookRegistration<game::CameraHook>> cameraHook_;
};

// "MainCamera" with its camera and this follower.
eng::Camera* buildPlainMatchCamera(eng::Scene& scene);

}  // namespace content
