#pragma once
// The game's sounds by name, and what each one is: the scene object its source sits on,
// which user switch silences it and whether a new request restarts it while it plays.
#include <cstdint>
#include <string_view>

namespace eng {
enum class AudioGroup : std::uint8_t;
}

namespace game {

enum class AudioName : std::int32_t {
  MENU = 0,
  GAMEOVER,
  BUTTON_PRESS,
  MATCH_BACK,
  TRUMPET,
  BOOING,
  JUKE,
  DASH,
  TRIP,
  KICK,
  TOUCHDOWN,
  NUM_UP,
  SKILL_UP,
  WHISTLING,
  WHISTLING_2,
  TIPS,
};

inline constexpr int AUDIO_NAME_COUNT = 16;
static_assert(AUDIO_NAME_COUNT == static_cast<int>(AudioName::TIPS) + 1, "AUDIO_NAME_COUNT must follow the last AudioName");

struct AudioNameInfo {
  std::string_view name;        // also the name of its clip in the resources
  std::string_view sourceName;  // the child object of the controller holding its source
  eng::AudioGroup group;
  bool restartIfPlaying;
};

// Null for a value outside the enumeration.
const AudioNameInfo* audioNameInfo(AudioName name);
int audioIndex(AudioName name);

}  // namespace game
