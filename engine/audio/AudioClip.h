#pragma once
// A sound as PCM samples: interleaved frames of one or more channels at a sample rate.
// Immutable once made, so a device thread can read it while the game runs.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  // Interleaved float samples in -1..1. A rate or channel count below 1 is corrected to
  // 44100 Hz / 1 channel with a warning; a trailing partial frame is dropped.
  AudioClip(std::string name, std::vector<float> interleaved, int sampleRate, int channels);
  // Interleaved 16-bit samples, scaled to -1..1.
  static AudioClip fromInt16(std::string name, std::span<const std::int16_t> interleaved, int sampleRate, int channels);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::size_t frameCount() const { return frames_; }
  // Seconds.
  double length() const { return frames_ / static_cast<double>(sampleRate_); }
  // Sample of `channel` (clamped to the clip's channels) at `frame` (< frameCount()).
  float sample(std::size_t frame, int channel) const;
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
  int channels_;
  std::size_t frames_;
};

}  // namespace eng
