/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples as 16-bit integers, and
 * writes it in one go. The put helpers append to the same buffer, so the order of the calls is the
 * file's layout.
 */
#include "content/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace content {

namespace {

// Low byte first: 0x1234 is stored as 34 12.
void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool writeWav(const eng::AudioClip& clip, const std::string& path) {
  const auto channels = static_cast<std::uint16_t>(clip.channels());
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  // Little-endian RIFF header, written byte by byte so it is the same on every host.
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 36 rather than 44.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  // Bytes per second, then bytes per frame: mono at 44100 Hz gives 88200 and 2.
  put32(out, rate * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float s : clip.samples()) {
    // Clamping first keeps loud samples from wrapping round in 16 bits; 1.0 becomes 32767 and -1.0
    // becomes -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // One test covers both a failed open and a failed write.
  if (!file) {
    eng::Log::warning("could not write sound file " + path);
    return false;
  }
  return true;
}

}  // namespace content
