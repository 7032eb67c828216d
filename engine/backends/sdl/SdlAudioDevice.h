#pragma once
// The desktop sound device: SDL2 pulls 44100 Hz stereo float frames from the engine's
// mixer on its own thread. Without a usable device the game runs silent.
#include <SDL2/SDL.h>

namespace eng {

class AudioMixer;

class SdlAudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the default output and starts pulling from `mixer`, which must outlive the
  // device (or close() first). Returns false, with a warning, where there is no device.
  bool open(AudioMixer& mixer);
  void close();
  bool isOpen() const { return device_ != 0; }

 private:
  static void SDLCALL pull(void* userData, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  AudioMixer* mixer_ = nullptr;
  bool initialisedSubsystem_ = false;
};

}  // namespace eng
