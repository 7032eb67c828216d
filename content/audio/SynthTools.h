#pragma once
// Small signal-processing pieces the game's sounds are built from. Everything here is
// deterministic: the noise is a fixed-seed generator of the sound that owns it, never the
// game's random source, so a sound is the same every time it is made.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
}

namespace content::synth {

inline constexpr int kRate = 44100;
inline constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

inline std::size_t frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }
inline double secondsAt(std::size_t i) { return static_cast<double>(i) / kRate; }
inline float midiHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// White noise in -1..1 from a 32-bit xorshift; each sound seeds its own.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float white();
  // Uniform in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * (white() * 0.5f + 0.5f); }

 private:
  std::uint32_t state_;
};

// A slowly wandering value in -1..1: noise smoothed by a one-pole filter and rescaled.
class Wander {
 public:
  Wander(std::uint32_t seed, float hz) : noise_(seed), coeff_(1.0f - std::exp(-kTwoPi * hz / kRate)) {}
  float next();

 private:
  Noise noise_;
  float coeff_;
  float a_ = 0.0f, b_ = 0.0f;
};

// Second-order filter (the usual cookbook forms). The setters may be called every sample
// for sweeps.
class Biquad {
 public:
  void lowPass(float hz, float q);
  void highPass(float hz, float q);
  // Peak gain 1 at the centre.
  void bandPass(float hz, float q);
  float process(float x);

 private:
  void set(float b0, float b1, float b2, float a0, float a1, float a2);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float hz) { setCutoff(hz); }
  void setCutoff(float hz) { coeff_ = 1.0f - std::exp(-kTwoPi * hz / kRate); }
  float process(float x) { return y_ += coeff_ * (x - y_); }

 private:
  float coeff_ = 1.0f;
  float y_ = 0.0f;
};

// Band-limited oscillators (polyBLEP) with a running phase in 0..1.
class Oscillator {
 public:
  float sine(float hz);
  float saw(float hz);
  float square(float hz, float width = 0.5f);
  float triangle(float hz);
  void reset(float phase = 0.0f) { phase_ = phase; }

 private:
  float advance(float hz);
  float phase_ = 0.0f;
};

// Attack then exponential decay: 0 at t = 0, 1 at `attack`, falling by e every `decay`.
float attackDecay(double t, double attack, double decay);
// Linear attack, hold, linear release over [0, length].
float attackRelease(double t, double attack, double release, double length);

// A small room for the stadium: four damped combs and two all-passes, mixed in.
void addReverb(Samples& s, float wet, float roomSize = 0.8f, float damping = 0.3f);
// The same for a loop: the reverb's tail wraps round to the start.
void addLoopReverb(Samples& s, float wet, float roomSize = 0.8f, float damping = 0.3f);

// Adds `part` into `s` starting at `at`; indices beyond the end wrap round when `wrap`.
void mixInto(Samples& s, const Samples& part, std::size_t at, float gain = 1.0f, bool wrap = false);
// Scales to the given peak (nothing to do for silence).
void normalize(Samples& s, float peak);
void fadeIn(Samples& s, double seconds);
void fadeOut(Samples& s, double seconds);
// Turns `s` (its loop of `loopFrames` plus at least `crossfade` frames more) into a loop
// of exactly `loopFrames` whose end runs smoothly into its start.
void closeLoop(Samples& s, std::size_t loopFrames, std::size_t crossfade);

std::shared_ptr<eng::AudioClip> makeClip(std::string name, Samples samples);

}  // namespace content::synth
