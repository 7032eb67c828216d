#pragma once
// The defenders that feed the tackle: the linebacker reading the play and the one dropping
// behind it, the blitzer on its drawn path, the deep man shadowing the carrier across the
// field, the defender cutting in front of its target after shedding a block, and the one
// walking away from the user's passer.
#include <array>

#include "engine/base/Math.h"
#include "game/core/Regulator.h"
#include "game/players/BaseRole.h"
#include "game/players/roles/RouteCursor.h"

namespace game {

class LBRole : public BaseRole {
 public:
  // The read shrinks as the offence repeats the same formation.
  static constexpr std::array<float, 5> diffcultyFactor{1.0f, 0.8f, 0.6f, 0.4f, 0.3f};

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  bool isToRunToPos = false;
  Regulator timeRegulator{1.0f};
};

class LBRunToPosRole : public BaseRole {
 public:
  static constexpr float offsetZ = 15.0f;
  static constexpr float SIDE_DEPTH = 30.0f;  // slots 0 and 5 drop this far behind the deep man

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;
  // Where the linebacker drops to, judged from the deep defender; false without one.
  bool aimPoint(eng::Vec3& aim) const;

  Regulator timeRegulator{0.2f};
  float offsetX = 0.0f;
};

class BlitzRole : public BaseRole {
 public:
  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  RouteCursor route;
};

class ZoneDefensePursueRole : public BaseRole {
 public:
  static constexpr float TACKLE_DISTANCE = 3.0f;

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  void onMessage(const Telegram& telegram) override;

  Regulator timeRegulator{0.2f};
};

class MoveToForwardRole : public BaseRole {
 public:
  static constexpr float TACKLE_DISTANCE = 2.0f;
  static constexpr float LEAD = 7.0f;
  static constexpr float ASIDE_ANGLE = 30.0f;

  void enter(Player& owner) override;
  void update(float deltaTime) override;
  // The spot 7 m in front of the target, or the target itself once well in front of it.
  eng::Vec3 aimPoint(float distance) const;
};

class PassAwayFromUserRole : public BaseRole {
 public:
  static constexpr float WALK_SPEED = 2.0f;

  void enter(Player& owner) override;
  void onMessage(const Telegram& telegram) override;
};

}  // namespace game
