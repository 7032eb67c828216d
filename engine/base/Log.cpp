/*
 * Sends each log line to the installed sink, or to stderr when there is none. All levels meet in
 * emit(), which reads one process-wide sink pointer; debug lines must first pass a process-wide
 * flag. Nothing here locks or owns the sink, so it must stay alive until another replaces it.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace eng {

namespace {
LogSink* g_sink = nullptr;
constexpr bool kDebugByDefault = false;
bool g_debug = kDebugByDefault;

void emit(LogLevel level, std::string_view text) {
  if (g_sink) {
    g_sink->write(level, text);
    return;
  }
  // A string_view need not end in a zero byte, so the length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", Log::levelName(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

void CaptureSink::write(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

bool CaptureSink::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int CaptureSink::count(LogLevel level) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.level == level) ++n;
  return n;
}

void Log::info(std::string_view text) { emit(LogLevel::Info, text); }
void Log::warning(std::string_view text) { emit(LogLevel::Warning, text); }
void Log::error(std::string_view text) { emit(LogLevel::Error, text); }
// The flag alone decides whether the line appears; the level only labels it.
void Log::debug(std::string_view text, LogLevel level) {
  if (g_debug) emit(level, text);
}

bool& Log::debugFlag() { return g_debug; }
void Log::resetDebugFlag() { g_debug = kDebugByDefault; }

LogSink* Log::setSink(LogSink* sink) {
  LogSink* previous = g_sink;
  g_sink = sink;
  return previous;
}

LogSink* Log::sink() { return g_sink; }

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace eng
