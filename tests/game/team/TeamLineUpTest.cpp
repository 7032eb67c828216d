/*
 * Lines up both teams for one down and checks what that leaves behind: special players, number
 * lists, first roles, targets, waiting times, drawn routes and camera moves. The fixture registers
 * two recorders as the marker and camera hooks, and lineUp() writes the match state by hand before
 * it sends both sides through setFormation() and snapPrepare(). The tests then read the teams'
 * fields directly and the recorders for what was sent out. The recorders live as long as the
 * fixture, so a test that lines up twice has to allow for what the first line-up recorded.
 */
#include <algorithm>
#include <optional>

#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

using eng::Vec2;

struct Line {
  std::vector<Vec2> points;
  PathHeadType head;
};
class RecordingMarkers : public FieldMarkersHook {
 public:
  // Keeps a copy of the points, so a line can still be compared once the caller's vector has gone.
  void createPath(const std::vector<Vec2>& points, PathHeadType head) override { lines.push_back({points, head}); }
  // Drops the recorded lines as well as counting the call, so lines holds what was drawn since the
  // last clear.
  void clearPaths() override {
    ++clears;
    lines.clear();
  }
  std::vector<Line> lines;
  int clears = 0;
};
class RecordingCamera : public CameraHook {
 public:
  void changeTarget(Player& target) override { targets.push_back(&target); }
  std::vector<Player*> targets;
};

class TeamLineUp : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    markersHook.emplace(markers);
    cameraHook.emplace(camera);
  }
  void lineUp(GameStep step, OffensiveType type, bool blueHasBall, int formation = 0) {
    // All of this has to be set before the calls below: setFormation() and snapPrepare() are given
    // no arguments, so the step, the play and the side in possession must already be in place.
    stadium->gameStep = step;
    stadium->offensiveType = type;
    blue->isOffensive = blueHasBall;
    red->isOffensive = !blueHasBall;
    stadium->currentCtrlTeam = blueHasBall ? blue : red;
    // Mirrored about midfield. Blue attacks towards positive z and red towards negative z, so -10
    // and 10 leave either offence the same distance to go.
    stadium->scrimmageLine = blueHasBall ? -10.0f : 10.0f;
    FormationController::setFormation(type, formation);
    camera.targets.clear();
    Team* offence = stadium->currentCtrlTeam;
    // Both sides take their formation before either prepares for the snap, so that what one side
    // reads of the other in snapPrepare() belongs to this line-up and not to the one before.
    offence->setFormation();
    offence->opponent->setFormation();
    offence->snapPrepare();
    offence->opponent->snapPrepare();
  }
  static RoleType roleOf(const Player* p) { return p->currentRole->type; }
  RecordingMarkers markers;
  RecordingCamera camera;
  // Declared after the recorders and therefore destroyed before them, so a registration does not
  // outlive the recorder it was given. They are optional because they can be filled only in
  // SetUp(), after the base fixture's own.
  std::optional<HookRegistration<FieldMarkersHook>> markersHook;
  std::optional<HookRegistration<CameraHook>> cameraHook;
};

TEST_F(TeamLineUp, APassPlayGivesEachSideItsSpecialPlayersNumbersAndFirstRoles) {
  lineUp(GameStep::NORMAL, OffensiveType::PASS, true);
  EXPECT_TRUE(blue->isExistCenter);
  EXPECT_EQ(blue->ballHolder, blue->players[2]);
  EXPECT_EQ(blue->snapReceiver, blue->players[3]);
  EXPECT_EQ(blue->userCtrl, blue->players[3]);
  EXPECT_EQ(red->zoneDefender, red->players[3]);
  EXPECT_EQ(blue->currentNumList, Team::passOffenseNumList);
  EXPECT_EQ(red->currentNumList, Team::passDefenseNumList);
  // The centre and the snap receiver play from the snap on; the rest hold a ready stance.
  const RoleType blueFirst[6] = {RoleType::SNAP_READY, RoleType::SNAP_READY, RoleType::CENTER,
                                 RoleType::SNAP_RECEIVE, RoleType::SNAP_READY, RoleType::SNAP_READY};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(roleOf(blue->players[static_cast<std::size_t>(i)]), blueFirst[i]) << i;
    EXPECT_EQ(roleOf(red->players[static_cast<std::size_t>(i)]), RoleType::SNAP_READY) << i;
    EXPECT_EQ(blue->players[static_cast<std::size_t>(i)]->posType, i == 0 || i == 5 ? PosType::SIDE : PosType::MIDDLE);
  }
  EXPECT_EQ(red->players[1]->originType, RoleType::MAN_MARK);
  // Markers take their receivers, who take them back.
  for (int i : {1, 2, 4}) {
    // Marking pairs share an index. The other three of the defence are the rushers 0 and 5 and the
    // zone defender 3, which is why blue's 3 has no target.
    EXPECT_EQ(red->players[static_cast<std::size_t>(i)]->target, blue->players[static_cast<std::size_t>(i)]);
    EXPECT_EQ(blue->players[static_cast<std::size_t>(i)]->target, red->players[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(blue->players[3]->target, nullptr);
  // The two rushers set off one after the other.
  const eng::Vec2 wait = red->parameter.d_pass_timeStartTackle;
  EXPECT_GE(red->players[0]->passWaitTime, wait.x);
  EXPECT_LE(red->players[0]->passWaitTime, wait.y);
  EXPECT_GE(red->players[5]->passWaitTime, 2 * wait.x);
  EXPECT_LE(red->players[5]->passWaitTime, 2 * wait.y);
  // The camera follows the user's quarterback.
  EXPECT_EQ(camera.targets, std::vector<Player*>{blue->players[3]});
}

TEST_F(TeamLineUp, TheUsersRoutesAreDrawnArrowsForRunnersShieldsForBlockers) {
  lineUp(GameStep::NORMAL, OffensiveType::PASS, true);
  EXPECT_EQ(markers.clears, 1);
  int arrows = 0, shields = 0;
  // The conditional yields one of the two counters itself, which is then incremented; a head other
  // than ARROW counts as a shield.
  for (const Line& l : markers.lines) (l.head == PathHeadType::ARROW ? arrows : shields)++;
  EXPECT_EQ(arrows, 3);   // two route runners and the centre
  EXPECT_EQ(shields, 2);  // the two blockers, to their men
  const Line& shield = *std::find_if(markers.lines.begin(), markers.lines.end(),
                                     [](const Line& l) { return l.head == PathHeadType::SHIELD; });
  ASSERT_EQ(shield.points.size(), 2u);
  const eng::Vec3 man = red->players[0]->transform().position();
  // Marker points are flat: their second coordinate is the field's z, not the height y.
  EXPECT_EQ(shield.points[1], Vec2(man.x, man.z));

  // A run: the back's line leaves out the bend of his three-point route.
  lineUp(GameStep::NORMAL, OffensiveType::RUN, true);
  const auto& route = *blue->players[1]->runPath;
  ASSERT_EQ(route.size(), 3u);
  const auto back = std::find_if(markers.lines.begin(), markers.lines.end(),
                                 [](const Line& l) { return l.head == PathHeadType::ARROW; });
  ASSERT_NE(back, markers.lines.end());
  EXPECT_EQ(back->points, (std::vector<Vec2>{{blue->players[1]->transform().position().x,
                                              blue->players[1]->transform().position().z},
                                             {route[0].x, route[0].z},
                                             {route[2].x, route[2].z}}));
  // The computer's plays draw nothing.
  markers.lines.clear();
  // The recorder was emptied by hand just above, so the check holds whether or not a computer's
  // line-up calls clearPaths().
  lineUp(GameStep::NORMAL, OffensiveType::PASS, false);
  EXPECT_TRUE(markers.lines.empty());
}

TEST_F(TeamLineUp, ARunWithoutACentreStartsWithTheSnapReceiverAndTheBacksSideIsRead) {
  // The same formation gives the same back to either team but the opposite side: back 1 runs right
  // for blue and left for red, since the two face each other.
  struct Case {
    bool blueHasBall;
    int formation;
    int back;
    bool right;
  };
  for (const Case& c : {Case{true, 0, 1, true}, Case{true, 1, 4, false}, Case{false, 0, 1, false},
                        Case{false, 1, 4, true}}) {
    lineUp(GameStep::NORMAL, OffensiveType::RUN, c.blueHasBall, c.formation);
    Team* offence = c.blueHasBall ? blue : red;
    EXPECT_FALSE(offence->isExistCenter);
    // With a centre, as on the pass play, these are two players, 2 and 3; without one the snap
    // receiver holds the ball from the start.
    EXPECT_EQ(offence->ballHolder, offence->snapReceiver);
    EXPECT_EQ(offence->RBReceiver, offence->players[static_cast<std::size_t>(c.back)]);
    EXPECT_EQ(offence->isRunRightAttack, c.right) << c.blueHasBall << " " << c.formation;
    EXPECT_EQ(roleOf(offence->RBReceiver), RoleType::RB_RECEIVE);
    EXPECT_EQ(roleOf(offence->players[2]), RoleType::TE);
  }
}

TEST_F(TeamLineUp, AtAKickOffTheReceiverAndTheKickerAreNamedAndTheCameraTakesTheKicker) {
  lineUp(GameStep::KICK_OFF, OffensiveType::RUN, false);  // blue kicks
  EXPECT_EQ(red->kickOffReceiver, red->players[3]);
  EXPECT_EQ(blue->ballKicker, blue->players[2]);
  EXPECT_EQ(roleOf(blue->players[2]), RoleType::KICK);
  EXPECT_EQ(blue->currentNumList, Team::kickOffDefenseNumList);
  EXPECT_EQ(red->currentNumList, Team::kickOffOffenseNumList);
  EXPECT_EQ(camera.targets, std::vector<Player*>{blue->players[2]});
  EXPECT_TRUE(markers.lines.empty());
  for (Player* p : red->players) EXPECT_EQ(p->passWaitTime, 0.0f);  // no rushers at a kick-off
}

}  // namespace
}  // namespace testing_match
