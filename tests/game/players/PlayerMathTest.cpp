#include "game/players/PlayerMath.h"

#include <gtest/gtest.h>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/MathHelper.h"
#include "game/players/Player.h"

namespace game {
namespace {

TEST(PlayerMath, PursuitUsesTheTargetsSpeedAndFacingAndTheChosenPursuerSpeed) {
  eng::Harness h;
  Player* tackler = h.scene().createObject("tackler")->addComponent<Player>();
  Player* carrier = h.scene().createObject("carrier")->addComponent<Player>();
  carrier->transform().setPosition({0, 0, 10});
  carrier->transform().lookAt({0, 0, 0});  // running straight at the tackler
  carrier->speed = 4.0f;
  tackler->speed = 2.0f;

  MathHelper::canHit = false;
  const eng::Vec3 dash = PlayerMath::getDashTargetPos(*tackler, *carrier, 8.0f);
  EXPECT_TRUE(MathHelper::canHit);
  EXPECT_NEAR(dash.z, 10.0f - 10.0f / 3.0f, 1e-3f);  // 8 m/s against 4 m/s meet a third of the way in

  const eng::Vec3 own = PlayerMath::getHitTargetPos(*tackler, *carrier);
  EXPECT_TRUE(MathHelper::canHit);
  EXPECT_NEAR(own.z, 10.0f - 4.0f * 10.0f / 6.0f, 1e-3f);  // its own 2 m/s against 4 m/s

  tackler->speed = 0.0f;  // a standing pursuer never meets anyone
  EXPECT_NEAR(PlayerMath::getHitTargetPos(*tackler, *carrier).z, 10.0f, 1e-6f);
  EXPECT_FALSE(MathHelper::canHit);
}

}  // namespace
}  // namespace game
