#include <cinttypes>
#include <cstdio>

#include "app/Modes.h"
#include "content/showcase/Showcase.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneDigest.h"

namespace app {

// The showcase, run without window or sound. The digest of where everything stands at the
// end makes two runs comparable: it changes whenever the scene behaves differently.
int runHeadlessDemo(const Options& o) {
  eng::Random::seed(o.seed);
  eng::HeadlessBackend backend;
  eng::Engine engine(backend);
  content::registerShowcaseScenes(engine.scenes());
  if (!engine.loadSceneNow(content::kShowcaseScene)) {
    eng::Log::error("headless: the showcase could not be loaded");
    return 1;
  }
  engine.run(o.frames);
  const eng::Scene& scene = engine.scenes().activeScene();
  std::printf("sixman headless: %" PRIu64 " frames of the %s, %.3f s game time, %zu objects, seed %" PRIu64
              ", %" PRIu64 " random draws, digest %016" PRIx64 "\n",
              engine.framesRun(), scene.name().c_str(), eng::Time::timeAsDouble(), scene.objectCount(), o.seed,
              eng::Random::drawCount(), eng::sceneDigest(scene));
  return 0;
}

}  // namespace app
