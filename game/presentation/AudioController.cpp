/*
 * Plays, stops and pauses the game's named sounds, each through an audio source looked up under
 * this object on creation. A looping sound requested through playSound is noted in the music or
 * the effect list even while its switch is off, which lets turnOnMusic and turnOnEffect start it
 * later; stopSound takes it off again. Pausing is separate: pauseSounds records which of a fixed
 * set were running, and resumeSounds reads those flags, so it belongs after a pause.
 */
#include "game/presentation/AudioController.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameData.h"

namespace game {

namespace {

constexpr float kPlayedLongEnough = 0.01f;  // seconds: a source this far in counts as playing

bool isSwitchOn(eng::AudioGroup group) {
  return group == eng::AudioGroup::Music ? GameData::isMusicOn : GameData::isSoundEffectOn;
}

}  // namespace

const std::array<AudioName, AudioController::WILL_PAUSE_AUDIO_COUNT> AudioController::willPauseAudioNames =
    std::to_array<AudioName>({
    AudioName::MATCH_BACK, AudioName::TRUMPET, AudioName::BOOING, AudioName::JUKE, AudioName::DASH,
    AudioName::TRIP,       AudioName::KICK,    AudioName::TOUCHDOWN, AudioName::TIPS,
});

AudioController::AudioController() {
  // Every sound fits, so listing one never allocates mid-game.
  currentLoopAudioList_Music.reserve(AUDIO_NAME_COUNT);
  currentLoopAudioList_Effect.reserve(AUDIO_NAME_COUNT);
}

void AudioController::onCreate() {
  if (!registerInstance()) return;
  for (int i = 0; i < AUDIO_NAME_COUNT; ++i) {
    const AudioNameInfo& info = *audioNameInfo(static_cast<AudioName>(i));
    eng::Object* holder = object().findChild(info.sourceName);
    eng::AudioSource* source = holder ? holder->getComponent<eng::AudioSource>() : nullptr;
    if (!source) eng::Log::warning("AudioController: no source " + std::string(info.sourceName) + " for " + std::string(info.name));
    sources_[static_cast<std::size_t>(i)] = source;
  }
  soundHook_.emplace(*this);
}

void AudioController::onDestroy() {
  soundHook_.reset();
  unregisterInstance();
}

eng::AudioSource* AudioController::source(AudioName name) const {
  const int i = audioIndex(name);
  return i >= 0 && i < AUDIO_NAME_COUNT ? sources_[static_cast<std::size_t>(i)].get() : nullptr;
}

std::vector<AudioName>& AudioController::loopList(AudioName name) {
  // The info is used unchecked here, so callers first make sure that audioNameInfo knows the name.
  return audioNameInfo(name)->group == eng::AudioGroup::Music ? currentLoopAudioList_Music : currentLoopAudioList_Effect;
}

void AudioController::playSound(AudioName name) {
  const AudioNameInfo* info = audioNameInfo(name);
  if (!info) return;
  eng::AudioSource* s = source(name);
  if (s && !info->restartIfPlaying && s->isPlaying()) return;
  // Comes before the missing-source return, so the first whistle is cut off even when the second
  // has no source.
  if (name == AudioName::WHISTLING_2)
    if (eng::AudioSource* whistle = source(AudioName::WHISTLING)) whistle->stop();
  if (!s) return;
  // Listing comes before the switch test: a loop asked for while its switch is off stays silent
  // now but starts at the next turn-on call, whereas a one-shot is simply dropped.
  if (s->loop) {
    std::vector<AudioName>& list = loopList(name);
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  }
  if (isSwitchOn(info->group)) s->play();
}

void AudioController::stopSound(AudioName name) {
  if (!audioNameInfo(name)) return;
  if (eng::AudioSource* s = source(name)) s->stop();
  std::erase(loopList(name), name);
}

void AudioController::stopAllSounds() {
  for (const eng::Ref<eng::AudioSource>& s : sources_)
    if (s) s->stop();
  reset();
}

// Forgets the loops without stopping them; stopAllSounds stops the sources first.
void AudioController::reset() {
  currentLoopAudioList_Music.clear();
  currentLoopAudioList_Effect.clear();
}

void AudioController::stopList(const std::vector<AudioName>& list) {
  for (AudioName name : list)
    if (eng::AudioSource* s = source(name)) s->stop();
}

void AudioController::playList(const std::vector<AudioName>& list) {
  // A source already playing keeps its place rather than jumping back to the start.
  for (AudioName name : list)
    if (eng::AudioSource* s = source(name); s && !s->isPlaying()) s->play();
}

// The list is kept, since turnOnMusic plays from it. Sounds that do not loop are not listed and
// run on.
void AudioController::turnOffMusic() { stopList(currentLoopAudioList_Music); }
void AudioController::turnOnMusic() { playList(currentLoopAudioList_Music); }
void AudioController::turnOffEffect() { stopList(currentLoopAudioList_Effect); }
void AudioController::turnOnEffect() { playList(currentLoopAudioList_Effect); }

void AudioController::pauseSounds() {
  for (std::size_t i = 0; i < willPauseAudioNames.size(); ++i) {
    eng::AudioSource* s = source(willPauseAudioNames[i]);
    // Every call rewrites the flags. A source at 0.5 s that reports not playing still passes, as
    // 0.5 exceeds 0.01, so it is remembered and paused too.
    isAudioPlayingList[i] = s && (s->isPlaying() || s->time() > kPlayedLongEnough);
    if (isAudioPlayingList[i]) s->pause();
  }
}

void AudioController::resumeSounds() {
  for (std::size_t i = 0; i < willPauseAudioNames.size(); ++i)
    if (eng::AudioSource* s = source(willPauseAudioNames[i]); s && isAudioPlayingList[i]) s->resume();
}

void AudioController::setVolume(AudioName name, float volume) {
  if (eng::AudioSource* s = source(name)) s->setVolume(volume);
}

}  // namespace game
