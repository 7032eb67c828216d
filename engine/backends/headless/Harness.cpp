/*
 * Sets up an engine on a virtual clock with a scripted input and a seeded random generator, then
 * tears it down in reverse.
 */
#include "engine/backends/headless/Harness.h"

#include <cmath>

#include "engine/base/Random.h"

namespace eng {

Harness::Harness(HarnessOptions options) : backend_(options.frameTime), capturing_(options.captureLog) {
  if (capturing_) previousSink_ = Log::setSink(&capture_);
  Random::seed(options.seed);
  engine_ = std::make_unique<Engine>(backend_);
  engine_->setInputProvider(&input_);
}

Harness::~Harness() {
  // The engine goes first, so its last log lines still reach the capture.
  engine_.reset();
  if (capturing_) Log::setSink(previousSink_);
}

Scene& Harness::loadScene(int index) {
  engine_->loadSceneNow(index);
  return scene();
}

Scene& Harness::loadScene(int index, SceneBuilder builder) {
  engine_->scenes().registerScene(index, "scene " + std::to_string(index), std::move(builder));
  return loadScene(index);
}

void Harness::runFor(double seconds) {
  // Partial frames round up; the 1e-9 makes 6.0000000001 count as 6.
  const double frames = std::ceil(seconds / backend_.frameTime() - 1e-9);
  step(frames > 0 ? static_cast<std::uint64_t>(frames) : 0);
}

}  // namespace eng
