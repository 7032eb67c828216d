// Frames of the match view at 800 x 480 through SDL's offscreen video driver (Mesa's
// software renderer on a machine without a graphics card), with the markers, the ball's
// trails and the shadows on, at two moments of a play: the line-up seen from the full view
// (route lines, the lines across the field, the user's marker) and a play in progress seen
// from the chase camera (head flags, ground flags, the ball-holder flag, a ball in flight
// with its two trails). Each iteration is one whole frame and, with the second argument 1,
// the wait until it is drawn; the figures are the counters of bench/support/FrameTiming.h.
// The first argument is the number of anti-aliasing samples (4 is what the game asks for).
#include "bench/support/FrameTiming.h"
#include "content/match/MatchScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace {

constexpr int kRethrowFrames = 90;

// Throws the free ball up the field past the camera, so its trails are drawn.
void throwBallPast(const game::Player& from, eng::Rigidbody& ball) {
  ball.object().setActive(true);
  ball.setPosition(from.transform().position() + eng::Vec3{1.0f, 1.6f, 1.0f});
  ball.setVelocity({-1.0f, 6.0f, 16.0f});
}

void matchFrame(benchmark::State& state, bool play) {
  eng::sdl::SdlBackend backend(bench::offscreenConfig(static_cast<int>(state.range(0))));
  if (!backend.open()) {
    state.SkipWithError("no offscreen GL driver");
    return;
  }
  eng::Engine engine(backend);
  content::MatchSceneOptions options;
  options.lineUp = content::parseLineUpPlay(play ? "run" : "pass");
  options.previewPlay = play;
  content::registerMatchScene(engine.scenes(), options);
  if (!engine.loadSceneNow(content::kMatchScene)) {
    state.SkipWithError("the match scene did not load");
    return;
  }
  // Warm up: uploads, shader compiles, first-use allocations (the role pools grow as the
  // defence arrives, the trails to their longest); the chase camera closes in and the ball
  // flies once.
  const auto warm = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.frame();
      backend.finish();
    }
  };
  warm(150);
  game::Stadium* stadium = game::Stadium::instance;
  game::Player* user = stadium && stadium->blueTeam ? stadium->blueTeam->userCtrl : nullptr;
  if (play && !user) {
    state.SkipWithError("no user's player to follow");
    return;
  }
  if (play) throwBallPast(*user, *stadium->ball);
  warm(kRethrowFrames);

  bench::timeFrames(state, engine, backend, state.range(1) != 0, [&](int frame) {
    if (play && frame % kRethrowFrames == 0) throwBallPast(*user, *stadium->ball);
  });
}

void BM_MatchFrameLinedUp(benchmark::State& state) { matchFrame(state, false); }
void BM_MatchFramePlayInProgress(benchmark::State& state) { matchFrame(state, true); }

}  // namespace

// {anti-aliasing samples, wait for each frame}
BENCHMARK(BM_MatchFrameLinedUp)->ArgNames({"aa", "wait"})->Args({4, 1})->Args({0, 1})->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchFramePlayInProgress)
    ->ArgNames({"aa", "wait"})
    ->Args({4, 1})
    ->Args({0, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
