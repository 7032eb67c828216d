// The referee's whistle and the stadium trumpet.
#include <vector>

#include "content/audio/SoundMakers.h"

namespace content::sounds {

using namespace synth;

namespace {

// One blast of a pea whistle: a tone near 3 kHz that the rattling pea chops and bends
// some 35 times a second, over a little breath noise.
void blast(Samples& s, double start, double length, std::uint32_t seed) {
  Oscillator tone, overtone;
  Noise breath(seed);
  Biquad air;
  air.bandPass(3000.0f, 3.0f);
  const std::size_t first = frames(start);
  const std::size_t count = frames(length + 0.05);
  for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
    const double t = secondsAt(i);
    const float trill = std::sin(kTwoPi * 36.0f * static_cast<float>(t));
    // The pitch rises a little as the blow builds, then holds.
    const float rise = 1.0f - 0.06f * static_cast<float>(std::exp(-t / 0.03));
    const float hz = 2950.0f * rise * (1.0f + 0.025f * trill);
    const float chop = 0.55f + 0.45f * trill;
    const float env = attackRelease(t, 0.015, 0.05, length);
    const float v = tone.sine(hz) + 0.12f * overtone.sine(2.0f * hz);
    s[first + i] += env * (chop * v + 0.12f * air.process(breath.white()));
  }
}

}  // namespace

Samples whistle() {
  Samples s(frames(0.8), 0.0f);
  blast(s, 0.0, 0.55, 0x3a1u);
  addReverb(s, 0.15f, 0.7f, 0.5f);
  normalize(s, 0.8f);
  return s;
}

Samples finalWhistle() {
  // Two short blasts and a long one.
  Samples s(frames(2.7), 0.0f);
  blast(s, 0.0, 0.4, 0x3a2u);
  blast(s, 0.55, 0.4, 0x3a3u);
  blast(s, 1.1, 1.3, 0x3a4u);
  addReverb(s, 0.15f, 0.7f, 0.5f);
  fadeOut(s, 0.05);
  normalize(s, 0.8f);
  return s;
}

Samples trumpet() {
  // The "charge" call: a rising arpeggio and a held top note, played by two trumpets
  // and a trombone an octave down.
  struct Note {
    float note;
    double start, length;
  };
  const Note call[] = {{67, 0.00, 0.16}, {72, 0.18, 0.16}, {76, 0.36, 0.16}, {79, 0.54, 0.34},
                       {76, 0.92, 0.16}, {79, 1.10, 1.00}};
  Samples s(frames(2.6), 0.0f);
  struct Player {
    float transpose, detune, gain;
  };
  const Player players[] = {{0, 1.0f, 1.0f}, {0, 1.004f, 0.7f}, {-12, 1.0f, 0.45f}};
  for (const Player& p : players) {
    for (const Note& n : call) {
      Oscillator osc;
      Biquad bell;
      const float hz = midiHz(n.note + p.transpose) * p.detune;
      const std::size_t first = frames(n.start);
      const std::size_t count = frames(n.length + 0.08);
      for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
        const double t = secondsAt(i);
        const float env = attackRelease(t, 0.03, 0.07, n.length + 0.05);
        // Brass brightens as it gets louder, and scoops up into each note.
        bell.lowPass(600.0f + 4200.0f * env, 0.9f);
        const float scoop = 1.0f - 0.02f * static_cast<float>(std::exp(-t / 0.02));
        const float vib = t > 0.3 ? 0.005f * std::sin(kTwoPi * 5.5f * static_cast<float>(t)) : 0.0f;
        s[first + i] += p.gain * env * bell.process(osc.saw(hz * scoop * (1.0f + vib)));
      }
    }
  }
  addReverb(s, 0.35f, 0.9f, 0.3f);
  fadeOut(s, 0.1);
  normalize(s, 0.8f);
  return s;
}

}  // namespace content::sounds
