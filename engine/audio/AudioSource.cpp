/*
 * Keeps a play state and a position in seconds, without touching audio samples. Playing begins
 * only in startAt(), reached from play() and resume(); it and setTime() record a new start and
 * raise generation_. The position then moves only through advance(), which also ends or wraps a
 * run. Disabling the source stops it, so a pause does not survive being disabled.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace eng {

AudioSource::~AudioSource() {
  if (mixer_) mixer_->unregisterSource(*this);
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::play() {
  if (!clip || clip->frameCount() == 0) {
    Log::warning("audio source on '" + object().name() + "' has no clip to play");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::warning("audio source on inactive '" + object().name() + "' cannot play");
    return;
  }
  startAt(0.0);
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0.0;
}

void AudioSource::pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void AudioSource::resume() {
  if (!paused_) return;
  if (!clip || !isActiveAndEnabled()) {
    paused_ = false;
    return;
  }
  startAt(position_);
}

void AudioSource::setTime(double seconds) {
  const double length = clip ? clip->length() : 0.0;
  // A seek past the end of a 2 s clip lands on the last double below 2.0, because advance() treats
  // a position equal to the length as finished.
  position_ = length > 0.0 ? std::clamp(seconds, 0.0, std::nextafter(length, 0.0)) : 0.0;
  startPosition_ = position_;
  ++generation_;
}

void AudioSource::startAt(double seconds) {
  playing_ = true;
  paused_ = false;
  position_ = seconds;
  startPosition_ = seconds;
  ++generation_;
}

void AudioSource::advance(double seconds) {
  if (!playing_ || !clip) return;
  const double length = clip->length();
  position_ += seconds;
  if (position_ < length) return;
  if (loop && length > 0.0) {
    // Keeps the overshoot: at 1.9 s in a 2 s clip, a 0.3 s step wraps to 0.2 s. The generation
    // stays the same, since a wrap is not a jump.
    position_ = std::fmod(position_, length);
  } else {
    playing_ = false;
    position_ = 0.0;
  }
}

void AudioSource::onCreate() {
  Engine* engine = Engine::tryCurrent();
  mixer_ = engine ? engine->subsystem<AudioMixer>() : nullptr;
  if (mixer_)
    mixer_->registerSource(*this);
  else
    Log::warning("no audio mixer: the sound on '" + object().name() + "' will not advance");
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
  stop();
  if (mixer_) mixer_->unregisterSource(*this);
  mixer_ = nullptr;
}

}  // namespace eng
