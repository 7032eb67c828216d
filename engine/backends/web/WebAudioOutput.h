#pragma once
// The browser's sound: a Web Audio context pulls 44100 Hz stereo from the engine's mixer on
// the main thread. Browsers start sound only inside a user gesture, so the context is made
// (or resumed) by the first touch's end, click or key; until then the game runs silent. A
// hidden page is silent too.
#include <vector>

namespace eng {
class AudioMixer;
}

namespace eng::web {

class WebAudioOutput {
 public:
  WebAudioOutput() = default;
  ~WebAudioOutput();
  WebAudioOutput(const WebAudioOutput&) = delete;
  WebAudioOutput& operator=(const WebAudioOutput&) = delete;

  // Feeds the page's audio from `mixer`, which must outlive the output (or close() first).
  void open(AudioMixer& mixer);
  void close();
  bool running() const;

  // Called by the page's audio context: `frames` mixed frames, or null when closed.
  float* pull(int frames);

 private:
  AudioMixer* mixer_ = nullptr;
  std::vector<float> buffer_;
};

}  // namespace eng::web
