#pragma once
// Frame and game clocks. The frame loop advances them; everything else reads them.
#include <cstdint>

namespace eng {

class Time {
 public:
  // Scaled frame time in seconds; inside a physics step it is the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Game time since start (scaled) and real time since start (unscaled).
  static float time();
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float fixedDeltaTime();
  static float timeScale();
  // Negative values are treated as 0.
  static void setTimeScale(float scale);
  static float maximumDeltaTime();
  static std::uint64_t frameCount();
  static bool inFixedStep();

  // --- driven by the frame loop ---
  static void reset();
  // Starts a frame of `rawSeconds` wall (or virtual) time.
  static void beginFrame(double rawSeconds);
  // How many fixed steps are due this frame (consumes them from the accumulator).
  static int takeFixedSteps(int maxSteps);
  static void setInFixedStep(bool inStep);
  static void advanceFixedTime();

  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrameTime = 0.1f;
};

}  // namespace eng
