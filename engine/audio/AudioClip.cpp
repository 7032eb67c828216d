/*
 * Turns raw PCM into float samples in whole frames, read by frame and channel. The constructor
 * corrects the rate and channel count before anything is divided by them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(interleaved)), sampleRate_(sampleRate), channels_(channels) {
  if (sampleRate_ < 1) {
    Log::warning("audio clip '" + name_ + "' has no sample rate; using 44100 Hz");
    sampleRate_ = 44100;
  }
  if (channels_ < 1) {
    Log::warning("audio clip '" + name_ + "' has no channels; reading it as mono");
    channels_ = 1;
  }
  // Integer division rounds down: 7 stereo samples make 3 frames, and the resize keeps 6 samples.
  frames_ = samples_.size() / static_cast<std::size_t>(channels_);
  samples_.resize(frames_ * static_cast<std::size_t>(channels_));
}

AudioClip AudioClip::fromInt16(std::string name, std::span<const std::int16_t> interleaved, int sampleRate,
                               int channels) {
  std::vector<float> samples(interleaved.size());
  // Dividing by 32768 maps the lowest value to exactly -1; the highest, 32767, lands just below 1.
  std::transform(interleaved.begin(), interleaved.end(), samples.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return AudioClip(std::move(name), std::move(samples), sampleRate, channels);
}

float AudioClip::sample(std::size_t frame, int channel) const {
  // Asking a mono clip for channel 1 reads channel 0. The frame is not checked; the caller keeps
  // it in range.
  const int c = std::clamp(channel, 0, channels_ - 1);
  return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)];
}

}  // namespace eng
