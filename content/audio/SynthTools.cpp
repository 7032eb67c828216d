/*
 * Implements the signal chain behind the sounds: oscillators and noise give raw samples, filters
 * and envelopes shape them, and buffer functions mix, reverberate, fade and level the result
 * before makeClip wraps it. Oscillators, filters and noise carry state from one sample to the
 * next, so each voice needs its own instance, called once per output sample and in order. The
 * buffer functions edit their Samples in place.
 */
#include "content/audio/SynthTools.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioClip.h"

namespace content::synth {

// Xorshift never reaches zero from a non-zero state, which is why the constructor replaces a zero
// seed. Dividing by 2^31 and subtracting 1 maps the 32-bit state to -1..1.
float Noise::white() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Wander::next() {
  // Two cascaded one-poles: smooth enough to sound like a swell, not a flutter. The
  // gain brings the much reduced variance back to about -1..1.
  a_ += coeff_ * (noise_.white() - a_);
  b_ += coeff_ * (a_ - b_);
  const float gain = 1.0f / std::sqrt(coeff_ * 0.25f);
  // The gain is only statistical, so rare peaks can overshoot; the clamp keeps the promised range.
  return std::clamp(b_ * gain, -1.0f, 1.0f);
}

// Dividing by a0 here lets process() leave it out. The sample history is untouched, so a sweep can
// change coefficients mid-sound without restarting the filter.
void Biquad::set(float b0, float b1, float b2, float a0, float a1, float a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::lowPass(float hz, float q) {
  // The cutoff is capped at 0.45 of the sample rate, 19845 Hz, to keep w below pi, where the
  // formulas hold. A smaller q gives a larger alpha and a broader, flatter response.
  const float w = kTwoPi * std::min(hz, 0.45f * kRate) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highPass(float hz, float q) {
  const float w = kTwoPi * std::min(hz, 0.45f * kRate) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandPass(float hz, float q) {
  const float w = kTwoPi * std::min(hz, 0.45f * kRate) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
  // Feeds back the last two outputs as well as the last two inputs; the shifts below must run
  // oldest first or a value is lost.
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

namespace {
// The polyBLEP correction around a discontinuity at phase 0.
float blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}
}  // namespace

// Returns the phase from before the step, so a new oscillator starts exactly at 0. Subtracting the
// floor wraps it and keeps precision in long sounds.
float Oscillator::advance(float hz) {
  const float p = phase_;
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
  return p;
}

float Oscillator::sine(float hz) { return std::sin(kTwoPi * advance(hz)); }

float Oscillator::saw(float hz) {
  const float dt = hz / kRate;
  const float p = advance(hz);
  // At p = 0 the plain ramp gives -1 and blep gives -1, so the output is 0, the middle of the
  // jump.
  return 2.0f * p - 1.0f - blep(p, dt);
}

float Oscillator::square(float hz, float width) {
  const float dt = hz / kRate;
  const float p = advance(hz);
  float v = p < width ? 1.0f : -1.0f;
  v += blep(p, dt);
  // Shifts the phase so the falling edge lies at 0 for blep: p = 0.1 with width 0.3 gives -0.2,
  // wrapped to 0.8.
  float q = p - width;
  q -= std::floor(q);
  v -= blep(q, dt);
  // A pulse narrower than half sits off centre; take its mean away.
  return v - (2.0f * width - 1.0f);
}

float Oscillator::triangle(float hz) {
  // Its overtones fall off fast enough that the plain shape does not alias audibly.
  const float p = advance(hz);
  return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

float attackDecay(double t, double attack, double decay) {
  if (t < 0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Attack is tested before release, so it wins if the two overlap. With length 0.55 and release
// 0.05, t = 0.525 gives 0.5.
float attackRelease(double t, double attack, double release, double length) {
  if (t < 0 || t > length) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  if (t > length - release) return static_cast<float>((length - t) / release);
  return 1.0f;
}

namespace {

// A feedback delay: each echo returns after `size` samples, and the low-pass in store_ dulls it a
// little more on every round. The size must not be zero, because the index wraps by modulo.
class Comb {
 public:
  explicit Comb(std::size_t size) : buffer_(size, 0.0f) {}
  float process(float x, float feedback, float damping) {
    const float out = buffer_[index_];
    store_ = out * (1 - damping) + store_ * damping;
    buffer_[index_] = x + store_ * feedback;
    index_ = (index_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float store_ = 0.0f;
};

// Smears the combs' echoes into a denser tail; like Comb, it needs a non-zero size.
class AllPass {
 public:
  explicit AllPass(std::size_t size) : buffer_(size, 0.0f) {}
  float process(float x) {
    const float b = buffer_[index_];
    buffer_[index_] = x + b * 0.5f;
    index_ = (index_ + 1) % buffer_.size();
    return b - x;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

// Runs the room over `input` and returns only the reverberated signal.
Samples reverbOf(const Samples& input, float roomSize, float damping) {
  // Unequal delays, about 25 to 31 ms at 44100 Hz, keep the echoes from piling up on the same
  // instants.
  std::array<Comb, 4> combs{Comb(1116), Comb(1188), Comb(1277), Comb(1356)};
  std::array<AllPass, 2> allPasses{AllPass(556), AllPass(441)};
  // Stays within 0.7..0.98, below 1 so the echoes die away; a room size of 0.8 gives 0.924.
  const float feedback = 0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f);
  Samples out(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    const float x = input[i] * 0.25f;
    float y = 0.0f;
    for (Comb& c : combs) y += c.process(x, feedback, damping);
    for (AllPass& a : allPasses) y = a.process(y);
    out[i] = y;
  }
  return out;
}

}  // namespace

// The length does not change, so a tail is heard only as far as the caller left room at the end of
// the buffer.
void addReverb(Samples& s, float wet, float roomSize, float damping) {
  const Samples r = reverbOf(s, roomSize, damping);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += wet * r[i];
}

void addLoopReverb(Samples& s, float wet, float roomSize, float damping) {
  // Two passes round the loop: the second carries the first one's tail, like a loop
  // that has been playing for a while.
  Samples twice(s.size() * 2);
  std::copy(s.begin(), s.end(), twice.begin());
  std::copy(s.begin(), s.end(), twice.begin() + static_cast<std::ptrdiff_t>(s.size()));
  const Samples r = reverbOf(twice, roomSize, damping);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += wet * r[i + s.size()];
}

void mixInto(Samples& s, const Samples& part, std::size_t at, float gain, bool wrap) {
  // Also protects the modulo below from a zero size.
  if (s.empty()) return;
  for (std::size_t i = 0; i < part.size(); ++i) {
    std::size_t j = at + i;
    if (j >= s.size()) {
      if (!wrap) break;
      j %= s.size();
    }
    s[j] += gain * part[i];
  }
}

void normalize(Samples& s, float peak) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::abs(v));
  if (m <= 0.0f) return;
  const float g = peak / m;
  for (float& v : s) v *= g;
}

void fadeIn(Samples& s, double seconds) {
  const std::size_t n = std::min(frames(seconds), s.size());
  for (std::size_t i = 0; i < n; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(n);
}

// Counts back from the end, so the last sample becomes exactly 0. A fade longer than the sound is
// cut to its length.
void fadeOut(Samples& s, double seconds) {
  const std::size_t n = std::min(frames(seconds), s.size());
  for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void closeLoop(Samples& s, std::size_t loopFrames, std::size_t crossfade) {
  // Limits the crossfade to the frames that exist past the loop, then to the loop itself, so
  // neither index below leaves the buffer.
  crossfade = std::min(crossfade, s.size() > loopFrames ? s.size() - loopFrames : 0);
  crossfade = std::min(crossfade, loopFrames);
  // What runs on past the loop's end fades into its start, while the start fades in.
  for (std::size_t i = 0; i < crossfade; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(crossfade);
    const float in = std::sin(0.5f * std::numbers::pi_v<float> * t);
    const float out = std::cos(0.5f * std::numbers::pi_v<float> * t);
    // Sine and cosine keep the summed power steady for unrelated signals. The first frame is
    // almost wholly s[loopFrames], the natural successor of the loop's last frame, which hides the
    // seam.
    s[i] = s[i] * in + s[loopFrames + i] * out;
  }
  s.resize(loopFrames);
}

std::shared_ptr<eng::AudioClip> makeClip(std::string name, Samples samples) {
  return std::make_shared<eng::AudioClip>(std::move(name), std::move(samples), kRate, 1);
}

}  // namespace content::synth
