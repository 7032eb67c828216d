#pragma once
// The little band behind the two music loops. Each call renders one note or hit, to be
// laid into a loop with synth::mixInto.
#include "content/audio/SynthTools.h"

namespace content::music {

// A bright pulse lead with a touch of vibrato on held notes.
synth::Samples lead(float note, double seconds);
// A soft, rounder lead (triangle and sine).
synth::Samples softLead(float note, double seconds);
// A plucked, filtered saw bass.
synth::Samples bass(float note, double seconds);
// A short chord stab of up to four notes (unused entries below 0 are skipped).
synth::Samples chordStab(const float (&notes)[4], double seconds);
// A sustained, slowly swelling chord pad.
synth::Samples pad(const float (&notes)[4], double seconds);
synth::Samples kickDrum();
synth::Samples snare(std::uint32_t seed);
synth::Samples hiHat(std::uint32_t seed, double decay = 0.03);

// One note of a melody line: a MIDI note and its length in steps; a note below 0 rests.
struct Step {
  float note;
  int steps;
};

}  // namespace content::music
