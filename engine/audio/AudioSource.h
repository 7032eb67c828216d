#pragma once
// A component that plays one clip. Its play state and position are advanced by the
// AudioMixer with the unscaled frame clock, so what plays is known on the main thread
// (also headless); the mixer's device side only renders it.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioMixer;

// Which user switch silences a source.
enum class AudioGroup : std::uint8_t { Music, Effect };

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;  // starts whenever the source becomes enabled
  AudioGroup group = AudioGroup::Effect;

  // 0..1 (clamped).
  float volume() const { return volume_; }
  void setVolume(float volume);

  // Starts the clip from the beginning (restarts it when already playing). Without a
  // clip, or on an inactive object, it logs and does nothing.
  void play();
  // Stops and rewinds.
  void stop();
  // Stops where it is; resume() continues from there.
  void pause();
  // Continues a paused source from its paused position; does nothing otherwise.
  void resume();

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Play position in seconds.
  double time() const { return position_; }
  // Moves the play position (clamped into the clip).
  void setTime(double seconds);

  // --- used by AudioMixer ---
  // Advances a playing source; a clip that runs out wraps when looping, else stops.
  void advance(double seconds);
  // Changes on every start, restart and jump, so the device side knows to follow.
  std::uint64_t playGeneration() const { return generation_; }
  // Where the current run started, in seconds (the device starts rendering from here).
  double startTime() const { return startPosition_; }
  void detachMixer() { mixer_ = nullptr; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void startAt(double seconds);

  AudioMixer* mixer_ = nullptr;
  float volume_ = 1.0f;
  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0.0;
  double startPosition_ = 0.0;
  std::uint64_t generation_ = 0;
};

}  // namespace eng
