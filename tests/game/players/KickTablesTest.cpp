// The kicker's numbers: speed and elevation by the distance to the posts, and how a flick's
// sideways angle is damped by the kick skill.
#include <gtest/gtest.h>

#include "game/players/roles/KickRoles.h"

namespace game {
namespace {

struct KickCase {
  float distance;
  float speed;
  float angle;
};

TEST(KickTables, ShortKicksFlySlowAndSteepLongOnesFastAndFlat) {
  // The user at kick skill level 0: 13 to 20 m/s, 60 to 45 degrees.
  const KickCase cases[] = {
      {5.0f, 13.0f, 60.0f},  {10.0f, 13.0f, 60.0f}, {25.0f, 16.5f, 52.5f},
      {40.0f, 20.0f, 45.0f}, {41.0f, 20.0f, 45.0f}, {70.0f, 20.0f, 45.0f},
  };
  for (const KickCase& c : cases) {
    EXPECT_NEAR(KickRole::kickSpeedFor(c.distance, 13.0f, 20.0f), c.speed, 1e-4f) << c.distance;
    EXPECT_NEAR(KickRole::kickAngleFor(c.distance, 45.0f, 60.0f), c.angle, 1e-4f) << c.distance;
  }
  // A stronger leg only changes the top speed.
  EXPECT_FLOAT_EQ(KickRole::kickSpeedFor(50.0f, 13.0f, KickRole::kickMaxSpeedList[5]), 22.0f);
}

TEST(KickTables, AFlickBelow45DegreesIsDampedByTheSkill) {
  const float level0 = KickRole::kickAngleMapFactorList[0];
  EXPECT_NEAR(KickRole::mapFlickAngle(20.0f, level0), 6.6667f, 1e-3f);
  EXPECT_NEAR(KickRole::mapFlickAngle(40.0f, level0), 33.3333f, 1e-3f);
  EXPECT_FLOAT_EQ(KickRole::mapFlickAngle(50.0f, level0), 50.0f);
  // The ramp meets the undamped line at 45 degrees whatever the level.
  for (float f : KickRole::kickAngleMapFactorList) {
    EXPECT_NEAR(KickRole::mapFlickAngle(44.999f, f), 45.0f, 1e-2f) << f;
    EXPECT_NEAR(KickRole::mapFlickAngle(30.0f, f), 30.0f * f, 1e-4f) << f;
  }
  EXPECT_NEAR(KickRole::mapFlickAngle(20.0f, KickRole::kickAngleMapFactorList[5]), 2.5f, 1e-4f);
}

}  // namespace
}  // namespace game
