// The crowd: the murmur under a match, the booing and the touchdown cheer. A crowd is
// filtered noise for the mass of people plus a handful of voice-like tones (a buzzing
// source through two vowel formants) that come and go.
#include <algorithm>
#include <vector>

#include "content/audio/SoundMakers.h"

namespace content::sounds {

using namespace synth;

namespace {

// One voice in the crowd: a pitch, a vowel, and a syllable rhythm of its own.
struct CrowdVoice {
  Oscillator source;
  Biquad formant1, formant2;
  Wander pitchDrift, loudness;
  float hz;
  float f1, f2;

  CrowdVoice(std::uint32_t seed, float hz_, float f1_, float f2_, float syllableHz)
      : pitchDrift(seed * 7u + 1u, 1.5f), loudness(seed * 13u + 5u, syllableHz), hz(hz_), f1(f1_), f2(f2_) {
    formant1.bandPass(f1, 6.0f);
    formant2.bandPass(f2, 8.0f);
  }
  // `bend` scales the pitch (a cheer rises, a boo sags).
  float next(float bend) {
    const float f = hz * bend * (1.0f + 0.03f * pitchDrift.next());
    const float buzz = source.saw(f);
    const float v = formant1.process(buzz) + 0.6f * formant2.process(buzz);
    const float gate = std::max(0.0f, loudness.next());
    return v * gate;
  }
};

// One spectator's shout: a voice that jumps up in pitch and falls away, on a vowel.
Samples shout(float hz, float f1, float f2, double length) {
  Samples s(frames(length));
  Oscillator source;
  Biquad formant1, formant2;
  formant1.bandPass(f1, 5.0f);
  formant2.bandPass(f2, 7.0f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i), u = t / length;
    const float bend = 1.0f + 0.3f * static_cast<float>(std::sin(3.14159265 * std::min(1.0, u * 1.6)));
    const float buzz = source.saw(hz * bend);
    s[i] = attackRelease(t, 0.03, length * 0.5, length) * (formant1.process(buzz) + 0.6f * formant2.process(buzz));
  }
  return s;
}

// A few hands clapping together for a moment.
Samples clapping(std::uint32_t seed, double length) {
  Samples s(frames(length), 0.0f);
  Noise noise(seed);
  Biquad band;
  band.bandPass(1400.0f, 1.2f);
  double clapAt = -1.0, next = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    if (t >= next) {
      clapAt = t;
      next = t + noise.range(0.04f, 0.12f);
    }
    s[i] = attackRelease(t, 0.2, 0.4, length) * attackDecay(t - clapAt, 0.0008, 0.01) * band.process(noise.white());
  }
  return s;
}

}  // namespace

Samples matchBackground() {
  constexpr double kLoop = 10.0;
  const std::size_t loopFrames = frames(kLoop);
  const std::size_t crossfade = frames(1.0);
  Samples s(loopFrames + crossfade);
  Noise noise(0xc0ffee01u);
  Wander swell(0x5e11u, 0.25f), ripple(0x7199u, 1.2f);
  Biquad low, mid, high;
  low.bandPass(350.0f, 0.8f);
  mid.bandPass(900.0f, 0.9f);
  high.bandPass(2400.0f, 1.2f);

  std::vector<CrowdVoice> voices;
  Noise pick(0xabcdu);
  const float vowels[4][2] = {{700, 1220}, {500, 1700}, {400, 900}, {600, 1000}};
  for (std::uint32_t v = 0; v < 8; ++v) {
    const float* f = vowels[v % 4];
    voices.emplace_back(v + 1, pick.range(110.0f, 240.0f), f[0], f[1], pick.range(2.5f, 4.5f));
  }

  OnePoleLowPass distance(1800.0f);
  // Far-off people: the air takes the hiss off the top.
  Biquad air;
  air.lowPass(3800.0f, 0.7f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float n = noise.white();
    const float bed = 0.9f * low.process(n) + 0.7f * mid.process(n) + 0.25f * high.process(n);
    float babble = 0.0f;
    for (CrowdVoice& v : voices) babble += v.next(1.0f);
    // Swells of the whole stand, and a faster ripple of the nearest rows.
    const float level = 0.75f + 0.25f * swell.next() + 0.06f * ripple.next();
    s[i] = level * (air.process(bed) + 0.12f * distance.process(babble));
  }
  closeLoop(s, loopFrames, crossfade);
  // Now and then someone shouts or a group claps; laid round the loop so they wrap.
  Noise events(0xe7e7u);
  const float shoutVowels[3][2] = {{750, 1250}, {550, 1850}, {350, 950}};
  for (int k = 0; k < 7; ++k) {
    const float* v = shoutVowels[k % 3];
    const Samples one = shout(events.range(140.0f, 300.0f), v[0], v[1], events.range(0.3f, 0.6f));
    mixInto(s, one, frames(events.range(0.0f, static_cast<float>(kLoop))), events.range(0.02f, 0.05f), true);
  }
  for (int k = 0; k < 3; ++k)
    mixInto(s, clapping(0xc1a9u + static_cast<std::uint32_t>(k), events.range(1.0f, 2.0f)),
            frames(events.range(0.0f, static_cast<float>(kLoop))), 0.15f, true);
  addLoopReverb(s, 0.25f, 0.85f, 0.5f);
  normalize(s, 0.5f);
  return s;
}

Samples booing() {
  constexpr double kLength = 3.0;
  Samples s(frames(kLength), 0.0f);
  Noise pick(0xb00b00u);
  // A boo is held, not spoken: steady deep voices on an "ooh", starting a little apart
  // and sagging in pitch as the breath runs out.
  for (std::uint32_t k = 0; k < 14; ++k) {
    const float hz = pick.range(95.0f, 200.0f);
    const double onset = pick.range(0.0f, 0.35f);
    Oscillator source;
    Biquad f1, f2;
    f1.bandPass(pick.range(300.0f, 380.0f), 5.0f);
    f2.bandPass(pick.range(800.0f, 950.0f), 7.0f);
    Wander wobble(200u + k, 3.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double t = secondsAt(i);
      const float env = attackRelease(t - onset, 0.3, 1.0, kLength - 0.2 - onset);
      if (env <= 0.0f) continue;
      const float bend = 1.0f - 0.1f * static_cast<float>(t / kLength);
      const float buzz = source.saw(hz * bend * (1.0f + 0.015f * wobble.next()));
      s[i] += env * (f1.process(buzz) + 0.4f * f2.process(buzz));
    }
  }
  Noise breath(0xb00b01u);
  Biquad breathBand;
  breathBand.bandPass(400.0f, 1.5f);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] += 0.15f * breathBand.process(breath.white()) * attackRelease(secondsAt(i), 0.3, 1.0, kLength - 0.2);
  addReverb(s, 0.3f, 0.85f, 0.5f);
  fadeOut(s, 0.1);
  normalize(s, 0.7f);
  return s;
}

Samples touchdownCheer() {
  constexpr double kLength = 4.5;
  Samples s(frames(kLength));
  Noise noise(0x70dd0u), claps(0x70dd1u);
  Biquad roarLow, roarHigh, clapBand;
  roarLow.bandPass(800.0f, 0.7f);
  roarHigh.bandPass(2600.0f, 0.9f);
  clapBand.bandPass(1500.0f, 1.0f);
  Wander surge(0x70dd2u, 0.8f);
  Biquad air;
  air.lowPass(6000.0f, 0.7f);
  // The roar: up fast, held, then dying away.
  auto roar = [](double t) {
    if (t < 0.35) return static_cast<float>(t / 0.35);
    if (t < 2.6) return 1.0f;
    return static_cast<float>(std::exp(-(t - 2.6) / 0.7));
  };

  Noise pick(0x70dd3u);
  std::vector<CrowdVoice> voices;
  std::vector<double> onsets;
  const float vowels[3][2] = {{750, 1250}, {550, 1850}, {330, 950}};  // "yeah", "hey", "woo"
  for (std::uint32_t v = 0; v < 10; ++v) {
    const float* f = vowels[v % 3];
    voices.emplace_back(300u + v, pick.range(220.0f, 420.0f), f[0], f[1], 1.5f);
    onsets.push_back(pick.range(0.05f, 0.6f));
  }

  double nextClap = 0.0;
  double clapAt = -1.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = secondsAt(i);
    const float n = noise.white();
    const float level = roar(t) * (0.85f + 0.15f * surge.next());
    float v = level * air.process(0.8f * roarLow.process(n) + 0.6f * roarHigh.process(n));
    // Voices glide up as people shout.
    for (std::size_t k = 0; k < voices.size(); ++k) {
      const double vt = t - onsets[k];
      if (vt < 0) continue;
      const float bend = 1.0f + 0.25f * static_cast<float>(std::min(vt, 0.5) / 0.5);
      v += 0.25f * roar(t) * voices[k].next(bend);
    }
    // Dense clapping: short bursts at random moments, thinning as the roar fades.
    if (t >= nextClap) {
      clapAt = t;
      nextClap = t + claps.range(0.015f, 0.05f) / std::max(0.2f, roar(t));
    }
    const float clapEnv = attackDecay(t - clapAt, 0.0008, 0.012);
    v += 0.5f * roar(t) * clapEnv * clapBand.process(claps.white());
    s[i] = v;
  }
  addReverb(s, 0.3f, 0.85f, 0.4f);
  fadeOut(s, 0.2);
  normalize(s, 0.8f);
  return s;
}

}  // namespace content::sounds
