// The screens' sounds: button presses, numbers counting up, a skill level gained, tips.
#include "content/audio/SoundMakers.h"

namespace content::sounds {

using namespace synth;

namespace {

// A struck bell or bar: a few partials, the higher ones dying faster.
void chime(Samples& s, double start, float note, float gain, double decay, bool bright) {
  Oscillator p1, p2, p3;
  const float hz = midiHz(note);
  const std::size_t first = frames(start);
  for (std::size_t i = 0; first + i < s.size() && i < frames(decay * 12); ++i) {
    const double t = secondsAt(i);
    float v = p1.sine(hz) * attackDecay(t, 0.002, decay);
    v += (bright ? 0.35f : 0.15f) * p2.sine(hz * 2.76f) * attackDecay(t, 0.001, decay * 0.35);
    v += (bright ? 0.2f : 0.05f) * p3.sine(hz * 5.4f) * attackDecay(t, 0.001, decay * 0.15);
    s[first + i] += gain * v;
  }
}

}  // namespace

Samples buttonPress() {
  Samples s(frames(0.09), 0.0f);
  Oscillator tone;
  Noise noise(0xb7700u);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    const float hz = 900.0f + 600.0f * static_cast<float>(std::exp(-t / 0.012));
    s[i] = tone.sine(hz) * attackDecay(t, 0.001, 0.018) + 0.3f * noise.white() * attackDecay(t, 0.0002, 0.0015);
  }
  fadeOut(s, 0.01);
  normalize(s, 0.7f);
  return s;
}

Samples numberUp() {
  // One tick; the source loops it while a number counts up.
  Samples s(frames(0.07), 0.0f);
  chime(s, 0.0, 95.0f, 1.0f, 0.012, true);
  fadeOut(s, 0.01);
  normalize(s, 0.6f);
  return s;
}

Samples skillUp() {
  Samples s(frames(1.5), 0.0f);
  const float arpeggio[] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k) chime(s, 0.08 * k, arpeggio[k], k == 4 ? 1.0f : 0.7f, k == 4 ? 0.35 : 0.2, true);
  // A glittering shimmer over the top note.
  Oscillator a, b;
  const std::size_t first = frames(0.32);
  for (std::size_t i = 0; first + i < s.size(); ++i) {
    const double t = secondsAt(i);
    const float flutter = 0.5f + 0.5f * std::sin(kTwoPi * 14.0f * static_cast<float>(t));
    s[first + i] += 0.12f * flutter * attackDecay(t, 0.05, 0.3) * (a.sine(midiHz(100)) + b.sine(midiHz(103)));
  }
  addReverb(s, 0.25f, 0.7f, 0.4f);
  fadeOut(s, 0.1);
  normalize(s, 0.75f);
  return s;
}

Samples tips() {
  // A soft rising two-note chime that asks for attention without startling.
  Samples s(frames(0.8), 0.0f);
  chime(s, 0.0, 79.0f, 0.8f, 0.18, false);
  chime(s, 0.14, 86.0f, 1.0f, 0.25, false);
  addReverb(s, 0.2f, 0.6f, 0.4f);
  fadeOut(s, 0.1);
  normalize(s, 0.6f);
  return s;
}

}  // namespace content::sounds
