#include <gtest/gtest.h>

#include "game/match/SavedCareer.h"
#include "game/progress/GameData.h"
#include "game/progress/SkillType.h"
#include "tests/support/FreshProcess.h"

namespace {

using namespace game;

// The user's pass-distance skill sets how long he may throw and where his receivers look
// for room; a level outside 0..5 in a damaged save reads as the nearest real one.
TEST(SavedCareer, ThePassDistanceSkillSetsTheRangeAndTheRouteArea) {
  game::testing::FreshProcess fresh;
  struct Row {
    int level;
    float yards;
    eng::Vec2 area;
  };
  const Row rows[] = {{0, 15, {5, 12}},     {1, 18, {7, 15.5f}}, {2, 21, {8.5f, 18}}, {3, 24, {10, 20.5f}},
                      {4, 27, {10.5f, 22}}, {5, 30, {12, 25}},   {9, 30, {12, 25}},   {-1, 15, {5, 12}}};
  const SavedCareer career;
  for (const Row& r : rows) {
    GameData::skillLevelList[static_cast<std::size_t>(SkillType::MAX_PASS_DISTANCE)] = r.level;
    EXPECT_FLOAT_EQ(career.userMaxPassDistance(), r.yards) << r.level;
    EXPECT_EQ(career.userRouteAreaYards(), r.area) << r.level;
  }
}

}  // namespace
