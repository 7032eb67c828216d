/*
 * Turns a recorded match into text and back. Writing builds the whole text in memory before
 * handing it to the file writer, and folds runs of eventless frames of equal length into one
 * count. Reading goes line by line, unfolds those runs, and gives up with a reason at the first
 * line it can't accept. Both sides must agree on the field order and the tags, so a change to one
 * needs the same change in the other, and a new kVersion if old files no longer fit.
 */
#include "app/MatchRecording.h"

#include <fstream>
#include <sstream>

#include "engine/base/NumberText.h"
#include "game/progress/AtomicFile.h"

namespace app {

namespace {

constexpr const char* kMagic = "sixman-recording";
// An inclusive bound that takes Quit as the last type: one added after it would be written but
// refused by readEvent. kKeyCount is an exclusive bound.
constexpr int kLastEventType = static_cast<int>(eng::InputEvent::Type::Quit);
constexpr int kKeyCount = static_cast<int>(eng::Key::Count);

void writeEvent(std::ostringstream& out, const eng::InputEvent& e) {
  out << "e " << static_cast<int>(e.type) << ' ' << static_cast<int>(e.key) << ' ' << e.button << ' ' << e.fingerId
      << ' ' << eng::formatFloat(e.position.x) << ' ' << eng::formatFloat(e.position.y) << ' '
      << eng::formatFloat(e.vector.x) << ' ' << eng::formatFloat(e.vector.y) << ' ' << eng::formatFloat(e.vector.z)
      << ' ' << eng::formatFloat(e.value) << '\n';
}

// Takes the ten fields in writeEvent's order: type, key, button, finger, two position values,
// three vector values and the value. Type and key are range-checked before they are cast to enums;
// button and finger may be any int.
std::optional<eng::InputEvent> readEvent(std::istringstream& in) {
  std::string f[10];
  for (std::string& part : f)
    if (!(in >> part)) return std::nullopt;
  const auto type = eng::parseInt(f[0]);
  const auto key = eng::parseInt(f[1]);
  const auto button = eng::parseInt(f[2]);
  const auto finger = eng::parseInt(f[3]);
  if (!type || *type < 0 || *type > kLastEventType || !key || *key < 0 || *key >= kKeyCount || !button || !finger)
    return std::nullopt;
  float v[6];
  for (int i = 0; i < 6; ++i) {
    const auto n = eng::parseFloat(f[4 + i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  eng::InputEvent e;
  e.type = static_cast<eng::InputEvent::Type>(*type);
  e.key = static_cast<eng::Key>(*key);
  e.button = *button;
  e.fingerId = *finger;
  e.position = {v[0], v[1]};
  e.vector = {v[2], v[3], v[4]};
  e.value = v[5];
  return e;
}

}  // namespace

bool MatchRecording::write(const std::string& path, std::string& error) const {
  std::ostringstream out;
  out << kMagic << ' ' << kVersion << '\n';
  out << "seed " << setup.seed << '\n';
  out << "mode " << static_cast<int>(setup.mode) << '\n';
  out << "team " << setup.team << '\n';
  out << "opponent " << setup.opponent << '\n';
  out << "minutes " << eng::formatFloat(setup.minutes) << '\n';
  out << "ai-vs-ai " << (setup.aiVsAi ? 1 : 0) << '\n';
  out << "saved " << saved << '\n';
  out << "frames\n";
  // No frame has a negative length, so the first frame gets an "f" line even without events, and a
  // "w" line has a length to repeat.
  double lastSeconds = -1.0;
  std::size_t idle = 0;
  const auto flushIdle = [&] {
    if (idle > 0) out << "w " << idle << '\n';
    idle = 0;
  };
  for (const RecordedFrame& f : frames) {
    // Three eventless frames of one length become "f <seconds> 0" and "w 2". A frame with events
    // or another length first flushes the count, which keeps the frames in order.
    if (f.events.empty() && f.seconds == lastSeconds) {
      ++idle;
      continue;
    }
    flushIdle();
    out << "f " << eng::formatDouble(f.seconds) << ' ' << f.events.size() << '\n';
    for (const eng::InputEvent& e : f.events) writeEvent(out, e);
    lastSeconds = f.seconds;
  }
  flushIdle();
  out << "end\n";
  std::string why;
  if (game::AtomicFile::write(path, out.str(), game::OldFile::Discard, why)) return true;
  error = "the recording could not be written to " + path + ": " + why;
  return false;
}

std::optional<MatchRecording> MatchRecording::read(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "no recording could be read from " + path;
    return std::nullopt;
  }
  MatchRecording r;
  std::string line;
  const auto fail = [&](const std::string& why) {
    error = path + ": " + why;
    return std::nullopt;
  };
  if (!std::getline(file, line) || line != std::string(kMagic) + " " + std::to_string(kVersion))
    return fail("not a recording of this version");
  // The header, up to "frames".
  while (std::getline(file, line) && line != "frames") {
    // Splits at the first space only, so the saved data may hold spaces of its own. A header key
    // that is absent leaves its default, and a repeated one takes the last value.
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "saved") {
      r.saved = value;
      continue;
    }
    // Only the keys further down need this whole number. The seed is parsed again as unsigned,
    // since it can exceed a signed 64-bit value, and the minutes as a fraction; both are handled
    // before a missing `n` counts as an error.
    const auto n = eng::parseInt64(value);
    if (key == "seed") {
      const auto s = eng::parseUint64(value);
      if (!s) return fail("a bad seed");
      r.setup.seed = *s;
    } else if (key == "minutes") {
      const auto m = eng::parseFloat(value);
      if (!m || *m <= 0.0f || *m > 60.0f) return fail("a bad match length");
      r.setup.minutes = *m;
    } else if (!n) {
      return fail("a bad line '" + line + "'");
    } else if (key == "mode" && *n >= 0 && *n <= static_cast<int>(game::GameMode::CHAMPIONSHIPS_KNOCK_OUT)) {
      r.setup.mode = static_cast<game::GameMode>(*n);
    } else if (key == "team" && *n >= 0 && *n < 16) {
      r.setup.team = static_cast<int>(*n);
    } else if (key == "opponent" && *n >= 0 && *n < 16) {
      r.setup.opponent = static_cast<int>(*n);
    } else if (key == "ai-vs-ai" && (*n == 0 || *n == 1)) {
      r.setup.aiVsAi = *n == 1;
    } else {
      return fail("a bad line '" + line + "'");
    }
  }
  // The loop also stops at the end of the file, and then the line is not "frames".
  if (line != "frames") return fail("no frames");
  bool ended = false;
  while (std::getline(file, line)) {
    if (line == "end") {
      ended = true;
      break;
    }
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    if (tag == "w") {
      std::string count;
      in >> count;
      const auto n = eng::parseUint64(count);
      // A run copies the length of the frame before it, so it can't come first.
      if (!n || r.frames.empty() || r.frames.size() + *n > kMaxFrames) return fail("a bad run of frames");
      const double seconds = r.frames.back().seconds;
      for (std::uint64_t i = 0; i < *n; ++i) r.frames.push_back(RecordedFrame{seconds, {}});
      continue;
    }
    std::string secondsText, countText;
    if (tag != "f" || !(in >> secondsText >> countText)) return fail("a bad frame line '" + line + "'");
    const auto seconds = eng::parseDouble(secondsText);
    const auto count = eng::parseUint64(countText);
    if (!seconds || *seconds < 0.0 || *seconds > 1.0 || !count || *count > kMaxEventsPerFrame ||
        r.frames.size() >= kMaxFrames)
      return fail("a bad frame line '" + line + "'");
    RecordedFrame frame{*seconds, {}};
    for (std::uint64_t i = 0; i < *count; ++i) {
      std::string eventLine;
      if (!std::getline(file, eventLine)) return fail("a frame cut short");
      std::istringstream ein(eventLine);
      std::string etag;
      ein >> etag;
      // The event lines belong to the "f" line above them: a count of 2 takes the next two lines,
      // and any other tag among them fails the read.
      const std::optional<eng::InputEvent> e = etag == "e" ? readEvent(ein) : std::nullopt;
      if (!e) return fail("a bad event line '" + eventLine + "'");
      frame.events.push_back(*e);
    }
    r.frames.push_back(std::move(frame));
  }
  // Without the "end" line the file may have lost its tail, even if every line so far was good.
  if (!ended) return fail("the recording is cut short");
  return r;
}

}  // namespace app
