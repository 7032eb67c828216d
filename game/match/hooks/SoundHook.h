#pragma once
// The sounds the rules ask for. The default plays nothing.
#include <cstdint>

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

class SoundHook {
 public:
  virtual ~SoundHook() = default;
  virtual void playSound(AudioName /*name*/) {}
  virtual void pauseSounds() {}
  virtual void resumeSounds() {}
};

}  // namespace game
