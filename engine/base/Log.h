#pragma once
// The engine log: three levels, written to stderr unless a sink is installed.
// Developer lines (`debug`) are written only while the debug-log flag is on.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(LogLevel level, std::string_view text) = 0;
};

// Keeps every line; tests install one to read what was logged.
class CaptureSink : public LogSink {
 public:
  void write(LogLevel level, std::string_view text) override;
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  int count(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
};

class Log {
 public:
  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  // Developer lines: written at the given level only while the debug flag is set.
  static void debug(std::string_view text, LogLevel level = LogLevel::Error);

  // The app-wide debug-log flag; the game exposes it under its own name.
  static bool& debugFlag();
  // The flag back to its default (off).
  static void resetDebugFlag();

  // Installs a sink (not owned); nullptr restores stderr. Returns the previous sink.
  static LogSink* setSink(LogSink* sink);
  static LogSink* sink();

  static const char* levelName(LogLevel level);
};

// Installs a capture sink for the lifetime of the object.
class ScopedLogCapture {
 public:
  ScopedLogCapture() : previous_(Log::setSink(&sink_)) {}
  ~ScopedLogCapture() { Log::setSink(previous_); }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CaptureSink& operator*() { return sink_; }
  CaptureSink* operator->() { return &sink_; }

 private:
  CaptureSink sink_;
  LogSink* previous_;
};

}  // namespace eng
