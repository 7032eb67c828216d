#pragma once
// Keeps every audio source's play state in step with the frame clock and mixes them for a
// sound device. The deterministic part (which source plays, where) runs on the main
// thread in audio(); mix() may be called from a device thread and only reads a snapshot
// that audio() publishes under a lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Subsystem.h"

namespace eng {

class AudioSource;
enum class AudioGroup : std::uint8_t;

class AudioMixer : public Subsystem {
 public:
  static constexpr int kOutputRate = 44100;
  static constexpr int kOutputChannels = 2;
  // How far the device may drift from the frame clock before it jumps back in step.
  static constexpr double kMaxDriftSeconds = 0.25;

  AudioMixer() = default;
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Main thread: advances every source by the unscaled frame time and publishes what
  // plays to the device side.
  void audio(float unscaledDeltaTime) override;
  // Publishes the current state without advancing (for a device opened mid-frame, tests).
  void publish();

  // Any thread: fills `frames` interleaved stereo frames at 44100 Hz (overwrites the
  // buffer) and moves the device side's play cursors on.
  void mix(float* interleavedStereo, int frames);

  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  void setMusicMuted(bool muted) { musicMuted_ = muted; }
  bool musicMuted() const { return musicMuted_; }
  void setEffectsMuted(bool muted) { effectsMuted_ = muted; }
  bool effectsMuted() const { return effectsMuted_; }

  // Sources in creation order (registered by AudioSource itself).
  const std::vector<AudioSource*>& sources() const { return sources_; }
  // How many sources play now.
  int playingCount() const;

  // --- used by AudioSource ---
  void registerSource(AudioSource& source);
  void unregisterSource(AudioSource& source);

 private:
  // One playing source as the device side sees it.
  struct Voice {
    std::uint64_t sourceId = 0;
    std::uint64_t generation = 0;
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0.0;        // in clip frames, device side
    double framePosition = 0.0; // in clip frames, frame clock
    double startFrame = 0.0;    // where this run started
    float gain = 0.0f;
    bool loop = false;
    bool finished = false;      // a one-shot the device has played to its end
  };

  float gainOf(const AudioSource& source) const;
  void mixVoice(Voice& voice, float* out, int frames) const;

  std::vector<AudioSource*> sources_;
  float masterVolume_ = 1.0f;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;

  std::vector<Voice> staging_;  // main thread only
  std::mutex lock_;             // guards voices_
  std::vector<Voice> voices_;   // shared with the device thread
  std::vector<Voice> merged_;   // main thread, built under the lock
};

}  // namespace eng
