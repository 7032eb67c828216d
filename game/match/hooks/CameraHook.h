#pragma once
// What the rules ask of the match camera. The default camera follows nobody.
namespace eng {
class Transform;
}

namespace game {

class Player;

class CameraHook {
 public:
  virtual ~CameraHook() = default;
  // Follow this player from now on.
  virtual void changeTarget(Player& /*target*/) {}
  // The end-of-play shot `type` (its clip) at `at`.
  virtual void openEndCamera(int /*type*/, const eng::Transform& /*at*/) {}
};

}  // namespace game
