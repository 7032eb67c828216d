#pragma once
// The sounds the rules ask for. The default plays nothing.
#include "game/presentation/AudioName.h"

namespace game {

class SoundHook {
 public:
  virtual ~SoundHook() = default;
  virtual void playSound(AudioName /*name*/) {}
  virtual void stopSound(AudioName /*name*/) {}
  virtual void pauseSounds() {}
  virtual void resumeSounds() {}
  // 0..1 of the sound's own level.
  virtual void setVolume(AudioName /*name*/, float /*volume*/) {}
};

}  // namespace game
