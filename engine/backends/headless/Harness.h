#pragma once
// A fresh headless engine for tests and simulations: load a scene, step frames, run until
// something holds, read the log.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Engine.h"

namespace eng {

struct HarnessOptions {
  double frameTime = HeadlessBackend::kDefaultFrameTime;
  std::uint64_t seed = 1;
  bool captureLog = true;  // false: lines go to stderr as usual
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Engine& engine() { return *engine_; }
  HeadlessBackend& backend() { return backend_; }
  ScriptedInput& input() { return input_; }
  // The active scene (an empty one until a scene is loaded).
  Scene& scene() { return engine_->scenes().activeScene(); }
  Scene& loadScene(int index);
  // Registers `builder` as scene `index` and loads it.
  Scene& loadScene(int index, SceneBuilder builder);

  void step(std::uint64_t frames = 1) { engine_->run(frames); }
  // Steps until `done` holds (checked after every frame); false if it never did.
  bool runUntil(const std::function<bool()>& done, std::uint64_t maxFrames) { return engine_->runUntil(done, maxFrames); }
  // Steps for `seconds` of virtual real time.
  void runFor(double seconds);

  const std::vector<LogLine>& logLines() const { return capture_.lines(); }
  CaptureSink& log() { return capture_; }

 private:
  HeadlessBackend backend_;
  ScriptedInput input_;
  CaptureSink capture_;
  LogSink* previousSink_ = nullptr;
  bool capturing_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace eng
