// The sounds of players on the field: the juke's shoe squeak, the dash's whoosh, the
// trip's thud, and the boot meeting the ball.
#include "content/audio/SoundMakers.h"

namespace content::sounds {

using namespace synth;

namespace {

// A body or boot striking: a falling low tone and a burst of filtered noise.
void thump(Samples& s, double start, float fromHz, float toHz, double decay, float gain, std::uint32_t seed) {
  Oscillator tone;
  Noise noise(seed);
  Biquad thud;
  thud.lowPass(500.0f, 0.8f);
  const std::size_t first = frames(start);
  for (std::size_t i = 0; first + i < s.size() && i < frames(decay * 12); ++i) {
    const double t = secondsAt(i);
    const float hz = toHz + (fromHz - toHz) * static_cast<float>(std::exp(-t / 0.04));
    const float env = attackDecay(t, 0.002, decay);
    s[first + i] += gain * env * (tone.sine(hz) + 0.6f * thud.process(noise.white()));
  }
}

// Noise through a band that sweeps from `fromHz` to `toHz`.
void whoosh(Samples& s, double start, double length, float fromHz, float toHz, float gain, std::uint32_t seed) {
  Noise noise(seed);
  Biquad band;
  const std::size_t first = frames(start);
  for (std::size_t i = 0; first + i < s.size() && i < frames(length); ++i) {
    const double t = secondsAt(i), u = t / length;
    band.bandPass(fromHz * std::pow(toHz / fromHz, static_cast<float>(u)), 1.4f);
    const float env = static_cast<float>(std::sin(3.14159265 * std::pow(u, 0.6)));
    s[first + i] += gain * env * band.process(noise.white());
  }
}

}  // namespace

Samples juke() {
  Samples s(frames(0.35), 0.0f);
  // The squeak: a rubber sole skidding, a quick chirp up and back.
  Oscillator squeak, edge;
  const std::size_t n = frames(0.09);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = secondsAt(i), u = t / 0.09;
    const float hz = 1900.0f + 900.0f * static_cast<float>(std::sin(3.14159265 * u));
    const float env = static_cast<float>(std::sin(3.14159265 * u));
    s[i] += 0.5f * env * (squeak.sine(hz) + 0.3f * edge.square(hz * 0.5f, 0.3f));
  }
  whoosh(s, 0.02, 0.25, 700.0f, 2600.0f, 1.2f, 0x1ce1u);
  thump(s, 0.0, 140.0f, 80.0f, 0.03, 0.4f, 0x1ce2u);
  normalize(s, 0.75f);
  return s;
}

Samples dash() {
  Samples s(frames(0.75), 0.0f);
  whoosh(s, 0.0, 0.7, 350.0f, 3200.0f, 1.0f, 0xda51u);
  // Quickening footfalls under the rush of air.
  const double steps[] = {0.0, 0.14, 0.26, 0.36, 0.45};
  for (int k = 0; k < 5; ++k) thump(s, steps[k], 120.0f, 70.0f, 0.03, 0.35f, 0xda52u + static_cast<std::uint32_t>(k));
  fadeOut(s, 0.05);
  normalize(s, 0.75f);
  return s;
}

Samples trip() {
  Samples s(frames(0.7), 0.0f);
  // The knee, then the body hitting the turf, with a grunt and a rustle of grass.
  thump(s, 0.0, 110.0f, 60.0f, 0.05, 0.6f, 0x7121u);
  thump(s, 0.13, 90.0f, 45.0f, 0.09, 1.0f, 0x7122u);
  Oscillator voice;
  Biquad f1, f2;
  f1.bandPass(600.0f, 4.0f);
  f2.bandPass(1050.0f, 5.0f);
  const std::size_t first = frames(0.1);
  for (std::size_t i = 0; i < frames(0.18); ++i) {
    const double t = secondsAt(i);
    const float hz = 150.0f - 40.0f * static_cast<float>(t / 0.18);
    const float buzz = voice.saw(hz);
    s[first + i] += 0.5f * attackRelease(t, 0.01, 0.08, 0.18) * (f1.process(buzz) + 0.5f * f2.process(buzz));
  }
  Noise grass(0x7123u);
  Biquad hiss;
  hiss.highPass(2500.0f, 0.7f);
  const std::size_t rustle = frames(0.13);
  for (std::size_t i = 0; rustle + i < s.size(); ++i)
    s[rustle + i] += 0.2f * attackDecay(secondsAt(i), 0.005, 0.08) * hiss.process(grass.white());
  fadeOut(s, 0.05);
  normalize(s, 0.8f);
  return s;
}

Samples kick() {
  Samples s(frames(0.4), 0.0f);
  thump(s, 0.0, 190.0f, 65.0f, 0.06, 1.0f, 0x6e1u);
  // The leather slap on top of the thump.
  Noise noise(0x6e2u);
  Biquad slap;
  slap.bandPass(1400.0f, 1.2f);
  for (std::size_t i = 0; i < frames(0.05); ++i) s[i] += 0.8f * attackDecay(secondsAt(i), 0.0005, 0.008) * slap.process(noise.white());
  addReverb(s, 0.12f, 0.6f, 0.5f);
  fadeOut(s, 0.05);
  normalize(s, 0.85f);
  return s;
}

}  // namespace content::sounds
