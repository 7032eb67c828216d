// The cost of one frame of an empty scene, of one frame with a few hundred idle
// components, and of one play event broadcast to every receiver of a match.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/scene/Scene.h"
#include "game/core/Telegram.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/players/BaseRole.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace {

// The harness is built before the loop, so only h.step() is timed.
void BM_EmptyFrame(benchmark::State& state) {
  eng::Harness h;
  for (auto _ : state) h.step();
}
BENCHMARK(BM_EmptyFrame);

struct Idle : eng::Component {
  int ticks = 0;
  // The count is the component's whole work, which leaves the engine's per-component overhead as
  // the main cost.
  void onUpdate(float) override { ++ticks; }
};

void BM_FrameWithComponents(benchmark::State& state) {
  eng::Harness h;
  // One object per component, 100 or 400 of them, all created before timing starts.
  for (int i = 0; i < state.range(0); ++i) h.scene().createObject("o")->addComponent<Idle>();
  for (auto _ : state) h.step();
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(400);

struct Counter : game::BaseRole {
  int heard = 0;
  // Overriding the handler with a bare count keeps real role behaviour out of the measured
  // dispatch.
  void onMessage(const game::Telegram&) override { ++heard; }
};
struct TeamCounter : game::SingletonState<TeamCounter, game::Team> {};
struct StadiumCounter : game::SingletonState<StadiumCounter, game::Stadium> {};

// ALL reaches 12 players, 2 teams and the match controller: 15 receivers.
void BM_BroadcastToFifteenReceivers(benchmark::State& state) {
  eng::Harness h;
  auto* stadium = h.scene().createObject("Stadium")->addComponent<game::Stadium>();
  std::vector<Counter*> roles;
  // Fills every slot of the team's player list. Each player gets its team before its role starts,
  // so the role never starts on a player without one.
  auto makeTeam = [&](const char* name) {
    auto* team = h.scene().createObject(name)->addComponent<game::Team>();
    team->stateMachine.setGlobalState(TeamCounter::getInstance());
    for (auto& slot : team->players) {
      slot = h.scene().createObject("p")->addComponent<game::Player>();
      slot->team = team;
      auto role = std::make_unique<Counter>();
      role->start(*slot);
      // The raw pointer is taken before the move below, which leaves `role` empty. The player then
      // owns the role, so the pointer holds only while currentRole is not replaced.
      roles.push_back(role.get());
      slot->currentRole = std::move(role);
    }
    return team;
  };
  // The broadcast below has no sender, so both teams are hung on the stadium, and the stadium gets
  // its own global state, before the first one is sent.
  stadium->redTeam = makeTeam("Red");
  stadium->blueTeam = makeTeam("Blue");
  stadium->stateMachine.setGlobalState(StadiumCounter::getInstance());
  for (auto _ : state)
    game::MessageDispatcher::broadcastMessage(nullptr, game::MessageSendTarget::ALL, game::MessageType::MSG_TACKLED);
  // Reading a count after the loop keeps the handlers' work observable to the optimizer.
  benchmark::DoNotOptimize(roles.front()->heard);
}
BENCHMARK(BM_BroadcastToFifteenReceivers);

}  // namespace
