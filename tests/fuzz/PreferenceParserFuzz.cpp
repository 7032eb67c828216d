// libFuzzer entry for the save-file parser (built by `make fuzz`).
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "tests/fuzz/PreferenceParserCheck.h"

namespace {
// Malformed input is expected here; its warnings would only slow the fuzzer down.
class DiscardSink : public eng::LogSink {
 public:
  void write(eng::LogLevel, std::string_view) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static DiscardSink sink;
  static eng::LogSink* const previous = eng::Log::setSink(&sink);
  (void)previous;
  if (!game::fuzz::preferenceParserHolds(std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
  return 0;
}
