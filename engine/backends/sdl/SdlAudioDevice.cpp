#include "engine/backends/sdl/SdlAudioDevice.h"

#include <cstring>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"

namespace eng {

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(AudioMixer& mixer) {
  close();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::warning(std::string("no sound: ") + SDL_GetError());
      return false;
    }
    initialisedSubsystem_ = true;
  }
  mixer_ = &mixer;
  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = AudioMixer::kOutputRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioMixer::kOutputChannels;
  wanted.samples = 1024;  // about 23 ms: small enough for a kick to land on its frame
  wanted.callback = &SdlAudioDevice::pull;
  wanted.userdata = this;
  // No changes allowed: SDL converts for us if the hardware wants something else.
  SDL_AudioSpec obtained;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    Log::warning(std::string("no sound device: ") + SDL_GetError());
    mixer_ = nullptr;
    if (initialisedSubsystem_) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      initialisedSubsystem_ = false;
    }
    return false;
  }
  mixer.publish();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::close() {
  if (device_ != 0) {
    // Returns after the callback has finished, so the mixer is no longer read.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  mixer_ = nullptr;
  if (initialisedSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialisedSubsystem_ = false;
  }
}

void SDLCALL SdlAudioDevice::pull(void* userData, Uint8* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(userData);
  const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kOutputChannels);
  if (!self->mixer_ || frames <= 0) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  // SDL hands us a byte buffer sized for float frames of the format we asked for.
  self->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng
