#pragma once
// No window, no sound device: a virtual clock with a fixed frame time.
#include "engine/scene/Engine.h"

namespace eng {

class HeadlessBackend : public Backend {
 public:
  static constexpr double kDefaultFrameTime = 1.0 / 60.0;
  explicit HeadlessBackend(double frameTime = kDefaultFrameTime) : frameTime_(frameTime) {}

  double frameSeconds() override { return frameTime_; }
  bool pollEvents(std::vector<InputEvent>&) override { return true; }
  void setFrameTime(double seconds) { frameTime_ = seconds; }
  double frameTime() const { return frameTime_; }

 private:
  double frameTime_;
};

}  // namespace eng
