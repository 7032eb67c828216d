// The two music loops: a bouncy menu theme and a warm, slower game-over theme. Each
// is a whole number of bars; notes ringing past the end wrap round to the start, so
// the loop has no seam.
#include <initializer_list>

#include "content/audio/MusicInstruments.h"
#include "content/audio/SoundMakers.h"

namespace content::sounds {

using namespace synth;
using music::Step;

namespace {

constexpr float R = -1.0f;  // a rest

template <typename Instrument>
void layLine(Samples& loop, std::initializer_list<Step> line, double stepSeconds, float gain, Instrument play) {
  std::size_t step = 0;
  for (const Step& s : line) {
    if (s.note >= 0) {
      const double length = s.steps * stepSeconds * 0.92;
      mixInto(loop, play(s.note, length), frames(step * stepSeconds), gain, true);
    }
    step += static_cast<std::size_t>(s.steps);
  }
}

struct Chord {
  float notes[4];
  float root;
};

}  // namespace

Samples menuMusic() {
  // 120 beats a minute, eight bars of C, A minor, F, G played twice.
  constexpr double kEighth = 0.25;
  constexpr int kBars = 8;
  Samples loop(frames(kBars * 8 * kEighth), 0.0f);

  layLine(loop,
          {{76, 1}, {79, 1}, {84, 1}, {79, 1}, {76, 2}, {74, 1}, {76, 1},   // C
           {72, 2}, {69, 1}, {72, 1}, {76, 2}, {74, 1}, {72, 1},            // Am
           {72, 1}, {74, 1}, {77, 2}, {81, 2}, {77, 1}, {74, 1},            // F
           {79, 3}, {74, 1}, {71, 2}, {74, 2},                              // G
           {76, 1}, {79, 1}, {84, 2}, {83, 1}, {84, 1}, {86, 2},            // C
           {84, 2}, {81, 2}, {76, 2}, {81, 2},                              // Am
           {77, 2}, {81, 2}, {84, 2}, {81, 1}, {77, 1},                     // F
           {79, 2}, {74, 2}, {71, 1}, {74, 1}, {79, 2}},                    // G
          kEighth, 0.30f, music::lead);

  const Chord chords[4] = {{{60, 64, 67, R}, 48}, {{57, 60, 64, R}, 45}, {{57, 60, 65, R}, 41}, {{55, 59, 62, R}, 43}};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = chords[bar % 4];
    const std::size_t barStart = static_cast<std::size_t>(bar) * 8;
    // Bass: root, root, octave, root, root, root, octave, fifth.
    const float pattern[8] = {0, 0, 12, 0, 0, 0, 12, 7};
    for (int e = 0; e < 8; ++e)
      mixInto(loop, music::bass(c.root + pattern[e], kEighth * 0.8), frames((barStart + e) * kEighth), 0.40f, true);
    // Off-beat stabs.
    for (int e = 1; e < 8; e += 2) mixInto(loop, music::chordStab(c.notes, kEighth * 0.7), frames((barStart + e) * kEighth), 0.22f, true);
    // Drums: kick on one and three, snare on two and four, hats on every eighth.
    for (int beat = 0; beat < 4; ++beat) {
      const std::size_t at = frames((barStart + beat * 2) * kEighth);
      if (beat % 2 == 0) mixInto(loop, music::kickDrum(), at, 0.55f, true);
      else mixInto(loop, music::snare(0x51a7e000u + static_cast<std::uint32_t>(bar * 4 + beat)), at, 0.30f, true);
    }
    for (int e = 0; e < 8; ++e)
      mixInto(loop, music::hiHat(0x4a7u + static_cast<std::uint32_t>(bar * 8 + e)), frames((barStart + e) * kEighth), e % 2 ? 0.18f : 0.12f, true);
  }
  addLoopReverb(loop, 0.18f, 0.6f);
  normalize(loop, 0.7f);
  return loop;
}

Samples gameOverMusic() {
  // 96 beats a minute, four bars of C, F, G, C: a calm theme while the rewards count up.
  constexpr double kEighth = 60.0 / 96.0 / 2.0;
  constexpr int kBars = 4;
  Samples loop(frames(kBars * 8 * kEighth), 0.0f);

  layLine(loop,
          {{67, 2}, {72, 2}, {76, 2}, {74, 1}, {72, 1},  // C
           {77, 2}, {76, 2}, {74, 2}, {72, 2},           // F
           {74, 2}, {79, 2}, {77, 1}, {76, 1}, {74, 2},  // G
           {76, 2}, {74, 2}, {72, 4}},                   // C
          kEighth, 0.40f, music::softLead);

  const Chord chords[4] = {{{60, 64, 67, 72}, 36}, {{60, 65, 69, 72}, 41}, {{59, 62, 67, 71}, 43}, {{60, 64, 67, 72}, 36}};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = chords[bar];
    const std::size_t barStart = static_cast<std::size_t>(bar) * 8;
    mixInto(loop, music::pad(c.notes, 8 * kEighth), frames(barStart * kEighth), 0.3f, true);
    // Half-note bass with a passing fifth.
    mixInto(loop, music::bass(c.root, 3.5 * kEighth), frames(barStart * kEighth), 0.7f, true);
    mixInto(loop, music::bass(c.root + 7, 1.5 * kEighth), frames((barStart + 4) * kEighth), 0.55f, true);
    mixInto(loop, music::bass(c.root + 12, 1.5 * kEighth), frames((barStart + 6) * kEighth), 0.55f, true);
    for (int beat = 0; beat < 4; ++beat) {
      const std::size_t at = frames((barStart + beat * 2) * kEighth);
      if (beat == 0 || beat == 2) mixInto(loop, music::kickDrum(), at, 0.35f, true);
      mixInto(loop, music::hiHat(0x90u + static_cast<std::uint32_t>(bar * 4 + beat), 0.06), at + frames(kEighth), 0.10f, true);
    }
  }
  addLoopReverb(loop, 0.30f, 0.8f);
  normalize(loop, 0.65f);
  return loop;
}

}  // namespace content::sounds
