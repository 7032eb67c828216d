// The match checks on the match scene as the game builds it: a clean frame passes, each
// fault planted in it is caught and named with its frame, and only the match flow's own
// state changes pass.
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "content/match/MatchInvariantLimits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Object.h"
#include "game/match/MatchInvariants.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/Player.h"
#include "tests/content/match/MatchSceneFixture.h"

namespace testing_match_scene {
namespace {

using eng::Vec3;

class MatchChecks : public MatchSceneFixture {
 protected:
  // The checks are made only after the scene is loaded and has run three frames, so their first
  // look is at a scene already in motion. That late start is why they sit in an optional.
  void SetUp() override {
    MatchSceneFixture::SetUp();
    harness.step(3);
    checks.emplace(content::matchInvariantLimits());
  }
  std::optional<MatchInvariants> checks;
};

// One row of the fault table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. The plant is handed the checks as well as the match,
// for a fault that needs an earlier look to be one at all.
struct PlantedFault {
  const char* name;
  std::function<void(Stadium&, MatchInvariants&)> plant;
  const char* named;  // what the report says
};

class PlantedFaults : public MatchChecks, public ::testing::WithParamInterface<PlantedFault> {};

// Two clean frames come first, so a failure on frame 3 can only come from the plant. No frame is
// run between planting and checking, which leaves the game no chance to move or correct the
// planted value. Searching backwards from position 0 and expecting 0 tests that the report begins
// with the frame, while the fault's own words may stand anywhere after it.
TEST_P(PlantedFaults, AreCaughtOnTheirFrameAndNamed) {
  ASSERT_TRUE(checks->check(1)) << checks->failure();
  harness.step();
  ASSERT_TRUE(checks->check(2)) << checks->failure();
  GetParam().plant(*stadium, *checks);
  EXPECT_FALSE(checks->check(3));
  EXPECT_EQ(checks->failure().rfind("frame 3: ", 0), 0u) << checks->failure();
  EXPECT_NE(checks->failure().find(GetParam().named), std::string::npos) << checks->failure();
  // The first fault is the one kept.
  checks->check(4);
  EXPECT_EQ(checks->failure().rfind("frame 3: ", 0), 0u) << checks->failure();
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The reports call the blue team's players "user" and the red team's "computer", numbered by their
// index in the team. Position, velocity and heading share one message, so the rows for a bad
// heading or speed look only for its opening words, which are enough to tell whose fault it is.
const PlantedFault kFaults[] = {
    {"PlayerPosition", [](Stadium& s, MatchInvariants&) { s.blueTeam->players[2]->transform().setPosition({kNaN, 0, 0}); },
     "user player 2 has a position, velocity or heading that is not a number"},
    {"PlayerHeading", [](Stadium& s, MatchInvariants&) { s.redTeam->players[1]->direction = {kNaN, 1.0f}; },
     "computer player 1 has a position"},
    {"PlayerSpeed", [](Stadium& s, MatchInvariants&) { s.redTeam->players[0]->speed = std::numeric_limits<float>::infinity(); },
     "computer player 0 has a position"},
    {"BallVelocity", [](Stadium& s, MatchInvariants&) { s.ball->setVelocity({0, kNaN, 0}); }, "the ball has a position"},
    {"BallUnderTheGround", [](Stadium& s, MatchInvariants&) { s.ball->setPosition({0, -0.2f, 10}); },
     "the ball is below the ground"},
    {"PlayerInTheStands", [](Stadium& s, MatchInvariants&) { s.redTeam->players[3]->transform().setPosition({40, 0, 0}); },
     "computer player 3 is outside the stadium"},
    {"ScoreTakenBack",
     [](Stadium& s, MatchInvariants& checks) {
       // A score can only go back from one the checks have seen, so the 7 is shown to them first.
       // That look also counts as frame 3, which keeps the "frame 3: " the test expects. Without
       // it the checks would see 0 become 6, a rise and no fault.
       s.blueTeam->score = 7;
       checks.check(3);
       s.blueTeam->score = 6;
     },
     "the score went back from 7-0 to 6-0"},
    {"TwoHolders",
     [](Stadium& s, MatchInvariants&) {
       s.blueTeam->players[0]->setAsBallHolder();
       // The second holder is written straight into the red team's field, leaving the blue team's
       // holder as the line above set it, so both teams claim the ball at once.
       s.redTeam->ballHolder = s.redTeam->players[0];
     },
     "both teams hold the ball"},
    {"CameraUnderTheGround",
     [](Stadium&, MatchInvariants&) { eng::RenderRegistry::cameras().front()->transform().setPosition({0, -1, 0}); },
     "is below the ground"},
    {"CameraInAHead",
     [](Stadium& s, MatchInvariants&) {
       Player& p = *s.blueTeam->players[4];
       p.showPlayer();
       // All the registered cameras are moved, so the result does not hang on which of them is
       // looked at first.
       for (eng::Camera* c : eng::RenderRegistry::cameras()) c->transform().setPosition(*p.headPosition());
     },
     "is inside the head of user player 4"},
};

INSTANTIATE_TEST_SUITE_P(MatchChecks, PlantedFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<PlantedFault>& i) { return std::string(i.param.name); });

// The checks compare the state they find with the one from their last look, so each change is
// followed by a check of its own. Opening on the prepare screen is an allowed start; going from
// there to half time skips the whole play and is reported with both names.
TEST_F(MatchChecks, AStateChangeOutsideTheMatchFlowIsCaught) {
  ASSERT_TRUE(checks->check(1));
  stadium->stateMachine.initState(StadiumPrepareState::getInstance());
  EXPECT_TRUE(checks->check(2)) << checks->failure();
  stadium->stateMachine.changeState(StadiumHalftimeState::getInstance());
  EXPECT_FALSE(checks->check(3));
  EXPECT_NE(checks->failure().find("from the prepare screen to half time"), std::string::npos) << checks->failure();
}

// Asks the transition rule directly, without a scene, so only the state objects themselves are
// needed. A null origin stands for a machine not yet started and a null target for one being
// closed.
TEST(MatchFlow, TakesTheChangesOfItsTableAndNoOthers) {
  using M = MatchInvariants;
  const State<Stadium>* coin = StadiumGuessCoinState::getInstance();
  const State<Stadium>* prepare = StadiumPrepareState::getInstance();
  const State<Stadium>* formation = StadiumSetFormationState::getInstance();
  const State<Stadium>* snap = StadiumSnapState::getInstance();
  const State<Stadium>* gameOn = StadiumGameOnState::getInstance();
  const State<Stadium>* endDown = StadiumEndDownState::getInstance();
  const State<Stadium>* pause = StadiumPauseState::getInstance();
  const State<Stadium>* halftime = StadiumHalftimeState::getInstance();
  const State<Stadium>* gameOver = StadiumGameOverState::getInstance();
  const State<Stadium>* toMenu = StadiumToMainMenuState::getInstance();
  // The third state matters only when leaving a pause: it is the one the pause interrupted. Paused
  // from live play, the match may go back to live play but not to the snap. With null there the
  // match was resumed into its pause, so it may go on to choosing a formation but not into live
  // play.
  struct Change {
    const State<Stadium>* from;
    const State<Stadium>* to;
    const State<Stadium>* pausedFrom;
    bool allowed;
  };
  const Change changes[] = {
      // The starts: a championship's coin toss, a quick game's prepare screen, a resumed match's pause.
      {nullptr, coin, nullptr, true},
      {nullptr, prepare, nullptr, true},
      {nullptr, pause, nullptr, true},
      {nullptr, snap, nullptr, false},
      {coin, prepare, nullptr, true},
      {prepare, coin, nullptr, true},
      {prepare, snap, nullptr, true},
      {prepare, gameOn, nullptr, false},
      {formation, snap, nullptr, true},
      {snap, gameOn, nullptr, true},
      {snap, endDown, nullptr, false},
      {gameOn, endDown, nullptr, true},
      {gameOn, snap, nullptr, false},
      {endDown, formation, nullptr, true},
      {endDown, snap, nullptr, true},
      {endDown, halftime, nullptr, true},
      {endDown, gameOver, nullptr, true},
      {endDown, gameOn, nullptr, false},
      {halftime, snap, nullptr, true},
      {halftime, formation, nullptr, false},
      {gameOver, toMenu, nullptr, true},
      {gameOver, snap, nullptr, false},
      {toMenu, prepare, nullptr, false},
      // A pause comes from a state the playing screen can be up in and goes back to it.
      {gameOn, pause, nullptr, true},
      {halftime, pause, nullptr, false},
      {pause, gameOn, gameOn, true},
      {pause, snap, gameOn, false},
      {pause, toMenu, snap, true},
      {pause, formation, nullptr, true},  // a resumed match
      {pause, gameOn, nullptr, false},
      // The scene closing leaves the machine from anywhere.
      {gameOn, nullptr, nullptr, true},
  };
  // A wrong row does not end the loop, so one run lists all the rows that disagree, each with its
  // three states by name.
  for (const Change& c : changes)
    EXPECT_EQ(M::isAllowedTransition(c.from, c.to, c.pausedFrom), c.allowed)
        << M::stateName(c.from) << " -> " << M::stateName(c.to) << " (paused from " << M::stateName(c.pausedFrom) << ")";
}

}  // namespace
}  // namespace testing_match_scene
