#include "engine/backends/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include "engine/audio/AudioMixer.h"
#include "engine/backends/web/WebPlatform.h"

namespace eng::web {

namespace {
WebAudioOutput* g_open = nullptr;
// The context asks for 2048 frames at a time, a little more when it runs faster than the
// mixer; more than this is never needed.
constexpr int kMaxPull = 8192;
}  // namespace

WebAudioOutput::~WebAudioOutput() { close(); }

void WebAudioOutput::open(AudioMixer& mixer) {
  close();
  mixer_ = &mixer;
  buffer_.assign(static_cast<std::size_t>(kMaxPull) * AudioMixer::kOutputChannels, 0.0f);
  g_open = this;
  mixer.publish();
  sixman_web_audio_open(AudioMixer::kOutputRate);
}

void WebAudioOutput::close() {
  if (g_open != this) return;
  sixman_web_audio_close();
  g_open = nullptr;
  mixer_ = nullptr;
}

bool WebAudioOutput::running() const { return sixman_web_audio_state() == 2; }

float* WebAudioOutput::pull(int frames) {
  if (!mixer_ || frames <= 0 || frames > kMaxPull) return nullptr;
  mixer_->mix(buffer_.data(), frames);
  return buffer_.data();
}

}  // namespace eng::web

extern "C" EMSCRIPTEN_KEEPALIVE float* sixman_web_audio_pull(int frames) {
  return eng::web::g_open ? eng::web::g_open->pull(frames) : nullptr;
}
