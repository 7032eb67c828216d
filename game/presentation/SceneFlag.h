#pragma once
// The markers that follow the players: a shadow under each of the twelve, the scrimmage and
// target lines across the field, a ground flag under each route runner with a head flag on
// the screen above him (green while he is open, red while covered), the marker under the
// user's player (turned towards the ball carrier when he defends) and the flag over the
// ball holder. It works late in the frame, after the camera, so the head flags sit where
// the players are seen this frame.
#include <array>
#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/core/Regulator.h"

namespace eng {
class Animation;
class Camera;
class Object;
class ScreenPicture;
class MeshRenderer;
struct Material;
class Texture;
}  // namespace eng

namespace game {

class Player;

class SceneFlag : public MonoInstance<SceneFlag> {
 public:
  static constexpr int PLAYER_COUNT = 12;
  static constexpr int TEAM_SIZE = 6;
  static constexpr int MAX_RECEIVER_COUNT = 4;
  // A head flag points at this height above a player's feet.
  static constexpr float HEAD_FLAG_HEIGHT = 1.8f;
  static constexpr float USER_FLAG_AIM_PERIOD = 0.2f;
  // The ball-holder flag's looping clip.
  static constexpr std::string_view BALL_HOLDER_FLAG_CLIP = "ballHolderFlag";

  // --- authored by the scene ---
  eng::Ref<eng::Object> ojShadows;
  // Slots 0..5 the user's team, 6..11 the other.
  std::array<eng::Ref<eng::Object>, PLAYER_COUNT> shadows{};
  eng::Ref<eng::Object> scrimmageLine;
  eng::Ref<eng::Object> targetLine;
  std::array<eng::Ref<eng::Object>, MAX_RECEIVER_COUNT> runPosFlagList{};
  std::array<eng::Ref<eng::ScreenPicture>, MAX_RECEIVER_COUNT> runPosHeadFlagList{};
  std::shared_ptr<eng::Material> matRedPosFlag;
  std::shared_ptr<eng::Material> matGreenPosFlag;
  std::shared_ptr<eng::Texture> textureRedFlag;
  std::shared_ptr<eng::Texture> textureGreenFlag;
  eng::Ref<eng::Object> userFlag;
  // The flag over the ball holder; its animation plays while it shows.
  eng::Ref<eng::Object> ballHolderFlag;
  eng::Ref<eng::Animation> ballHolderFlagAnimation;
  eng::Ref<eng::Camera> mainCamera;

  // --- state ---
  // The blue team's players in order, then the red team's.
  std::array<eng::Ref<Player>, PLAYER_COUNT> players{};
  std::array<eng::Ref<Player>, MAX_RECEIVER_COUNT> runPosList{};
  eng::Ref<Player> userCtrl;
  eng::Ref<Player> ballHolder;
  Regulator timeRegulator{USER_FLAG_AIM_PERIOD};
  bool isUserFlagLookTarget = false;

  // Takes the players of both teams and shows the shadows (the teams were just made).
  void init();
  void showShadow();
  void hideShadow();
  void showShadow(bool isUserTeam, int index);
  void hideShadow(bool isUserTeam, int index);
  // Both lines, moved to the match's scrimmage and target lines.
  void showLine();
  void hideLine();
  // The first free route slot for `player`, showing its flags; -1 when all four are taken.
  int showRunPosFlag(Player& player);
  // Frees the slot and hides its flags; a slot that is none is ignored.
  void hideRunPosFlag(int slot);
  // Green while the runner is open, red while he is covered.
  void setRunPosFlagState(int slot, bool green);
  // The marker under `player`, facing back from his attack; on defence it turns towards the
  // ball carrier.
  void showUserFlag(Player& player);
  // The marker under the user's team's player of the formation, facing back, not turning.
  void showUserFlag();
  void hideUserFlag();
  void showBallHolderFlag(Player& player);
  void hideBallHolderFlag();
  // Every route flag, both lines, the user marker and the ball-holder flag off.
  void reset();

  // Where a head flag over a point goes, in fractions of the screen: over the point while
  // it is in front of the camera, slid down towards the bottom as it leaves the view to the
  // side, and on the bottom edge, mirrored back, when it is behind.
  static eng::Vec2 headFlagPosition(const eng::Camera& camera, const eng::Vec3& feet, const eng::Vec3& up);
  // Puts `flag` (a screen-space object) over `player`, keeping its depth.
  void setPlayerHeadFlag(eng::Object& flag, const Player& player) const;

  void onCreate() override;
  // The teams made while the scene was being built could not reach the markers yet: take
  // their players now and show the shadows of those on the field.
  void onStart() override;
  void onLateUpdate(float deltaTime) override;

 private:
  static bool validSlot(int slot) { return slot >= 0 && slot < MAX_RECEIVER_COUNT; }
  static int shadowSlot(bool isUserTeam, int index);
  void showRunPosSlot(int slot, bool shown);
  void placeUserFlag(Player& player, bool turnsToCarrier);
  void aimUserFlag(float deltaTime);
};

}  // namespace game
