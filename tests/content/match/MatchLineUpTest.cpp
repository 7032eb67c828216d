/*
 * Lines up both teams for the plays known by name and compares each player with what the formation
 * presets ask of him: spot, heading, first role, idle pose and shirt number. The helpers work out
 * the expected preset, numbers and spot from the play on their own, and the main test holds the
 * players against them after a single frame. Two shorter tests cover the limits on depth near the
 * goal and the reading of play names. The match is shared through the fixture, and a play has to
 * be lined up before its offence and line of scrimmage are read.
 */
#include <string>
#include <vector>

#include "engine/render/SkinnedRenderer.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/team/FormationPresets.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

using eng::Vec3;
// Metres in a yard. Presets are laid out in yards and the world in metres, so the goal line at
// 45.72 is 50 yards from the middle.
constexpr float YD = 0.9144f;

// Only the roles listed here are played from the moment of lining up; a player with any other role
// starts by waiting for the snap.
RoleType firstRoleFor(RoleType origin) {
  for (RoleType playing : {RoleType::SNAP_RECEIVE, RoleType::KICK, RoleType::CENTER, RoleType::HOLDER,
                           RoleType::RB_RECEIVE, RoleType::TE})
    if (origin == playing) return origin;
  return RoleType::SNAP_READY;
}

// The snap receiver stands behind the center, the running back 4 m from the hand-off, the
// kicker behind his ball.
bool movesAtLineUp(RoleType origin) {
  return origin == RoleType::SNAP_RECEIVE || origin == RoleType::RB_RECEIVE || origin == RoleType::KICK;
}

// The step is asked before the type, because a kick-off is known by its step whatever type the
// play carries. In a kick-off the offence is the receiving side. What is neither kick-off, pass
// nor run falls through to the field goal, which the extra point shares. The tables are static so
// that the returned reference outlives the call.
const PresetFormation& presetFor(const content::LineUpPlay& play, bool offence) {
  static const auto passO = FormationPresets::passOffence(), passD = FormationPresets::passDefence();
  static const auto runO = FormationPresets::runOffence(), runD = FormationPresets::runDefence();
  static const auto koR = FormationPresets::kickOffReceiving(), koK = FormationPresets::kickOffKicking();
  static const auto fgO = FormationPresets::fieldGoalOffence(), fgD = FormationPresets::fieldGoalDefence();
  const auto i = static_cast<std::size_t>(play.formation);
  if (play.step == GameStep::KICK_OFF) return offence ? koR : koK;
  if (play.type == OffensiveType::PASS) return offence ? passO[i] : passD[i];
  if (play.type == OffensiveType::RUN) return offence ? runO[i] : runD[i];
  return offence ? fgO : fgD;
}

// Must choose in the same order as presetFor(), or a player would be held to the numbers of
// another play.
const Team::NumList& numbersFor(const content::LineUpPlay& play, bool offence) {
  if (play.step == GameStep::KICK_OFF) return offence ? Team::kickOffOffenseNumList : Team::kickOffDefenseNumList;
  if (play.type == OffensiveType::PASS) return offence ? Team::passOffenseNumList : Team::passDefenseNumList;
  if (play.type == OffensiveType::RUN) return offence ? Team::runOffenseNumList : Team::runDefenseNumList;
  return offence ? Team::fieldGoalOffenseNumList : Team::fieldGoalDefenseNumList;
}

// Where the layout of the formations puts a slot: x across as given, depth from the line
// of scrimmage in the offence's direction (never past the goal or the middle of the end
// zone where the slot says so); kick-offs on fixed spots on either half.
Vec3 expectedSpot(const PresetFormation& preset, int slot, const content::LineUpPlay& play, const Team& offence,
                  float scrimmage) {
  const auto i = static_cast<std::size_t>(slot);
  const eng::Vec2 pos = preset.posList[i];
  const float d = offence.attackSign();
  // Both sides are placed with the offence's sign, so a slot's own sign of y decides which half it
  // stands on. The line of scrimmage plays no part.
  if (play.step == GameStep::KICK_OFF) return {pos.x * YD, 0.0f, -d * pos.y * YD};
  float z = scrimmage + d * pos.y * YD;
  const float goal = d * 45.72f;
  // Multiplying by the sign makes "past the goal" read the same in both directions. Attacking
  // forward from 36.576, ten yards out, a slot 15 yards deep comes to 50.292 and is pulled back to
  // 45.72. One 28 yards deep comes to 62.179 and stops five yards behind the goal line, at 50.292.
  if (preset.pointTypeList[i] == PointType::NO_IN_ENDZONE && (z - goal) * d > 0) z = goal;
  if (preset.pointTypeList[i] == PointType::NO_AFTER_MIDLLE_ENDZONE && (z - goal - d * 5 * YD) * d > 0)
    z = goal + d * 5 * YD;
  return {pos.x * YD, 0.0f, z};
}

class MatchLineUp : public MatchSceneFixture {};

TEST_F(MatchLineUp, EveryPresetOfEveryPlayStandsOnTheFieldFacingItsAttackInItsNumbersAndRoles) {
  std::vector<std::string> plays{"fieldgoal", "extrapoint", "kickoff", "kickreturn"};
  for (int n = 1; n <= 5; ++n) {
    plays.push_back("run" + std::to_string(n));
    plays.push_back("pass" + std::to_string(n));
  }
  int checked = 0;
  for (const std::string& name : plays) {
    for (bool userHasBall : {true, false}) {
      auto play = content::parseLineUpPlay(name);
      ASSERT_TRUE(play) << name;
      // Kick-offs keep the side their name gives them; the others are played once with each team
      // on the ball.
      if (play->step != GameStep::KICK_OFF) play->userInPossession = userHasBall;
      content::lineUpTeams(*stadium, *play);
      harness.step();
      const Team& offence = *stadium->currentCtrlTeam;
      const float scrimmage = stadium->scrimmageLine;
      for (const Team* t : {blue, red}) {
        const bool isOffence = t == &offence;
        const PresetFormation& preset = presetFor(*play, isOffence);
        const Team::NumList& numbers = numbersFor(*play, isOffence);
        const Vec3 attack = t->attackDirection == AttackDirection::FORWARD ? Vec3{0, 0, 1} : Vec3{0, 0, -1};
        for (int i = 0; i < Team::PLAYER_COUNT; ++i) {
          const Player* p = t->players[static_cast<std::size_t>(i)];
          const std::string where = name + (userHasBall ? " user " : " computer ") + (isOffence ? "offence " : "defence ") +
                                    std::to_string(i);
          const Vec3 at = p->transform().position();
          // The preset names its roles as text, so they go through the game's own conversion
          // before being compared.
          const RoleType origin = FormationController::covertStringToRole(preset.roleType[static_cast<std::size_t>(i)]);
          // The first roles of the snap and the kicks take their own spots (SnapRolesTest).
          if (!movesAtLineUp(origin)) {
            // The spot is built from the offence's direction for both teams, since the defence's
            // depth is measured along it too.
            Vec3 spot = expectedSpot(preset, i, *play, offence, scrimmage);
            // The tight end lines up on the side the run goes to.
            if (origin == RoleType::TE && !t->isRunRightAttack) spot.x = -spot.x;
            EXPECT_NEAR(glm::length(at - spot), 0.0f, 1e-3f) << where;
          }
          EXPECT_TRUE(stadium->isInStadium(at)) << where;
          if (origin != RoleType::HOLDER) {
            EXPECT_NEAR(glm::length(p->transform().forward() - attack), 0.0f, 1e-4f) << where;
          }
          EXPECT_EQ(p->originType, origin) << where;
          ASSERT_NE(p->currentRole, nullptr) << where;
          EXPECT_EQ(p->currentRole->type, firstRoleFor(origin)) << where;
          EXPECT_EQ(p->readyIdleType, preset.readyIdleType[static_cast<std::size_t>(i)]) << where;
          // The number sheet is eleven steps wide and a shirt shows its number by shifting the
          // texture: number 3 sits at 3/11, about 0.273.
          EXPECT_FLOAT_EQ(p->skinRender->material(eng::SkinnedRenderer::Number).textureOffset.x,
                          static_cast<float>(numbers[static_cast<std::size_t>(i)]) / 11.0f)
              << where;
        }
        // A negative index means the preset names nobody for the user to control.
        if (t->isUserTeam && preset.userIndex >= 0) {
          EXPECT_EQ(t->userCtrl, t->players[static_cast<std::size_t>(preset.userIndex)]) << name;
        }
        ++checked;
      }
      if (play->step == GameStep::KICK_OFF) break;  // the two kick-off spellings are the two ways round
    }
  }
  // Guards against a loop that quietly skips plays. Of the 14 names the two kick-offs run once and
  // the other 12 twice, 26 line-ups with two teams each, so 52.
  EXPECT_EQ(checked, 2 * (2 + 2 * 12));
}

TEST_F(MatchLineUp, NearTheGoalTheRunDefenceStaysOutOfTheEndZone) {
  // Ten yards out: the zone defender (28 yards deep) stands in the middle of the end zone,
  // the linebackers (15) on the goal line.
  content::lineUpTeams(*stadium, content::LineUpPlay{});
  // The line is moved after the line-up, and the teams take their formation again to be placed
  // from the new line.
  stadium->scrimmageLine = 45.72f - 10 * YD;
  FormationController::setFormation(OffensiveType::RUN, 0);
  blue->setFormation();
  red->setFormation();
  EXPECT_NEAR(red->players[3]->getPosZ(), 45.72f + 5 * YD, 1e-3f);
  for (int lb : {1, 2, 4}) EXPECT_NEAR(red->players[static_cast<std::size_t>(lb)]->getPosZ(), 45.72f, 1e-3f);
  // Five yards deep from ten yards out is still short of the goal, so this player keeps his full
  // depth.
  EXPECT_NEAR(red->players[0]->getPosZ(), 45.72f - 5 * YD, 1e-3f);
}

// The number in a name counts from 1 and the formation from 0, so "pass3" is index 2. Numbers
// outside 1 to 5 and trailing characters are refused, not cut down to something that fits.
TEST(LineUpPlay, ReadsThePlaysByName) {
  EXPECT_EQ(content::parseLineUpPlay("pass3")->formation, 2);
  EXPECT_EQ(content::parseLineUpPlay("pass")->type, OffensiveType::PASS);
  EXPECT_FALSE(content::parseLineUpPlay("kickoff")->userInPossession);
  EXPECT_TRUE(content::parseLineUpPlay("kickreturn")->userInPossession);
  EXPECT_EQ(content::parseLineUpPlay("extrapoint")->step, GameStep::EXTRA_POINT);
  for (const char* bad : {"run0", "run6", "punt", "", "pass1x"}) EXPECT_FALSE(content::parseLineUpPlay(bad)) << bad;
}

}  // namespace
}  // namespace testing_match_scene
