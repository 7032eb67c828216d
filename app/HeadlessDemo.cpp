#include <cstdio>

#include "app/Modes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"

namespace app {

int runHeadlessDemo(const Options& o) {
  eng::Random::seed(o.seed);
  eng::HeadlessBackend backend;
  eng::Engine engine(backend);
  engine.scenes().registerScene(0, "Empty", [](eng::Scene&) {});
  engine.loadSceneNow(0);
  engine.run(o.frames);
  std::printf("sixman headless: %llu frames, %.3f s game time, %zu objects, seed %llu\n",
              static_cast<unsigned long long>(engine.framesRun()), eng::Time::timeAsDouble(),
              engine.scenes().activeScene().objectCount(), static_cast<unsigned long long>(o.seed));
  return 0;
}

}  // namespace app
