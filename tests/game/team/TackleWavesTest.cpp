/*
 * Checks how a defence facing a run is sent at the ball carrier in waves. snapPrepare draws a wave
 * list and activates its first wave, completeWave moves on when a tackler reports back, and after
 * the last wave the rest are released. The team holds the state, waveList, waveIndex and
 * isCompleteWave, which the later tests set by hand to start from a known list. Messages are read
 * from the recording roles, so changing a player's role also clears what he has heard.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "game/team/TackleWaves.h"
#include "tests/game/match/MatchFixture.h"

namespace testing_match {
namespace {

// The defender a blocker holds, as the others see him.
struct HeldRole : RecordingRole {
  // completeWave picks the man to set free among players in this state, so the role has to report
  // it.
  PlayerState getPlayerState() override { return PlayerState::BLOCKED; }
};

// The fixture shares its name with the class under test, so the table has to be reached as
// game::TackleWaves.
class TackleWaves : public MatchFixture {
 protected:
  // Red defends a run of the blue offence.
  void defendRun(bool runRight) {
    // The side of the run is set before snapPrepare, which uses it to decide whether the drawn
    // list is mirrored.
    startPlay(GameStep::NORMAL, OffensiveType::RUN, true, -10, 1);
    blue->isRunRightAttack = runRight;
    red->snapPrepare();
  }
  // Finds which table entry a team is using by comparing contents, since the team holds only the
  // list and no index. With mirrored set, each entry is flipped before comparing. No match gives
  // -1, which fails the range checks in the tests.
  static int drawnList(const TackleWaveList& used, bool mirrored) {
    const auto& lists = game::TackleWaves::waveLists();
    for (int k = 0; k < game::TackleWaves::LIST_COUNT; ++k)
      if ((mirrored ? lists[static_cast<std::size_t>(k)].mirrored() : lists[static_cast<std::size_t>(k)]) == used) return k;
    return -1;
  }
  static bool heard(const Player* p, MessageType m) {
    const auto h = heardBy(p);
    return std::find(h.begin(), h.end(), m) != h.end();
  }
};

TEST_F(TackleWaves, TheOneTacklerGroupIsDrawnWithProbabilityOneAndTheTwoTacklerGroupWithZero) {
  for (float p : {1.0f, 0.0f}) {
    // Ordered, so its first and last elements are the lowest and highest list drawn for this
    // probability.
    std::set<int> drawn;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      eng::Random::seed(seed);
      red->onlyOneTackleWaveProbability = p;
      defendRun(true);
      const int k = drawnList(red->waveList, false);
      drawn.insert(k);
      EXPECT_EQ(red->waveIndex, 0);
      EXPECT_FALSE(red->isCompleteWave);
      // Only the first wave stands ready.
      for (int slot = 0; slot < Team::PLAYER_COUNT; ++slot)
        EXPECT_EQ(red->players[static_cast<std::size_t>(slot)]->isActive, red->waveList.waves[0].contains(slot));
    }
    if (p == 1.0f)
      EXPECT_TRUE(*drawn.begin() >= 5 && *drawn.rbegin() <= 17) << *drawn.begin() << " " << *drawn.rbegin();
    else
      EXPECT_TRUE(*drawn.begin() >= 18 && *drawn.rbegin() <= 27) << *drawn.begin() << " " << *drawn.rbegin();
    // At least six different lists in 60 seeds shows a real draw within the group, not one fixed
    // entry.
    EXPECT_GT(drawn.size(), 5u);
  }
}

TEST_F(TackleWaves, ARunToTheLeftUsesAMirroredCopyAndTheTableStaysAsWritten) {
  // A copy, not a reference, so that the comparison after the draws can reveal a change to the
  // table.
  const auto before = game::TackleWaves::waveLists();
  const TackleWaveList five = before[5];
  // Mirroring turns slot s into 5 - s but leaves 3, the zone defender, in place: {5} {3} {1} {0}
  // becomes {0} {3} {4} {5}.
  TackleWaveList expected;
  expected.count = 4;
  for (int i = 0; i < 4; ++i) {
    expected.waves[static_cast<std::size_t>(i)].count = 1;
    expected.waves[static_cast<std::size_t>(i)].slots[0] = std::array{0, 3, 4, 5}[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(five.mirrored(), expected);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    eng::Random::seed(seed);
    // Even seeds run right and odd ones left, so both the plain and the mirrored lookup are
    // exercised.
    defendRun(seed % 2 == 0);
    EXPECT_GE(drawnList(red->waveList, seed % 2 != 0), 5) << seed;
  }
  EXPECT_EQ(game::TackleWaves::waveLists(), before);
  // Every other kind of play sends the whole defence at once.
  startPlay(GameStep::NORMAL, OffensiveType::PASS, true, -10, 1);
  red->snapPrepare();
  EXPECT_TRUE(red->isCompleteWave);
  for (Player* p : red->players) EXPECT_TRUE(p->isActive);
}

TEST_F(TackleWaves, EachFinishedWaveCallsTheNextAndTheLastReleasesTheRest) {
  defendRun(true);
  red->waveList = game::TackleWaves::waveLists()[5];  // {5} {3} {1} {0}
  red->waveIndex = 0;
  red->isCompleteWave = false;
  Player* carrier = blue->players[1];
  blue->ballHolder = carrier;
  place(carrier, 0.0f);
  // The carrier runs towards +z and has already left slots 0, 4 and 5 behind him.
  for (int slot = 0; slot < 6; ++slot)
    place(red->players[static_cast<std::size_t>(slot)], slot == 0 || slot >= 4 ? -3.0f : 5.0f);
  // Fresh roles start with an empty record, so only messages sent from here on count.
  for (Player* p : red->players) p->changeRole(RoleType::LB);

  // Slot 5 was the whole first wave, so his report moves the index to 1 and wakes only slot 3.
  red->completeWave(5);
  EXPECT_EQ(red->waveIndex, 1);
  for (int slot = 0; slot < 6; ++slot) {
    const Player* p = red->players[static_cast<std::size_t>(slot)];
    EXPECT_EQ(p->isActive, slot == 3) << slot;
    EXPECT_EQ(heard(p, MessageType::MSG_GO_TACKLE), slot == 3) << slot;
  }
  EXPECT_TRUE(red->isPlayerInCurrentWave(3));
  EXPECT_TRUE(red->isPlayerInWaveList(0));
  EXPECT_FALSE(red->isPlayerInWaveList(2));
  // A zone defender may be called early: the first later wave with him.
  EXPECT_TRUE(red->startPlayerWave(0));
  EXPECT_EQ(red->waveIndex, 3);
  EXPECT_FALSE(red->startPlayerWave(1));  // behind us now

  for (Player* p : red->players) p->changeRole(RoleType::LB);
  red->completeWave(0);  // after the last wave, nobody held
  EXPECT_TRUE(red->isCompleteWave);
  for (int slot = 0; slot < 6; ++slot) {
    const Player* p = red->players[static_cast<std::size_t>(slot)];
    const bool released = slot <= 3;  // slot 0 for want of a held one, and those ahead
    EXPECT_EQ(heard(p, MessageType::MSG_GO_TACKLE), released) << slot;
    EXPECT_EQ(p->isActive, released) << slot;
  }
  for (Team* t : {red, blue})
    for (Player* p : t->players) EXPECT_TRUE(heard(p, MessageType::MSG_COMPLETE_WAVE));
  for (Player* p : red->players) p->changeRole(RoleType::LB);
  red->completeWave(0);  // ignored once complete
  for (Player* p : red->players) EXPECT_TRUE(heardBy(p).empty());
}

TEST_F(TackleWaves, AfterTheLastWaveTheHeldDefenderNearestTheCarrierBreaksFree) {
  // Installed before the role changes below, so that BLOCKED produces a role reporting itself as
  // held.
  RoleFactory::setRoleMaker([](RoleType t) -> std::unique_ptr<BaseRole> {
    if (t == RoleType::BLOCKED) return std::make_unique<HeldRole>();
    return std::make_unique<RecordingRole>();
  });
  defendRun(true);
  red->waveList = game::TackleWaves::waveLists()[26];  // {3,1} {0}
  // Already at the last of the two waves, so the next report ends the list.
  red->waveIndex = 1;
  red->isCompleteWave = false;
  blue->ballHolder = blue->players[1];
  place(blue->players[1], 0.0f);
  // All behind the carrier, so only the one set free is sent.
  const float spots[6] = {-4, -2, -1, -4, -6, -4};
  for (int slot = 0; slot < 6; ++slot) place(red->players[static_cast<std::size_t>(slot)], spots[slot]);
  // Of the held men, slot 1 is 2 m from the carrier, slot 2 is 1 m and slot 4 is 6 m. With slot 2
  // left out as the reporter, slot 1 wins.
  for (int slot : {1, 2, 4}) red->players[static_cast<std::size_t>(slot)]->changeRole(RoleType::BLOCKED);
  for (int slot : {0, 3, 5}) red->players[static_cast<std::size_t>(slot)]->changeRole(RoleType::LB);
  red->completeWave(2);  // slot 2 is nearest, but he is the one reporting
  for (int slot = 0; slot < 6; ++slot)
    EXPECT_EQ(heard(red->players[static_cast<std::size_t>(slot)], MessageType::MSG_GO_TACKLE), slot == 1) << slot;
}

}  // namespace
}  // namespace testing_match
