#pragma once
// The game's sixteen sounds, registered in Resources under their sound names. Each clip
// is synthesised the first time it is asked for.
#include <array>
#include <memory>
#include <string_view>

namespace eng {
class AudioClip;
class Resources;
}  // namespace eng

namespace content {

struct SoundInfo {
  std::string_view name;  // the resource name
  bool loops;             // played by a looping source
  bool isMusic;           // silenced by the music switch rather than the effects switch
};

inline constexpr int kSoundCount = 16;

// In the order of the game's sound numbers (MENU = 0 … TIPS = 15).
const std::array<SoundInfo, kSoundCount>& soundList();
// Null for a name that is not one of the game's sounds.
const SoundInfo* findSound(std::string_view name);
// Synthesises a sound now; null (with a warning) for an unknown name.
std::shared_ptr<eng::AudioClip> makeSound(std::string_view name);
void registerSounds(eng::Resources& resources);

}  // namespace content
