/*
 * Ties each sound name to its playback flags and to the function that synthesises it. Lookups scan
 * one table; registerSounds hands Resources a factory per name, and the factory calls makeSound,
 * which runs the maker and keeps the clip for later requests.
 */
#include "content/audio/Sounds.h"

#include <map>
#include <string>

#include "content/audio/SoundMakers.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/scene/Resources.h"

namespace content {

namespace {

using Maker = synth::Samples (*)();

struct Entry {
  SoundInfo info;
  Maker make;
};

// Must stay in sound-number order, since soundList exposes the same order. to_array takes its
// length from the rows, so a row added or removed without changing kSoundCount fails to compile.
const std::array<Entry, kSoundCount> kEntries = std::to_array<Entry>({
    {{"MENU", true, true}, sounds::menuMusic},
    {{"GAMEOVER", true, true}, sounds::gameOverMusic},
    {{"BUTTON_PRESS", false, false}, sounds::buttonPress},
    {{"MATCH_BACK", true, false}, sounds::matchBackground},
    {{"TRUMPET", false, false}, sounds::trumpet},
    {{"BOOING", false, false}, sounds::booing},
    {{"JUKE", false, false}, sounds::juke},
    {{"DASH", false, false}, sounds::dash},
    {{"TRIP", false, false}, sounds::trip},
    {{"KICK", false, false}, sounds::kick},
    {{"TOUCHDOWN", false, false}, sounds::touchdownCheer},
    {{"NUM_UP", true, false}, sounds::numberUp},
    {{"SKILL_UP", false, false}, sounds::skillUp},
    {{"WHISTLING", false, false}, sounds::whistle},
    {{"WHISTLING_2", false, false}, sounds::finalWhistle},
    {{"TIPS", false, false}, sounds::tips},
});

// Copied from kEntries during static initialisation, so it has to stay below that table in this
// file.
const std::array<SoundInfo, kSoundCount> kList = [] {
  std::array<SoundInfo, kSoundCount> list{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) list[i] = kEntries[i].info;
  return list;
}();

const Entry* findEntry(std::string_view name) {
  for (const Entry& e : kEntries)
    if (e.info.name == name) return &e;
  return nullptr;
}

}  // namespace

const std::array<SoundInfo, kSoundCount>& soundList() { return kList; }

const SoundInfo* findSound(std::string_view name) {
  const Entry* e = findEntry(name);
  return e ? &e->info : nullptr;
}

// The name is checked before the cache, so an unknown one never gets an entry and warns again on
// each call.
std::shared_ptr<eng::AudioClip> makeSound(std::string_view name) {
  const Entry* e = findEntry(name);
  if (!e) {
    eng::Log::warning("no sound named '" + std::string(name) + "'");
    return nullptr;
  }
  // A clip never changes once made: each is synthesised once a process, however often a
  // scene asks for it again (every visit to the match scene loads the sounds).
  static std::map<std::string, std::shared_ptr<eng::AudioClip>, std::less<>> made;
  // std::less<> lets the map be searched by string_view without building a string.
  if (auto it = made.find(name); it != made.end()) return it->second;
  auto clip = synth::makeClip(std::string(name), e->make());
  made.emplace(std::string(name), clip);
  return clip;
}

void registerSounds(eng::Resources& resources) {
  for (const Entry& e : kEntries) {
    const std::string name(e.info.name);
    // The lambda holds its own copy of the name, and nothing is synthesised until the factory
    // runs.
    resources.addFactory<eng::AudioClip>(name, [name] { return makeSound(name); });
  }
}

}  // namespace content
