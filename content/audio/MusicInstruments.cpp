/*
 * Renders single notes and drum hits, each into a fresh buffer. Oscillators or noise are shaped
 * sample by sample with filters and envelopes, then the last 10 ms are faded so the buffer ends
 * without a click. Oscillator, filter and noise state is local to a call, so notes can be rendered
 * in any order.
 */
#include "content/audio/MusicInstruments.h"

#include <algorithm>

namespace content::music {

using namespace synth;

namespace {
// Tail in seconds added after the requested length by the lead and the bass: a 0.23 s note fills
// 0.29 s, so it may overlap the next one when mixed.
constexpr double kRelease = 0.06;
}

Samples lead(float note, double seconds) {
  Samples s(frames(seconds + kRelease));
  Oscillator a, b;
  Biquad tone;
  tone.lowPass(3200.0f, 0.7f);
  const float hz = midiHz(note);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    // Vibrato creeps in on long notes only, as a player would do it.
    const float vib = t > 0.18 ? 0.004f * std::sin(kTwoPi * 5.5f * static_cast<float>(t)) : 0.0f;
    const float f = hz * (1.0f + vib);
    const float v = 0.6f * a.square(f, 0.3f) + 0.4f * b.saw(f * 1.003f);
    // The envelope settles at 0.55 rather than zero, so a held note keeps sounding until the gate
    // closes it.
    const float env = 0.55f + 0.45f * attackDecay(t, 0.006, 0.12);
    const float gate = attackRelease(t, 0.006, kRelease, seconds + kRelease);
    s[i] = tone.process(v) * env * gate;
  }
  fadeOut(s, 0.01);
  return s;
}

Samples softLead(float note, double seconds) {
  Samples s(frames(seconds + 0.25));
  Oscillator a, b;
  const float hz = midiHz(note);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    const float vib = t > 0.25 ? 0.005f * std::sin(kTwoPi * 5.0f * static_cast<float>(t)) : 0.0f;
    const float v = 0.7f * a.triangle(hz * (1 + vib)) + 0.3f * b.sine(2 * hz * (1 + vib));
    // Past the note's length the decay is frozen at the value it had there and multiplied by a
    // falling exponential, so the level does not jump at the join. After the 0.25 s tail about
    // 1.5% of it is left for the fade to remove.
    const float env = t < seconds ? attackDecay(t, 0.02, 1.2) : attackDecay(seconds, 0.02, 1.2) * static_cast<float>(std::exp(-(t - seconds) / 0.06));
    s[i] = v * env;
  }
  fadeOut(s, 0.01);
  return s;
}

Samples bass(float note, double seconds) {
  Samples s(frames(seconds + kRelease));
  Oscillator a, sub;
  Biquad tone;
  const float hz = midiHz(note);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    // Set again for each sample so the cutoff follows the envelope, from up to 1650 Hz down
    // towards 250 Hz; this gives the pluck.
    tone.lowPass(250.0f + 1400.0f * attackDecay(t, 0.002, 0.08), 1.2f);
    const float v = 0.7f * a.saw(hz) + 0.5f * sub.sine(hz);
    const float gate = attackRelease(t, 0.003, kRelease, seconds + kRelease);
    s[i] = tone.process(v) * gate * (0.7f + 0.3f * attackDecay(t, 0.003, 0.15));
  }
  fadeOut(s, 0.01);
  return s;
}

Samples chordStab(const float (&notes)[4], double seconds) {
  Samples s(frames(seconds + 0.1));
  Oscillator osc[4];
  Biquad tone;
  tone.lowPass(2500.0f, 0.7f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    float v = 0.0f;
    for (int n = 0; n < 4; ++n)
      if (notes[n] >= 0) v += osc[n].square(midiHz(notes[n]), 0.5f);
    // The factor 0.25 makes room for four voices and is not adjusted for skipped ones, so a
    // three-note chord comes out quieter.
    s[i] = tone.process(v) * 0.25f * attackDecay(t, 0.004, seconds * 0.6);
  }
  fadeOut(s, 0.01);
  return s;
}

Samples pad(const float (&notes)[4], double seconds) {
  Samples s(frames(seconds + 0.3));
  // Each note slot n owns oscillators 2n and 2n+1, so slot 2 uses 4 and 5 and every voice keeps
  // its own phase.
  Oscillator osc[8];
  Biquad tone;
  tone.lowPass(1500.0f, 0.6f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    float v = 0.0f;
    for (int n = 0; n < 4; ++n) {
      if (notes[n] < 0) continue;
      const float hz = midiHz(notes[n]);
      // Two slightly detuned voices per note give the pad its slow beating.
      v += osc[2 * n].saw(hz * 0.997f) + osc[2 * n + 1].saw(hz * 1.003f);
    }
    s[i] = tone.process(v) * 0.12f * attackRelease(t, 0.35, 0.4, seconds + 0.3);
  }
  fadeOut(s, 0.01);
  return s;
}

Samples kickDrum() {
  Samples s(frames(0.45));
  Oscillator o;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    // The pitch drops from 135 Hz towards 45 Hz, passing about 78 Hz after 30 ms.
    const float hz = 45.0f + 90.0f * static_cast<float>(std::exp(-t / 0.03));
    s[i] = o.sine(hz) * attackDecay(t, 0.001, 0.09);
  }
  fadeOut(s, 0.01);
  return s;
}

Samples snare(std::uint32_t seed) {
  Samples s(frames(0.2));
  Noise noise(seed);
  Oscillator body;
  Biquad band;
  band.bandPass(2200.0f, 0.8f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    s[i] = 0.8f * band.process(noise.white()) * attackDecay(t, 0.001, 0.06) +
           0.4f * body.sine(190.0f) * attackDecay(t, 0.001, 0.03);
  }
  fadeOut(s, 0.01);
  return s;
}

Samples hiHat(std::uint32_t seed, double decay) {
  // The length follows the decay: 0.03 gives a 0.15 s buffer, 0.06 gives 0.3 s.
  Samples s(frames(decay * 5));
  Noise noise(seed);
  Biquad high;
  high.highPass(7000.0f, 0.7f);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * high.process(noise.white()) * attackDecay(secondsAt(i), 0.0005, decay);
  fadeOut(s, 0.01);
  return s;
}

}  // namespace content::music
