#pragma once
// Plays the game's sounds by name. Each sound has its own source on a child object of the
// controller (named after the sound's source, "audioMenu" ...); whether a source loops is
// authored on the source. The looping sources started so far are listed per switch, so
// turning music or effects off stops them and turning the switch on starts them again; a
// looping sound requested while its switch is off is only listed. The controller is the
// match's sound hook while it lives.
#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/hooks/SoundHook.h"
#include "game/presentation/AudioName.h"

namespace eng {
class AudioSource;
}

namespace game {

class AudioController : public MonoInstance<AudioController>, public SoundHook {
 public:
  static constexpr int WILL_PAUSE_AUDIO_COUNT = 9;
  // The in-match sounds that pause with the game, in this order.
  static const std::array<AudioName, WILL_PAUSE_AUDIO_COUNT> willPauseAudioNames;

  AudioController();

  // Looping sources started so far, each at most once.
  std::vector<AudioName> currentLoopAudioList_Music;
  std::vector<AudioName> currentLoopAudioList_Effect;
  // Which of the pausable sources were playing when the game paused.
  std::array<bool, WILL_PAUSE_AUDIO_COUNT> isAudioPlayingList{};

  // Restarts the sound unless it is one that is left alone while it plays; the final
  // whistle cuts the ordinary one short. Plays only while the sound's switch is on.
  void playSound(AudioName name) override;
  // Stops the sound and takes it off its loop list.
  void stopSound(AudioName name) override;
  // Stops every sound and empties both loop lists.
  void stopAllSounds();
  // Empties both loop lists; what plays goes on.
  void reset();

  // The settings screen flips the saved switch, then calls one of these.
  void turnOffMusic();
  void turnOnMusic();
  void turnOffEffect();
  void turnOnEffect();

  void pauseSounds() override;
  // Continues the sounds that pauseSounds stopped from where they were.
  void resumeSounds() override;

  // 0..1; the match music is turned down while the play is being chosen.
  void setVolume(AudioName name, float volume) override;

  // Null when the sound has no source.
  eng::AudioSource* source(AudioName name) const;

  void onCreate() override;
  void onDestroy() override;

 private:
  std::vector<AudioName>& loopList(AudioName name);
  void stopList(const std::vector<AudioName>& list);
  void playList(const std::vector<AudioName>& list);

  std::array<eng::Ref<eng::AudioSource>, AUDIO_NAME_COUNT> sources_;
  // The match's sound hook while this is the registered controller.
  std::optional<HookRegistration<SoundHook>> soundHook_;
};

}  // namespace game
