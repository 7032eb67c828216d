/*
 * Backs the lookup from a sound to its fixed properties with one constant table indexed by the
 * sound's enumeration value. A caller passes an AudioName to audioNameInfo, which range-checks the
 * index and hands out a pointer into the table, so nothing is copied or owned.
 */
#include "game/presentation/AudioName.h"

#include <iterator>

#include "engine/audio/AudioSource.h"

namespace game {

namespace {

using eng::AudioGroup;

// The match background is an effect: the effects switch silences it and it is listed and
// taken off the list with the looping effects.
constexpr AudioNameInfo kInfos[] = {
    {"MENU", "audioMenu", AudioGroup::Music, false},
    {"GAMEOVER", "audioGameOver", AudioGroup::Music, false},
    {"BUTTON_PRESS", "audioButtonPress", AudioGroup::Effect, true},
    {"MATCH_BACK", "audioMatchBack", AudioGroup::Effect, false},
    {"TRUMPET", "audioTrumpet", AudioGroup::Effect, true},
    {"BOOING", "audioBooing", AudioGroup::Effect, true},
    {"JUKE", "audioJuke", AudioGroup::Effect, true},
    {"DASH", "audioDash", AudioGroup::Effect, false},
    {"TRIP", "audioTrip", AudioGroup::Effect, false},
    {"KICK", "audioKick", AudioGroup::Effect, true},
    {"TOUCHDOWN", "audioTouchdown", AudioGroup::Effect, true},
    {"NUM_UP", "audioNumUp", AudioGroup::Effect, true},
    {"SKILL_UP", "audioSkillUp", AudioGroup::Effect, true},
    {"WHISTLING", "audioWhistling", AudioGroup::Effect, true},
    {"WHISTLING_2", "audioWhistling2", AudioGroup::Effect, true},
    {"TIPS", "audioTips", AudioGroup::Effect, false},
};
// Catches a missing or extra row but not two swapped ones: the rows must also stand in the order
// of AudioName, since the value itself is the index.
static_assert(std::size(kInfos) == AUDIO_NAME_COUNT, "one entry per AudioName");

}  // namespace

int audioIndex(AudioName name) { return static_cast<int>(name); }

// A value of 15 gives the TIPS row, and 16 or -1, which a cast from a plain number can produce,
// gives null.
const AudioNameInfo* audioNameInfo(AudioName name) {
  const int i = audioIndex(name);
  return i >= 0 && i < AUDIO_NAME_COUNT ? &kInfos[i] : nullptr;
}

}  // namespace game
