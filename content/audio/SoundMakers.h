#pragma once
// The makers of each of the game's sounds (mono, 44100 Hz). Grouped by kind in
// MusicTracks, CrowdSounds, SignalSounds, PlayerSounds and InterfaceSounds.
#include "content/audio/SynthTools.h"

namespace content::sounds {

synth::Samples menuMusic();
synth::Samples gameOverMusic();

synth::Samples matchBackground();
synth::Samples booing();
synth::Samples touchdownCheer();

synth::Samples whistle();
synth::Samples finalWhistle();
synth::Samples trumpet();

synth::Samples juke();
synth::Samples dash();
synth::Samples trip();
synth::Samples kick();

synth::Samples buttonPress();
synth::Samples numberUp();
synth::Samples skillUp();
synth::Samples tips();

}  // namespace content::sounds
