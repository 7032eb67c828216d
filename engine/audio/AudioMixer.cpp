/*
 * Turns the registered sources into voices and mixes those to stereo. Each frame audio advances
 * the sources and publishes a fresh list of voices; mix works on that list alone, under the same
 * lock, so it can run on another thread without touching a source. A voice has its own cursor,
 * moved on by mix and carried from one list to the next by publish while the same run of the
 * source goes on.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace eng {

AudioMixer::~AudioMixer() {
  // The list holds raw pointers, so a source must unregister before it is destroyed.
  for (AudioSource* s : sources_) s->detachMixer();
}

void AudioMixer::registerSource(AudioSource& source) {
  // A source listed twice would be advanced twice per frame.
  if (std::find(sources_.begin(), sources_.end(), &source) != sources_.end()) return;
  // Keep creation order so the mix sums in the same order every run.
  auto at = std::upper_bound(sources_.begin(), sources_.end(), source.creationId(),
                             [](std::uint64_t id, const AudioSource* s) { return id < s->creationId(); });
  sources_.insert(at, &source);
}

void AudioMixer::unregisterSource(AudioSource& source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioMixer::setMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

int AudioMixer::playingCount() const {
  return static_cast<int>(std::count_if(sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

float AudioMixer::gainOf(const AudioSource& source) const {
  // Muting only zeroes the gain: the voice is still published and its cursor moves on, so unmuting
  // picks the sound up where it would have been.
  const bool muted = source.group == AudioGroup::Music ? musicMuted_ : effectsMuted_;
  return muted ? 0.0f : source.volume() * masterVolume_;
}

void AudioMixer::audio(float unscaledDeltaTime) {
  const double dt = std::max(0.0f, unscaledDeltaTime);
  // Index loop: a source is never created or destroyed by advancing, but stay safe.
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->advance(dt);
  publish();
}

void AudioMixer::publish() {
  staging_.clear();
  for (const AudioSource* s : sources_) {
    if (!s->isPlaying() || !s->clip) continue;
    const double rate = s->clip->sampleRate();
    Voice v;
    v.sourceId = s->creationId();
    v.generation = s->playGeneration();
    v.clip = s->clip;
    v.framePosition = s->time() * rate;
    v.startFrame = s->startTime() * rate;
    // A new run begins at its start frame, not at the clock, so its opening is not cut off by time
    // the source has already advanced.
    v.cursor = v.startFrame;
    v.gain = gainOf(*s);
    v.loop = s->loop;
    staging_.push_back(std::move(v));
  }

  // The sources were read before taking the lock, so mix waits only for this merge.
  std::lock_guard<std::mutex> guard(lock_);
  merged_.clear();
  for (Voice& next : staging_) {
    // A replay has another generation and matches nothing, so it keeps its own start frame instead
    // of the old cursor.
    auto old = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
      return v.sourceId == next.sourceId && v.generation == next.generation;
    });
    if (old != voices_.end()) {
      // The same run: keep the device cursor unless it drifted too far from the clock.
      next.cursor = old->cursor;
      next.finished = old->finished;
      const double frames = static_cast<double>(next.clip->frameCount());
      double drift = std::abs(next.cursor - next.framePosition);
      // Distance in a loop is measured the short way round: in 1000 frames, cursor 990 and clock
      // 10 are 20 apart, not 980.
      if (next.loop) drift = std::min(drift, frames - drift);
      if (drift > kMaxDriftSeconds * next.clip->sampleRate()) {
        next.cursor = next.framePosition;
        // A voice that had run out can sound again after its source's clock was moved back.
        next.finished = false;
      }
    }
    merged_.push_back(std::move(next));
  }
  // Voices whose source stopped were not merged and drop out here; the old list's storage serves
  // the next publish.
  voices_.swap(merged_);
}

void AudioMixer::mix(float* interleavedStereo, int frames) {
  if (!interleavedStereo || frames <= 0) return;
  std::fill(interleavedStereo, interleavedStereo + static_cast<std::size_t>(frames) * kOutputChannels, 0.0f);
  std::lock_guard<std::mutex> guard(lock_);
  for (Voice& v : voices_) mixVoice(v, interleavedStereo, frames);
  // Clamped only after all voices are summed, so 0.8 + 0.7 - 0.6 gives 0.9 and not 0.4.
  for (int i = 0; i < frames * kOutputChannels; ++i)
    interleavedStereo[i] = std::clamp(interleavedStereo[i], -1.0f, 1.0f);
}

void AudioMixer::mixVoice(Voice& v, float* out, int frames) const {
  const AudioClip& clip = *v.clip;
  const std::size_t count = clip.frameCount();
  if (v.finished || count == 0) return;
  // Clip frames per output frame: a clip at half the output rate moves on by 0.5, which keeps its
  // pitch.
  const double step = clip.sampleRate() / static_cast<double>(kOutputRate);
  const bool stereo = clip.channels() >= 2;
  for (int i = 0; i < frames; ++i) {
    if (v.cursor >= static_cast<double>(count)) {
      if (!v.loop) {
        v.finished = true;
        return;
      }
      // Keeps the fraction, so the loop stays in time: 1000.5 in a clip of 1000 frames becomes
      // 0.5.
      v.cursor = std::fmod(v.cursor, static_cast<double>(count));
    }
    // Linear interpolation; the frame after the last is the first for a loop, else silence.
    const std::size_t a = static_cast<std::size_t>(v.cursor);
    const std::size_t b = a + 1;
    const float t = static_cast<float>(v.cursor - static_cast<double>(a));
    for (int c = 0; c < kOutputChannels; ++c) {
      // Mono feeds both outputs; of more than two channels only the first two are heard.
      const int channel = stereo ? c : 0;
      const float sa = clip.sample(a, channel);
      const float sb = b < count ? clip.sample(b, channel) : (v.loop ? clip.sample(0, channel) : 0.0f);
      out[i * kOutputChannels + c] += v.gain * (sa + (sb - sa) * t);
    }
    v.cursor += step;
  }
}

}  // namespace eng
