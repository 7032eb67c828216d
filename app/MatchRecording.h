#pragma once
// A recorded match: the seed, the match options, the saved data as the match found it, and
// every frame's length and input events. Replayed, it plays the same match (the same event
// log hash) headless or in the window, whoever played it first.
//
// The file is text, one item a line:
//   sixman-recording 1
//   seed S / mode M / team T / opponent O / minutes M / ai-vs-ai 0|1
//   saved <the saved data's one line>
//   frames
//   f <seconds> <event count>, then one "e ..." line per event
//   w <count>   (that many more frames as long as the last, without events)
//   end
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/MatchSetup.h"
#include "engine/input/InputTypes.h"

namespace app {

struct RecordedFrame {
  double seconds = 0.0;
  std::vector<eng::InputEvent> events;
};

struct MatchRecording {
  static constexpr int kVersion = 1;
  // Bounds for a file that is not to be trusted.
  static constexpr std::size_t kMaxFrames = 10'000'000;
  static constexpr std::size_t kMaxEventsPerFrame = 256;

  MatchSetup setup;
  std::string saved;
  std::vector<RecordedFrame> frames;

  // False (with the reason) when the file cannot be written whole.
  bool write(const std::string& path, std::string& error) const;
  // Nothing (with the reason) for a file that is missing, damaged or of another version.
  static std::optional<MatchRecording> read(const std::string& path, std::string& error);
};

}  // namespace app
